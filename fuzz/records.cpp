// The player's records as the game reads them from its data folder, and writes them back:
// - the player record "PlayerData/Data.json" through PlayerDataMgr (read and saved; what the save
//   wrote, read and saved again, must write the same text);
// - the local records of NativeDataManager (general convention), the sound switches and the
//   quality tiers' local copy (the engine's compact convention), read the way their loaders read
//   them. Whatever the game writes of a record must read back into the same record.
// The same bytes go to every record type: each is a different shape of the one JSON codec.

#include <exception>
#include <string>

#include "FuzzSupport.h"
#include "engine/data/JsonCodec.h"
#include "framework/audio/MusicSettingData.h"
#include "framework/storage/SerializeTools.h"
#include "game/config/QualityConfig.h"
#include "game/config/SubscriptionConfig.h"
#include "game/content/map/MapMainLevelData.h"
#include "game/content/map/MatchTreasuresData.h"
#include "game/modes/ChallengeGameProgress.h"
#include "game/state/PlayerDataMgr.h"

namespace {

using ph::SerializeTools;

// A local record of NativeDataManager: parsed as NativeDataManager::Parse does (a failure keeps
// the file aside and gives a new record), then written as its batched save writes it.
template <typename T>
void LocalRecord(std::string_view text, const char* name) {
    T record;
    try {
        record = SerializeTools::JsonConvertStringToObj<T>(text);
    } catch (const std::exception&) {
        return;
    }
    record.Init();
    (void)SerializeTools::JsonConvertObjToString(record);
    const std::string saved = SerializeTools::JsonConvertObjToString(record);
    T again;
    try {
        again = SerializeTools::JsonConvertStringToObj<T>(saved);
    } catch (const std::exception& e) {
        fuzz::Fail(std::string("a saved ") + name + " reads back",
                   std::string(e.what()) + "\nsaved: " + saved);
    }
    again.Init();
    const std::string resaved = SerializeTools::JsonConvertObjToString(again);
    if (resaved != saved) {
        fuzz::Fail(std::string("a saved ") + name + " reads back the same",
                   "saved: " + saved + "\nagain: " + resaved);
    }
}

// A record in the engine's compact convention, as MusicSettingManager and QualityConfig read
// their files (and remote sections their fetched text).
template <typename T>
void CompactRecord(std::string_view text, const char* name) {
    T record;
    try {
        record = SerializeTools::JsonUtilityStringToObj<T>(text);
    } catch (const std::exception&) {
        return;
    }
    const std::string saved = SerializeTools::JsonUtilityObjToString(record);
    T again;
    try {
        again = SerializeTools::JsonUtilityStringToObj<T>(saved);
    } catch (const std::exception& e) {
        fuzz::Fail(std::string("a saved ") + name + " reads back",
                   std::string(e.what()) + "\nsaved: " + saved);
    }
    if (SerializeTools::JsonUtilityObjToString(again) != saved) {
        fuzz::Fail(std::string("a saved ") + name + " reads back the same", "saved: " + saved);
    }
}

// The player record through its manager, from the file, as a start reads it. Writing computes
// each level's opened flag and stores it, so the text of a save is compared with a second save of
// the same record, which writes the flags as they now are.
void PlayerRecord(std::string_view text) {
    ph::PlayerDataMgr& mgr = ph::PlayerDataMgr::Instance();
    mgr.ResetForTests();
    fuzz::WriteFile(mgr.JsonPath(), text);
    mgr.ReadPlayerData();
    // What the start asks of it before anything changes.
    (void)mgr.GetFindItPlayLevelCount();
    (void)mgr.GetIsPlayedLevel(ph::ELevelType::Find_It, 0);
    if (!mgr.SaveOrCreatPlayerData() || !mgr.SaveOrCreatPlayerData())
        fuzz::Fail("the player record can be saved");
    const std::string saved = fuzz::ReadFile(mgr.JsonPath());

    mgr.ReadPlayerData();
    if (!mgr.SaveOrCreatPlayerData()) fuzz::Fail("the player record can be saved");
    const std::string resaved = fuzz::ReadFile(mgr.JsonPath());
    if (resaved != saved)
        fuzz::Fail("a saved player record reads back the same", "saved: " + saved + "\nagain: " + resaved);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init("records");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    PlayerRecord(text);
    LocalRecord<ph::ChallengeGameProgress>(text, "ChallengeGameProgress");
    LocalRecord<ph::Map::MapMainLevelData>(text, "MapMainLevelData");
    LocalRecord<ph::MatchTreasuresData>(text, "MatchTreasuresData");
    CompactRecord<ph::MusicSettingData>(text, "MusicSettingData");
    CompactRecord<ph::QualityConfig>(text, "QualityConfig");
    CompactRecord<ph::SubscriptionConfig>(text, "SubscriptionConfig");
    return 0;
}
