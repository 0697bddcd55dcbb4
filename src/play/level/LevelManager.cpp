/*
 * Puts level loads and unloads through one queue and routes finds to the current level. The public
 * calls update the current-level fields and wrap the real work in a closure; Pump starts one
 * closure at a time and leaves it marked as running until EndOperation. A load gets there through
 * OnLevelLoadEnded or UnLoadFailedLevel, an unload through the callback StartUnload gives the
 * level, so an operation that never reports its end holds up everything queued behind it. Finds
 * use the typed accessors, which cast the current level and report when the cast or the level
 * fails.
 */
#include "play/level/LevelManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/GameLog.h"
#include "game/content/MapAssetMgr.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "play/feedback/EffecrManager.h"
#include "play/level/LevelStatisticsData.h"
#include "play/modes/MapLevelFindIt.h"
#include "play/modes/MapLevelMatch.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph::Map {
namespace {

std::shared_ptr<OneTypesLevelConfig> Catalogue(ELevelType type) {
    return GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(type);
}

// Gives -1 when the catalogue itself is missing, so LoadLevel checks the progress entry for null
// before it marks it opened.
int IndexIn(const std::shared_ptr<OneTypesLevelConfig>& catalogue, const std::string& mapID) {
    return catalogue ? catalogue->GetLevelIndex(mapID) : -1;
}

void HideCloudEffect() {
    if (EffecrManager* effect = EffecrManager::Instance()) effect->HitEffect();
}

}  // namespace

void LevelManager::Awake() {
    MonoSingleton<LevelManager>::Awake();
    eventsAnalyticsData = AnalyticsEventsData::GetAnalyticsData();
}

// --- Level life ---

void LevelManager::LoadLevel(std::shared_ptr<MapLevelBase> levelBase, Action completeAction,
                             Action failAction) {
    // Returns before any field is touched, so a level that is already current stays so. No unload
    // is queued for a level this call replaces; that is up to the caller.
    if (!levelBase) {
        GameLog::LogError("LoadLevel: there is no level to load");
        return;
    }
    loadingTime = static_cast<float>(engine::Time::unscaledTime());
    currentMapBase = levelBase;
    currentMapID = levelBase->MapID();
    currentGameType = levelBase->Type();
    currentLevelType = levelBase->LevelType();
    if (currentLevelType == ELevelType::Find_It) {
        const int index = IndexIn(Catalogue(ELevelType::Find_It), currentMapID);
        PlayerThisTypeLevelData& progress =
            PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It);
        if (PlayerLevelData* entry = progress.GetPlayerLevelData(index)) entry->SetIsOpened(true);
    }
    mapAnalyticsData = AnalyticsData::GetAnalyticsData(currentGameType, currentMapID);

    // The level's own callback gets a raw pointer, since a shared one would make a level that
    // stores the callback keep itself alive. The queue entry, and then runningLevel_, hold the
    // object until the load ends.
    MapLevelBase* level = levelBase.get();
    Enqueue({Operation::Load, levelBase,
             [this, level, completeAction = std::move(completeAction), failAction = std::move(failAction)] {
                 level->LoadLevel([this, level, completeAction] { LoadCompleted(*level, completeAction); },
                                  failAction);
             }});
}

// Works from the level that loaded, not from the current-level fields, because completeAction runs
// first and may already have made another level current.
void LevelManager::LoadCompleted(const MapLevelBase& level, const Action& completeAction) {
    if (completeAction) completeAction();
    CacheNextLevel(level);
    if (EffecrManager* effect = EffecrManager::Instance()) effect->ShowEffect();
}

// Looks the loaded picture up in its catalogue and asks for the one after it: a picture at index 4
// leads to a request for index 5. Exceptions end here as a log message, because the level is
// already loaded and a failed pre-cache must not disturb it.
void LevelManager::CacheNextLevel(const MapLevelBase& level) {
    MapAssetMgr* files = MapAssetMgr::Instance();
    if (files == nullptr) return;
    switch (level.Type()) {
        case GameType::Match:
            try {
                const auto match = Catalogue(ELevelType::Match);
                files->CacheMapAsset(match, IndexIn(match, level.MapID()) + 1, false);
            } catch (...) {
                FirebaseUtil::LogMessage("打开match关卡时缓存下一关关卡时出错");
            }
            break;
        case GameType::FindIt:
            try {
                const auto findIt = Catalogue(ELevelType::Find_It);
                files->CacheMapAsset(findIt, IndexIn(findIt, level.MapID()) + 1, false);
                // The match form of the same picture: only its adapter and positions files.
                const auto match = Catalogue(ELevelType::Match);
                // The picture is looked up again in the match catalogue, because its index there
                // need not equal its find-it index.
                files->CacheMapAssetOther(match, IndexIn(match, level.MapID()) + 1, false);
            } catch (...) {
                FirebaseUtil::LogMessage("打开findIt关卡时缓存下一关关卡时出错");
            }
            break;
        default:
            break;
    }
}

void LevelManager::UnLoadCurrentLevel(Action completeAction) {
    if (!currentMapBase) return;
    // The fields are emptied before Enqueue, which may start and even finish the unload before it
    // returns. If completeAction then loads a new level, clearing afterwards would wipe that
    // level's fields. It also makes a second call return at the check above instead of unloading
    // the same level twice.
    std::shared_ptr<MapLevelBase> level = std::move(currentMapBase);
    currentMapBase = nullptr;
    currentMapID.clear();
    Enqueue({Operation::Unload, level, [this, level, completeAction = std::move(completeAction)] {
                 StartUnload(level, [completeAction] {
                     if (completeAction) completeAction();
                     HideCloudEffect();
                 });
             }});
}

void LevelManager::UnLoadCurrentEventsLevel(Action completeAction) {
    if (!currentMapBase) return;
    std::shared_ptr<MapLevelBase> level = currentMapBase;
    Enqueue({Operation::Unload, level, [this, level, completeAction = std::move(completeAction)] {
                 StartUnload(level, [this, completeAction] {
                     // Cleared before completeAction, so the id set by a LoadLevel made from
                     // inside it survives.
                     currentMapID.clear();
                     if (completeAction) completeAction();
                     HideCloudEffect();
                 });
             }});
}

void LevelManager::UnLoadFailedLevel(std::shared_ptr<MapLevelBase> level, Action completeAction) {
    if (!level) return;
    ClearCurrentIf(level.get());
    // Tells whether the failed load still occupies the running slot. If A fails while a load of B
    // waits, the queue becomes unload A, load B; the entry has to be in place before EndOperation
    // pumps, or B would start first.
    const bool endsRunningLoad = running_ == Operation::Load && runningLevel_ == level;
    queue_.push_front({Operation::Unload, level, [this, level, completeAction = std::move(completeAction)] {
                           StartUnload(level, [completeAction] {
                               if (completeAction) completeAction();
                               HideCloudEffect();
                           });
                       }});
    if (endsRunningLoad) {
        EndOperation();
    } else {
        Pump();
    }
}

void LevelManager::OnLevelLoadEnded(const MapLevelBase* level) {
    // Both the kind and the level must match, so a late or repeated report is ignored. After
    // UnLoadFailedLevel has ended the load, for example, a report from the same level cannot end
    // the unload that follows.
    if (running_ == Operation::Load && runningLevel_.get() == level) EndOperation();
}

void LevelManager::ClearCurrentIf(const MapLevelBase* level) {
    // A newer level may have become current while this one was loading; its fields must stay.
    if (currentMapBase.get() != level) return;
    currentMapBase = nullptr;
    currentMapID.clear();
}

// --- One operation at a time ---

void LevelManager::Enqueue(Queued operation, bool first) {
    if (first) {
        queue_.push_front(std::move(operation));
    } else {
        queue_.push_back(std::move(operation));
    }
    Pump();
}

void LevelManager::Pump() {
    // An operation that ends inside its own start calls EndOperation, which comes back here. The
    // nested call returns at once and the loop below takes the next entry, so a run of instant
    // operations does not deepen the stack.
    if (pumping_) return;
    pumping_ = true;
    while (running_ == Operation::None && !queue_.empty()) {
        // Taken off the queue before it starts, because the start may itself push a failed level's
        // unload to the front, and a later pop would remove that entry instead.
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        // Set before the start, since a level that finishes immediately is matched against these
        // two fields in OnLevelLoadEnded.
        running_ = next.kind;
        runningLevel_ = next.level;
        const std::uint64_t started = ++operationCount_;
        const bool returned = GameLog::Guarded("Starting a level load or unload", next.start);
        // An operation whose start failed never ends by itself.
        if (!returned && operationCount_ == started && running_ != Operation::None) {
            // Frees the slot directly; the loop condition then moves on to the next entry, so one
            // failed start does not block the queue.
            running_ = Operation::None;
            runningLevel_.reset();
        }
    }
    pumping_ = false;
}

void LevelManager::EndOperation() {
    running_ = Operation::None;
    runningLevel_.reset();
    Pump();
}

void LevelManager::StartUnload(const std::shared_ptr<MapLevelBase>& level, Action onUnloaded) {
    level->UnLoadLevel([this, onUnloaded = std::move(onUnloaded)] {
        // The next operation may start once the completion has run, even when it throws.
        struct EndsOperation {
            LevelManager* levels;
            // Runs after onUnloaded. A LoadLevel made inside that callback finds the unload still
            // marked as running, so it only queues, and this call then starts it.
            ~EndsOperation() { levels->EndOperation(); }
        } ends{this};
        if (onUnloaded) onUnloaded();
    });
}

// --- The current level by mode ---

void LevelManager::ReportMismatch(const char* mismatchText) {
    GameLog::LogError("并不是当前类型");
    FirebaseUtil::CrashReportLog(mismatchText);
}

void LevelManager::ReportMissing(const char* missingText) {
    FirebaseUtil::LogException(std::runtime_error(missingText));
    GameLog::LogError("currentMapBase is null");
}

// A level of another mode gives two reports, the mismatch and then the missing level, before null
// is returned. The Map:: prefix is required, as the plain name means this method inside the class.
Map::MapLevelFindIt* LevelManager::MapLevelFindIt() {
    if (currentMapBase) {
        if (auto* level = dynamic_cast<Map::MapLevelFindIt*>(currentMapBase.get())) return level;
        ReportMismatch("request MapLevelFindIt as fail");
    }
    ReportMissing("request MapLevelFindIt currentMapBase is null");
    return nullptr;
}

// Follows the same steps as the find-it accessor, so asking for it during a find-it level logs
// both reports and returns null.
Map::MapLevelMatch* LevelManager::MapLevelMatch() {
    if (currentMapBase) {
        if (auto* level = dynamic_cast<Map::MapLevelMatch*>(currentMapBase.get())) return level;
        ReportMismatch("request MapLevelMatch as fail");
    }
    ReportMissing("request MapLevelMatch currentMapBase is null");
    return nullptr;
}

// The events and challenge level classes do not exist yet, so any current level is of another
// mode: the mismatch, then the missing level. Each becomes a cast like the find-it one.

void LevelManager::ReportNoLevelOfMode(const char* mismatchText, const char* missingText) const {
    if (currentMapBase) ReportMismatch(mismatchText);
    ReportMissing(missingText);
}

Map::MapLevelEvents* LevelManager::MapLevelEvents() {
    ReportNoLevelOfMode("request MapLevelEvents as fail", "request MapLevelEvents currentMapBase is null");
    return nullptr;
}

Map::MapLevelChallenge* LevelManager::MapLevelChallenge() {
    ReportNoLevelOfMode("request MapLevelChallenge as fail",
                        "request MapLevelChallenge currentMapBase is null");
    return nullptr;
}

Level_EventsVIew* LevelManager::EventsView() {
    return nullptr;
}

// --- Finds ---

void LevelManager::FindItem(engine::Transform* transform1) {
    // Without a find-it level the tap ends in the accessor's reports and nothing is found.
    if (Map::MapLevelFindIt* level = MapLevelFindIt()) level->FindItem(transform1);
}

void LevelManager::FindAnimationItem(engine::Transform* transform1, const std::string& name,
                                     engine::Transform* prefabTransform) {
    if (Map::MapLevelFindIt* level = MapLevelFindIt())
        level->FindAnimationItem(transform1, name, prefabTransform);
}

void LevelManager::FindItem_Match(engine::Transform* _transform) {
    if (Map::MapLevelMatch* level = MapLevelMatch()) level->FindItem(_transform);
}

// The two below reach the accessor (and its reports) only: their modes do not exist yet.

void LevelManager::FindBalloonItem(engine::Transform* /*transform1*/) {
    MapLevelChallenge();
}

void LevelManager::FindItem_Events(engine::Transform* /*_transform*/) {
    MapLevelEvents();
}

// --- Level clock ---

void LevelManager::UpdateLevelTime() {
    // Scaled time, so this clock follows the engine's time scale, unlike loadingTime, which is
    // taken from the unscaled clock.
    LevelStatisticsData::mapTime += engine::Time::deltaTime();
}

// The events HUD does not exist yet: there is no countdown to pause or resume.
void LevelManager::PauseTiming() {}

void LevelManager::ContinueTiming() {}

void LevelManager::BindFields(LevelManager& manager, engine::FieldVisitor& fields) {
    // Binds itself because it holds a resources path; the two fields below are references to scene
    // objects.
    manager.testCircle.Bind("testCircle", fields);
    fields.Ref("UseMagnifier", manager.UseMagnifier);
    fields.Ref("TreasureWhiteBackground", manager.TreasureWhiteBackground);
}

void LevelManager::Register() {
    engine::ComponentRegistry::Instance().Register<LevelManager>("LevelManager", &LevelManager::BindFields);
}

}  // namespace ph::Map
