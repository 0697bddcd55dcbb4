// A picture's positions files (the find-it "<map>_TreasurePosAsset.json", the match
// "..._TreasurePosAssetMatch.json") and its map data ("<map>_MapData"), read into the game's
// records as MapAsset reads them (the general convention), then what play asks of them: counts,
// the camera size, the animation names and every item's name in every language.
// Rules checked: a read fails only with the codec's ReadError or NullResultError; every item name
// can be given in Arabic and Hebrew (reversed by code point) as well as English.

#include <string>

#include "FuzzSupport.h"
#include "engine/data/JsonCodec.h"
#include "framework/localization/ILData.h"
#include "framework/storage/SerializeTools.h"
#include "game/content/map/LevelData.h"
#include "game/content/map/MapLevelData.h"
#include "game/content/map/MatchLevelData.h"

namespace {

template <typename T>
bool Read(std::string_view text, T& out) {
    try {
        out = ph::SerializeTools::JsonConvertStringToObj<T>(text);
        return true;
    } catch (const engine::json::ReadError&) {
    } catch (const ph::NullResultError&) {
    }
    return false;
}

void Names(const ph::ILData& names) {
    (void)names.GetData();
    (void)names.ToString();
    for (int language = 0; language < 30; ++language) (void)names.Get(static_cast<ph::ILLanguage>(language));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init("positions");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);

    ph::Map::LevelData findIt;
    if (Read(text, findIt)) {
        (void)findIt.AllCount();
        (void)findIt.ReturnAllCount();
        if (findIt.OpeningCameraSize() <= 5) fuzz::Fail("the opening camera size is above 5");
        for (const auto& [name, ilData] : findIt.ILDatas) Names(ilData);
    }

    ph::Map::MatchLevelData match;
    if (Read(text, match)) {
        for (const auto& [name, ilData] : match.nameAndILData) {
            Names(ilData);
            (void)match.GetItemName(name);
        }
        for (const std::string& name : match.randomTreasure) (void)match.GetItemName(name);
    }

    ph::Map::MapLevelData map;
    if (Read(text, map)) {
        const std::size_t expected = map.noNeedSyncAnimation.size();
        if (map.NotNeedCommonAnimation().size() < expected) fuzz::Fail("every animation name is listed");
    }
    return 0;
}
