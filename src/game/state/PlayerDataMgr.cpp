/*
 * Keeps progress, coins and props in one record in memory and passes changes on to a JSON file,
 * the analytics properties and the cloud. A start-up read fills the record, and a later step
 * raises the find-it count once the asset cache is ready. Operations made of several changes pass
 * save as false to their inner steps and write once at the end. Entries per level type are made on
 * demand, so even a progress query can add one and write the file. The writing flag prevents that
 * during serialising, and the unsaved flag drives the retry after a failed write.
 */
#include "game/state/PlayerDataMgr.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Routine.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/EventMgr.h"
#include "framework/core/GameLog.h"
#include "framework/core/TextFormat.h"
#include "framework/core/events/CoinChangeEvent.h"
#include "framework/storage/FileTools.h"
#include "framework/storage/NativeDataManager.h"
#include "framework/storage/SaveOnLeave.h"
#include "framework/storage/SerializeTools.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/modes/ChallengeGameProgress.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerCompleteLevelException.h"
#include "game/state/SaturatingAdd.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/CloudPlayerData.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

std::string BoolText(bool b) { return b ? "true" : "false"; }

// A task that completes in the next frame. Only the queued action holds its producer, so when the
// world ends with the action still queued the task is abandoned and its awaiter freed.
engine::Task<void> NextFrame() {
    engine::TaskCompletionSource<void> nextFrame;
    engine::Task<void> task = nextFrame.task();
    engine::MainThread::Post([nextFrame]() mutable { nextFrame.TrySetResult(); });
    return task;
}

// Waits, testing once a frame, until `done` holds.
engine::Task<void> WaitFrames(std::function<bool()> done) {
    while (!done()) co_await NextFrame();
}

}  // namespace

PlayerDataMgr::PlayerDataMgr() : JsonPath_(engine::Application::persistentDataPath() + "/PlayerData/Data.json") {}

void PlayerDataMgr::ResetForTests() {
    playerData = PlayerData();
    unsaved_ = false;
    JsonPath_ = engine::Application::persistentDataPath() + "/PlayerData/Data.json";
}

void PlayerDataMgr::InitData() {
    ReadPlayerData();
    // The repair waits for the asset cache and can outlast this call, so code right after InitData
    // must not count on a repaired played count.
    TryFixPlayerMainProgress();
}

void PlayerDataMgr::ReadPlayerData() {
    // Taken again here so that the path follows the data folder as it is at the time of reading,
    // not as it was at construction.
    JsonPath_ = engine::Application::persistentDataPath() + "/PlayerData/Data.json";
    if (!std::filesystem::exists(JsonPath_)) {
        playerData = PlayerData();
        SaveOrCreatPlayerData();
        return;
    }
    try {
        playerData = SerializeTools::JsonConvertStringToObj<PlayerData>(FileTools::ReadTextFile(JsonPath_));
    } catch (const std::exception& e) {
        FirebaseUtil::LogException(e, "playerdata反序列化失败");
        // Keep the unreadable file (the latest one) so no progress is lost to a bad read.
        std::error_code ec;
        std::filesystem::rename(JsonPath_, JsonPath_ + ".bad", ec);
        if (ec) GameLog::LogError("Cannot keep " + JsonPath_ + " aside: " + ec.message());
        // The default record stays in memory only; the file is created again by the next save.
        playerData = PlayerData();
    }
}

bool PlayerDataMgr::SaveOrCreatPlayerData() {
    // Getters reached during serialising check this flag. Without it a getter could add a type
    // entry to the list being written and start a second save inside this one.
    writing_ = true;
    std::string text;
    try {
        text = SerializeTools::JsonConvertObjToString(playerData);
    } catch (...) {
        // The flag must fall on a throw too, or GetFindItPlayLevelCount would keep taking its
        // no-create path for the rest of the run.
        writing_ = false;
        throw;
    }
    writing_ = false;
    if (FileTools::WriteTextFile(JsonPath_, text)) {
        unsaved_ = false;
        return true;
    }
    // Only the first failure in a row is logged. A later success clears unsaved_, so the next
    // failure after it is reported again.
    if (!unsaved_) {
        GameLog::LogError("The player record was not saved to " + JsonPath_ +
                          "; it is kept in memory and written again on the next change or when the app pauses or quits");
    }
    unsaved_ = true;
    EnsureFlushHook();
    return false;
}

bool PlayerDataMgr::SaveIfUnsaved() {
    if (!unsaved_) return true;
    return SaveOrCreatPlayerData();
}

void PlayerDataMgr::EnsureFlushHook() {
    // The reference is empty before the first failure and again once the component is gone, so a
    // later failed save can add a new one. The same retry covers the case where CoroutineTools has
    // no instance yet.
    if (flushHook_) return;
    CoroutineTools* tools = CoroutineTools::Instance();
    if (tools == nullptr) return;
    // A component only the first failed save adds, so runs whose saves succeed carry none.
    auto* flush = tools->gameObject()->AddComponent<SaveOnLeave>();
    // The action looks the manager up when it runs and calls SaveIfUnsaved, which writes nothing
    // if a later save has already succeeded.
    flush->SetAction([] { PlayerDataMgr::Instance().SaveIfUnsaved(); });
    flushHook_ = flush;
}

// Returns a pointer into the record, or null when the type has no entry. It becomes invalid when
// playerData is replaced, as ReadPlayerData does. If a type were listed twice, the first entry
// would win.
PlayerThisTypeLevelData* PlayerDataMgr::FindType(ELevelType type) {
    for (auto& e : playerData.PlayerThisTypeLevelDatas) {
        if (e.LevelType == type) return &e;
    }
    return nullptr;
}

int PlayerDataMgr::FindItPlayedCountNoCreate() const {
    for (const auto& e : playerData.PlayerThisTypeLevelDatas) {
        if (e.LevelType == ELevelType::Find_It) return e.PlayedLevelCount;
    }
    return 0;
}

// Reuses the type's entry when there is one and adds it otherwise, then lets the entry set itself
// up from the catalogue. With save false the caller has to write the record.
void PlayerDataMgr::InitThisType(const OneTypesLevelConfig& config, bool save) {
    PlayerThisTypeLevelData* entry = FindType(config.levelsType);
    if (entry == nullptr) {
        playerData.PlayerThisTypeLevelDatas.emplace_back(config.levelsType);
        entry = &playerData.PlayerThisTypeLevelDatas.back();
    }
    entry->InitPlayerThisTypeLevelData(&config);
    if (save) SaveOrCreatPlayerData();
}

PlayerThisTypeLevelData& PlayerDataMgr::MakeType(ELevelType levelType, bool save) {
    std::shared_ptr<OneTypesLevelConfig> config = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(levelType);
    if (config) {
        // Works on a copy because the shared catalogue must not change. Its type is forced to the
        // requested one, since InitThisType files the entry under levelsType and the lookup at the
        // end would find nothing if the two differed.
        OneTypesLevelConfig typed = *config;
        typed.levelsType = levelType;
        InitThisType(typed, save);
    } else {
        // No catalogue loaded: the type has no levels yet.
        playerData.PlayerThisTypeLevelDatas.emplace_back(levelType);
        playerData.PlayerThisTypeLevelDatas.back().InitPlayerThisTypeLevelData(nullptr);
        if (save) SaveOrCreatPlayerData();
    }
    return *FindType(levelType);
}

// The first call for a type adds its entry and writes the file; later calls only look it up.
// Called before the catalogue is loaded, it stores an entry set up without levels.
PlayerThisTypeLevelData& PlayerDataMgr::GetPlayerThisTypeLevelData(ELevelType levelType) {
    if (PlayerThisTypeLevelData* entry = FindType(levelType)) return *entry;
    return MakeType(levelType, true);
}

int PlayerDataMgr::GetFindItPlayLevelCount() {
    // A played count of 4 gives level 5. While the record is being written the count is read
    // without creating an entry, and a missing entry counts as 0, which gives level 1.
    if (writing_) return AddSaturated(FindItPlayedCountNoCreate(), 1);
    return AddSaturated(GetPlayerThisTypeLevelData(ELevelType::Find_It).PlayedLevelCount, 1);
}

bool PlayerDataMgr::GetIsPlayedLevel(ELevelType levelType, int levelIndex) {
    PlayerLevelData* level = GetPlayerThisTypeLevelData(levelType).GetPlayerLevelData(levelIndex);
    return level != nullptr && level->PassedTimes > 1;
}

// Records one pass of a level, then saves and uploads once. An exception derived from
// std::exception is reported and goes no further, so the caller gets no sign of failure; counts
// raised before the throw stay raised in memory.
void PlayerDataMgr::CompleteLevel(ELevelType levelType, int levelIndex, bool /*isLockNextLevel*/) {
    try {
        PlayerThisTypeLevelData& entry = GetPlayerThisTypeLevelData(levelType);
        PlayerLevelData* level = entry.GetPlayerLevelData(levelIndex);
        // Thrown before any count is raised, so an unknown index leaves the totals as they were.
        if (level == nullptr) throw std::out_of_range("no level " + std::to_string(levelIndex) + " of " + ToString(levelType));
        const int old = level->PassedTimes;
        level->PassedTimes = AddSaturated(old, 1);
        AddPlayerLevelCount(false);
        // Progress moves on for a first pass, or for a level at or beyond the played count. With a
        // count of 5, replaying index 2 (old 1) raises only its passes and the overall total,
        // while index 5 also raises the count to 6, even if it was passed before.
        if (old <= 0 || levelIndex >= entry.PlayedLevelCount) {
            if (levelType == ELevelType::Find_It) AddMainLevelCount(false);
            entry.AddPlayedLevelCount();
        }
        if (levelType == ELevelType::Find_It) {
            FirebaseUtil::SetCustomData("complete_main_index", std::to_string(level->Index));
            FirebaseUtil::SetCustomData("complete_main_passedTimes", std::to_string(level->PassedTimes));
            FirebaseUtil::SetCustomData("complete_main_playedLevelCount", std::to_string(entry.PlayedLevelCount));
        }
        SaveOrCreatPlayerData();
        CloudPlayerData::UploadAllPlayerData();
    } catch (const std::exception& e) {
        FirebaseUtil::LogException(PlayerCompleteLevelException(e.what()));
    }
}

void PlayerDataMgr::AddPlayerLevelCount(bool save) {
    playerData.PlayedLevelCount = AddSaturated(playerData.PlayedLevelCount, 1);
    Analytics::SetUserProperty("b_play", std::to_string(playerData.PlayedLevelCount));
    if (save) SaveOrCreatPlayerData();
}

void PlayerDataMgr::AddMainLevelCount(bool save) {
    playerData.MainLevel = AddSaturated(playerData.MainLevel, 1);
    Analytics::SetUserProperty("b_level", std::to_string(playerData.MainLevel));
    if (save) SaveOrCreatPlayerData();
}

// Only ever raises the count. Passes of 1, 2, 0 and 1 make three passed levels, so a recorded 2
// becomes 3 while a recorded 4 stays. An entry without a level list counts as 0 passed and is left
// alone.
void PlayerDataMgr::RepairPlayedCount(PlayerThisTypeLevelData& entry, bool logIt) {
    int count = 0;
    if (entry.PlayerLevelDataList) {
        count = static_cast<int>(std::count_if(entry.PlayerLevelDataList->begin(), entry.PlayerLevelDataList->end(),
                                               [](const PlayerLevelData& l) { return l.PassedTimes > 0; }));
    }
    if (entry.PlayedLevelCount < count) {
        if (logIt) {
            const std::string line = FormatText("主线数据异常，记录值:{0},理论值:{1}", entry.PlayedLevelCount, count);
            GameLog::LogError(line);
            FirebaseUtil::CrashReportLog(line);
        }
        entry.PlayedLevelCount = count;
    }
}

engine::Task<void> PlayerDataMgr::TryFixPlayerMainProgress() {
    // The wait comes before the entry is requested for two reasons: an entry made without its
    // catalogue would have no levels, and a reference taken earlier would dangle if the record
    // were replaced in the meantime.
    co_await WaitFrames([] { return GameAssetMgr::IsCacheFinish(); });
    PlayerThisTypeLevelData& entry = GetPlayerThisTypeLevelData(ELevelType::Find_It);
    const int before = entry.PlayedLevelCount;
    RepairPlayedCount(entry, true);
    // Writes only when the repair changed something, so a normal start causes no extra save here.
    if (entry.PlayedLevelCount != before) SaveOrCreatPlayerData();
}

void PlayerDataMgr::RestorePlayerTypeProgress(ELevelType type, const std::vector<int>& passes, int count) {
    PlayerThisTypeLevelData* entry = FindType(type);
    if (entry == nullptr) entry = &MakeType(type, false);
    // Bounded by the levels the entry really has, so a cloud count larger than the local catalogue
    // cannot index past the list. A zero or negative count skips the loop.
    const int n = std::min(count, entry->LevelCount());
    for (int i = 0; i < n; ++i) {
        // A pass array shorter than the count is filled up with 0: three passes and a count of 5
        // set the fourth and fifth levels to unpassed. Negative passes also become 0.
        const int passed = i < static_cast<int>(passes.size()) ? passes[static_cast<std::size_t>(i)] : 0;
        (*entry->PlayerLevelDataList)[static_cast<std::size_t>(i)].PassedTimes = std::max(0, passed);
    }
    // The played count follows the restored levels, so they are open at once.
    RepairPlayedCount(*entry, false);
}

// Replaces the local values with the cloud's, even where the local ones are higher, and holds
// numbers at 0 or more. The challenge progress is saved to its own store before the level types
// are restored; the player record is written once at the very end.
void PlayerDataMgr::RestorePlayerProgress(const CloudPlayerData& cloud) {
    PlayerData& d = playerData;
    d.UUID = cloud.uuid;
    d.IsNoAd = cloud.is_no_ad;
    d.IsPayer = cloud.is_payer;
    d.HasFreeTrial = cloud.has_free_trial;
    // An empty cloud string stands for no subscription and is stored as an absent value.
    d.Subscription = cloud.subscription.empty() ? std::nullopt : std::optional<std::string>(cloud.subscription);
    d.PayMoney = std::max(0.0, cloud.pay_money);
    d.PlayedLevelCount = std::max(0, cloud.played_level_count);
    d.MainLevel = std::max(0, cloud.main_level);
    d.Coin = std::max(0, cloud.coin);
    d.MagnifierCount = std::max(0, cloud.magnifier);
    d.TimerCount = std::max(0, cloud.hourglass);

    auto progress = NativeDataManager::GetNativeData<ChallengeGameProgress>("ChallengeGameProgress");
    progress->challengeTypeProgress[ChallengeType::Balloon] = std::max(0, cloud.c_balloon);
    progress->challengeTypeProgress[ChallengeType::Diamond] = std::max(0, cloud.c_diamond);
    progress->challengeTypeProgress[ChallengeType::Puppies] = std::max(0, cloud.c_puppies);
    progress->challengeTypeProgress[ChallengeType::Thief] = std::max(0, cloud.c_thief);
    progress->Save();

    RestorePlayerTypeProgress(ELevelType::Find_It, cloud.main_pass_arr, cloud.main_level);
    // Match levels are restored for one fewer than the main level: a main level of 12 covers up to
    // 12 find-it levels and 11 match levels.
    RestorePlayerTypeProgress(ELevelType::Match, cloud.match_pass_arr, AddSaturated(cloud.main_level, -1));
    SaveOrCreatPlayerData();
}

void PlayerDataMgr::SetCoin(int value) {
    // The balance is set before the event goes out, so a listener that reads Coin() sees the new
    // value. The event is raised before the file is written and does not depend on the write
    // succeeding.
    playerData.Coin = std::max(0, value);
    EventMgr::Instance().Raise(CoinChangeEvent());
    SaveOrCreatPlayerData();
    Analytics::SetUserProperty("coin", std::to_string(playerData.Coin));
    CloudPlayerData::UploadUserItemCount(PropsType::Coin, playerData.Coin);
}

void PlayerDataMgr::SetMagnifierCount(int value) {
    playerData.MagnifierCount = std::max(0, value);
    SaveOrCreatPlayerData();
    Analytics::SetUserProperty("hint", std::to_string(playerData.MagnifierCount));
    CloudPlayerData::UploadUserItemCount(PropsType::Magnifier, playerData.MagnifierCount);
}

void PlayerDataMgr::SetTimerCount(int value) {
    playerData.TimerCount = std::max(0, value);
    SaveOrCreatPlayerData();
    Analytics::SetUserProperty("hourglasses", std::to_string(playerData.TimerCount));
    CloudPlayerData::UploadUserItemCount(PropsType::Hourglasses, playerData.TimerCount);
}

void PlayerDataMgr::AddCoin(const std::string& category, int count, bool isIapCoin) {
    // The balance changes first, because the earn report at the end sends the balance after the
    // gain: 100 held plus 50 reports 50 earned and 150 held. Only one of the two origin counters
    // moves, chosen by isIapCoin.
    SetCoin(AddSaturated(playerData.Coin, count));
    GameGlobalData& global = GameGlobalData::Instance();
    if (isIapCoin) {
        global.SetIAPCoin(AddSaturated(global.IAPCoin(), count));
    } else {
        global.SetNonIAPCoin(AddSaturated(global.NonIAPCoin(), count));
    }
    Analytics::EarnVirtualCurrency("coin", count, category, playerData.Coin);
}

bool PlayerDataMgr::CostCoin(const std::string& category, int count) {
    // A negative count is refused because subtracting it would add coins. Spending the exact
    // balance is allowed and leaves 0.
    if (count < 0 || count > playerData.Coin) {
        GameLog::LogError("CostCoin refused: " + std::to_string(count) + " coins asked, " +
                          std::to_string(playerData.Coin) + " held");
        return false;
    }
    SetCoin(playerData.Coin - count);
    Analytics::SpendVirtualCurrency("coin", count, category, playerData.Coin);
    return true;
}

int PlayerDataMgr::GetItemCount(PropsType id) const {
    switch (id) {
        case PropsType::Magnifier: return playerData.MagnifierCount;
        case PropsType::Hourglasses: return playerData.TimerCount;
        default: return -1;
    }
}

// Goes through the prop's own setter, which holds the count at 0 or more, saves and reports it.
// Other ids, coins included, are ignored.
void PlayerDataMgr::SetItemCount(PropsType id, int count) {
    if (id == PropsType::Hourglasses) {
        SetTimerCount(count);
    } else if (id == PropsType::Magnifier) {
        SetMagnifierCount(count);
    }
}

void PlayerDataMgr::GetBonus(const std::vector<BonusItem>& bonusItems, const std::string& category) {
    // Each item with a known prop id saves the record on its own, so a list of three such items
    // writes the file three times.
    for (const auto& item : bonusItems) GetBonus(item, category);
}

void PlayerDataMgr::GetBonus(const BonusItem& item, const std::string& /*category*/) {
    const int count = GetItemCount(item.id);
    // GetItemCount gives -1 for ids it does not hold, so a coin bonus is skipped here; coins are
    // granted through AddCoin.
    if (count == -1) return;
    // A negative num takes props away but stops at 0: 3 held with num -5 leaves 0.
    SetItemCount(item.id, std::max(0, AddSaturated(count, item.num)));
}

void PlayerDataMgr::SetIsNoAD(bool value) {
    playerData.IsNoAd = value;
    SaveOrCreatPlayerData();
    Analytics::SetUserProperty("no_ads", BoolText(value));
}

void PlayerDataMgr::SetPlayerIsPayer(bool isPayer) {
    playerData.IsPayer = isPayer;
    Analytics::SetUserProperty("is_iap_user", BoolText(isPayer));
    SaveOrCreatPlayerData();
}

void PlayerDataMgr::AddPlayerPayMoney(double payMoney) {
    // Not a number or infinity would be written as null and make the whole record unreadable.
    if (!std::isfinite(payMoney)) {
        GameLog::LogError("AddPlayerPayMoney refused: the amount is not a finite number");
        return;
    }
    constexpr double kMax = std::numeric_limits<double>::max();
    // Two finite amounts can still add up to infinity, so the sum is clamped to the largest finite
    // double and stays writable.
    playerData.PayMoney = std::clamp(playerData.PayMoney + payMoney, -kMax, kMax);
    SaveOrCreatPlayerData();
}

void PlayerDataMgr::SetUUID(const std::string& uuid) {
    playerData.UUID = uuid;
    SaveOrCreatPlayerData();
}

}  // namespace ph
