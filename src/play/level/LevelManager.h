#pragma once
// The one owner of the level being played. Screens hand it a freshly built level object to load;
// it records which level is current (other code reads the current-level fields directly), starts
// the load, pre-caches the files of the next picture once the load has finished, forwards finds
// from tapped scene items to the current mode, unloads the level, and keeps the level clock
// (LevelStatisticsData).
//
//     auto* levels = LevelManager::Instance();
//     levels->LoadLevel(level, [] { /* show the HUD */ }, [] { /* back home */ });
//     ...
//     levels->UnLoadCurrentLevel([] { /* the picture is gone */ });
//
// Loads and unloads run one at a time, in the order they were asked for: a load asked while an
// unload runs starts when it ends, an unload asked while a load runs starts when the load has
// completed or failed. The current-level fields change at once, when asked. The unload after a
// failed load goes first, before anything queued meanwhile, so it never takes away a picture
// loaded after it.
//
// It also runs the in-level popup queue (exactly one queued popup shows at a time, the lowest
// LevelPopSort key first; LevelManagerPopups.cpp) and the interstitial timer, which counts seconds
// of play and, once the cool-down has passed, queues the interstitial notice or one of the two
// offers before it (LevelManagerAdTimer.cpp). The timer is paused while a queued popup shows.
//
// A scene singleton placed in the game scene and kept across scene loads. It owns the current
// level object (shared with that level's running routines) and the waiting popups. Main thread
// only.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "framework/core/MonoSingleton.h"
#include "game/content/ELevelType.h"
#include "game/content/GameType.h"
#include "play/level/LevelPopSort.h"
#include "play/level/LevelPopupView.h"
#include "play/level/MapLevelBase.h"
#include "play/level/TemplateRef.h"
#include "play/modes/TreasureWhiteBackground.h"
#include "play/props/UseMagnifier.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsEventsData.h"

namespace engine {
class FieldVisitor;
}

namespace ph {
class ViewBase;
class Level_EventsVIew;
}  // namespace ph

namespace ph::Map {

class MapLevelFindIt;
class MapLevelMatch;
// The events and challenge level classes do not exist yet; their accessors below report every
// current level as a mismatch.
class MapLevelEvents;
class MapLevelChallenge;

class LevelManager : public MonoSingleton<LevelManager> {
public:
    using Action = std::function<void()>;

    // Part of the game scene and kept across scene loads.
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene, false}; }

    // --- Fields (read and written by other code) ---

    // The magnifier circle of the game scene.
    engine::Ref<ph::UseMagnifier> UseMagnifier;
    // The white backdrop behind a match level's selected object (set in the game scene).
    engine::Ref<ph::TreasureWhiteBackground> TreasureWhiteBackground;
    // The marker the events mode's debug display places on every item (set in the game scene).
    TemplateRef testCircle;
    // Map id of the current level; "" when none.
    std::string currentMapID;
    // Kind of the current level.
    GameType currentGameType = GameType::None;
    // Catalogue type of the current level.
    ELevelType currentLevelType = ELevelType::Find_It;
    // The current level's analytics record (the modes read and update it).
    AnalyticsData mapAnalyticsData;
    // The daily-events analytics record, loaded when the manager wakes.
    AnalyticsEventsData eventsAnalyticsData;
    // The current level object; null when none.
    std::shared_ptr<MapLevelBase> currentMapBase;
    // Unscaled engine time at which the last LoadLevel began, seconds.
    float loadingTime = 0;
    // An item was found since the last interstitial (the modes set it on every find).
    bool isFindTreasure = false;
    // Interstitials put off in a row because nothing was found.
    int delayCount = 0;
    // The interstitial timer counts; false while a queued popup (or the in-level store, the rate
    // prompt, ...) is up.
    bool isContinue = true;
    // The interstitial cool-down, seconds (InterstitialConfig::inter_cold, taken by ADStart).
    int maxTime = 0;
    // Seconds of play counted since the last interstitial.
    float adTime = 0;
    // Frame time gathered towards the next one-second tick.
    float _timer = 0;
    // The waiting popups, at most one per key, lowest key first.
    std::map<LevelPopSort, LevelPopupView> popupActionList;
    // The popup being shown; null when none.
    std::shared_ptr<const LevelPopupView> _currentPopupView;

    // What the failed-load close reaches outside level play. The game root's last shown level
    // HUD and the home screen come later; until then both are empty (no HUD shown, no home).
    struct FailCloseHooks {
        // The level HUD shown last since the app started, or null.
        std::function<ViewBase*()> shownLevelView;
        // Opens the home screen (BackgroundView).
        std::function<void()> showHome;
    };
    FailCloseHooks failCloseHooks;

    // --- Level life ---

    // Makes `levelBase` the current level at once (load start time, map id, game type, level type;
    // a find-it level's entry marked opened; its analytics record) and loads it, after any load or
    // unload still running. completeAction runs once it has loaded (then the next picture's files
    // are pre-cached and the cloud effect shows); failAction (may be empty) after a failed load
    // has been unloaded.
    void LoadLevel(std::shared_ptr<MapLevelBase> levelBase, Action completeAction, Action failAction);
    // With a current level: clears currentMapBase and currentMapID at once and unloads the level
    // (after any load still running), then runs completeAction and hides the cloud effect. With
    // none: nothing, and completeAction never runs.
    void UnLoadCurrentLevel(Action completeAction);
    // The events mode's unload between two events levels: the level object stays current;
    // currentMapID becomes "" when the unload ends, then completeAction runs and the cloud
    // effect hides. Nothing without a current level.
    void UnLoadCurrentEventsLevel(Action completeAction);
    // The failure path's unload of `level`: ahead of anything queued, right after the failed load.
    // The current-level fields are cleared only when `level` is still current.
    void UnLoadFailedLevel(std::shared_ptr<MapLevelBase> level, Action completeAction);
    // Called by a level when its load has completed or failed: the next queued operation may start.
    void OnLevelLoadEnded(const MapLevelBase* level);
    float LoadingTime() const { return loadingTime; }
    // Whether a load or an unload is running.
    bool IsBusy() const { return running_ != Operation::None; }

    // --- The current level by mode: null (reported) when there is none or it is of another mode ---

    Map::MapLevelFindIt* MapLevelFindIt();
    Map::MapLevelMatch* MapLevelMatch();
    Map::MapLevelEvents* MapLevelEvents();
    Map::MapLevelChallenge* MapLevelChallenge();
    // The events HUD as the view manager holds it; null (the events HUD does not exist yet).
    Level_EventsVIew* EventsView();

    // --- Finds from tapped scene items, passed to the current mode; nothing without one ---

    void FindItem(engine::Transform* transform1);
    void FindAnimationItem(engine::Transform* transform1, const std::string& name,
                           engine::Transform* prefabTransform);
    void FindBalloonItem(engine::Transform* transform1);
    void FindItem_Match(engine::Transform* _transform);
    void FindItem_Events(engine::Transform* _transform);

    // --- Level clock ---

    // Adds this frame's scaled time to LevelStatisticsData::mapTime (a per-frame function).
    void UpdateLevelTime();
    // Pause and resume the events countdown when the events HUD is active (no events HUD yet:
    // nothing).
    void PauseTiming();
    void ContinueTiming();

    // --- In-level popups ---

    // Queues `popupView` under `sort` unless a popup already waits under that key (the new one is
    // then dropped), then shows the next popup. A popup under the key of the one showing is
    // accepted and follows it.
    void AddPopupView(LevelPopSort sort, LevelPopupView popupView);
    // When no popup is showing and one waits: the one with the lowest key leaves the queue, becomes
    // current and shows.
    void ShowNextPopupView();
    // Marks that no popup is showing.
    void ClearCurrentPopupAction();

    // --- Interstitial timer ---

    // The stored seconds of level play counted for a new player.
    static constexpr const char* kPlayerADGameTimeKey = "PlayerADGameTime";

    // ADInit, then, unless interstitials are removed, the per-frame UpdateAD.
    void ADStart();
    // Counting from 0 with the current cool-down: delayCount 0, isContinue set, maxTime
    // inter_cold, adTime 0.
    void ADInit();
    // Stops the per-frame UpdateAD.
    void ADClose();
    // isContinue cleared / set.
    void ADPause();
    void ADContinue();
    // adTime = 0 (after a reward claimed by watching an advertisement; the events mode's next level).
    void ResetADTime();
    // Seconds left before the next interstitial may show: maxTime - adTime, never below 0.
    float GetRemainTime() const;
    // The stored "PlayerADGameTime" (0 when never written); the setter writes at once.
    static int PlayerADGameTime();
    static void SetPlayerADGameTime(int seconds);
    // Per frame: while isContinue, gathers the frame time; once it exceeds one second, starts again
    // from 0 and runs one tick. Time gathered while paused is not counted.
    void UpdateAD();
    // One tick: a new player's seconds first; then adTime advances and, once the cool-down has
    // passed (never in a daily-events level), an offer or the interstitial notice is queued.
    void UpdateADTime();
    // The daily-events mode between two levels: when interstitials are not removed, at least
    // events_interstitial_cd seconds were counted and one is ready, queues the notice under AD
    // with `callback` run after it closes, and counts from 0; otherwise runs `callback` at once.
    void ShowEventsInterstitialAD(Action callback);

    // The field list of object trees: testCircle (a resources path), UseMagnifier and
    // TreasureWhiteBackground (references).
    static void BindFields(LevelManager& manager, engine::FieldVisitor& fields);
    // Registers the type with its field list; safe to call more than once.
    static void Register();

protected:
    void Awake() override;
    // Leaves the per-frame list (the interstitial timer).
    void OnDestroy() override;

private:
    enum class Operation { None, Load, Unload };
    struct Queued {
        Operation kind;
        // The level the operation is for.
        std::shared_ptr<MapLevelBase> level;
        // Starts it.
        std::function<void()> start;
    };

    // Runs the operation now when nothing runs, else queues it (at the front when `first`).
    void Enqueue(Queued operation, bool first = false);
    // Starts queued operations while none runs.
    void Pump();
    // The running operation is over.
    void EndOperation();
    // Starts the unload of `level`, which ends the running operation when it completes.
    void StartUnload(const std::shared_ptr<MapLevelBase>& level, Action onUnloaded);
    // Clears the current-level fields when `level` is current.
    void ClearCurrentIf(const MapLevelBase* level);
    // The completion of a load: completeAction, the pre-cache, the cloud effect.
    void LoadCompleted(const MapLevelBase& level, const Action& completeAction);
    // Pre-caches the files of the picture after the loaded one.
    void CacheNextLevel(const MapLevelBase& level);
    // Queues the interstitial notice under AD: its close counts the interstitial, runs the
    // continuation and then `after` (may be empty).
    void QueueInterstitialNotice(Action after);
    // Queues an offer under `sort`; its close runs the continuation.
    void QueueOffer(LevelPopSort sort, const char* viewType);

    // Reports a typed access that found no level of the mode.
    static void ReportMissing(const char* missingText);
    // Reports a typed access whose current level is of another mode.
    static void ReportMismatch(const char* mismatchText);
    // Reports a typed access to a mode that has no level class yet: a mismatch when there is a
    // current level, then the missing level.
    void ReportNoLevelOfMode(const char* mismatchText, const char* missingText) const;

    // Loads and unloads waiting for the running one.
    std::deque<Queued> queue_;
    // The running operation, and the level it is for.
    Operation running_ = Operation::None;
    std::shared_ptr<MapLevelBase> runningLevel_;
    // Whether Pump is on the stack (operations that end at once are then picked up by its loop).
    bool pumping_ = false;
    // Operations started so far (tells whether the one a failed start began is still running).
    std::uint64_t operationCount_ = 0;
};

}  // namespace ph::Map
