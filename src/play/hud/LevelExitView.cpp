/*
 * Holds an events run still while the player decides whether to leave it. Showing the view pauses
 * the clock and the taps; the no path restarts both, and the yes path goes through an optional ad
 * to the teardown in YesCloseFunction. The values stored on show are what the final reports are
 * made from.
 */
#include "play/hud/LevelExitView.h"

#include <any>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/CoroutineTools.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/startup/GameManager.h"
#include "play/hud/LevelViewBase.h"
#include "play/input/GameTouchManager.h"
#include "play/level/LevelManager.h"
#include "play/level/LevelStatisticsData.h"
#include "screens/home/BackgroundView.h"
#include "services/ads/ADService.h"
#include "services/analytics/Analytics.h"

namespace ph {
namespace {

// An argument of the type asked for, else `fallback`.
template <typename T>
T Arg(const ViewArgs& datas, std::size_t i, T fallback) {
    if (i >= datas.size()) return fallback;
    // The cast needs the exact stored type: an int passed where a float is expected gives the
    // fallback, not a converted value.
    if (const T* value = std::any_cast<T>(&datas[i])) return *value;
    return fallback;
}

}  // namespace

ViewAttribute LevelExitView::GetViewAttribute() {
    return ViewAttributeOf("LevelExitView");
}

void LevelExitView::OnInitView() {
    // The listeners hold a reference they test on each click, not a bare pointer.
    engine::Ref<LevelExitView> self(this);
    if (yes)
        yes->onClick.AddListener([self] {
            if (self) self->OnClickYesButton();
        });
    if (no)
        no->onClick.AddListener([self] {
            if (self) self->OnClickNoButton();
        });
}

void LevelExitView::OnShow(const ViewArgs& datas) {
    if (Map::LevelManager* levels = Map::LevelManager::Instance()) levels->PauseTiming();
    if (GameTouchManager* touch = GameTouchManager::Instance()) touch->StopTouch();
    if (_txtContent) {
        _txtContent->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
        _txtContent->text = ILUtil::PrepareForDisplay(ILUtil::TranslateLogical("exit_run_text"));
    }
    // Without arguments the values of an earlier show stay in force; Arg likewise keeps the old
    // value for an argument that is absent or of another type.
    if (datas.empty()) return;
    lastLevelPassTime = Arg<float>(datas, 0, lastLevelPassTime);
    sceneId = Arg<std::string>(datas, 1, sceneId);
    levelIndex = Arg<int>(datas, 2, levelIndex);
}

void LevelExitView::OnClickNoButton() {
    if (GameTouchManager* touch = GameTouchManager::Instance()) touch->StartTouch();
    if (Map::LevelManager* levels = Map::LevelManager::Instance()) levels->ContinueTiming();
    CloseSelf();
}

void LevelExitView::OnClickYesButton() {
    engine::Ref<LevelExitView> self(this);
    auto leave = [self] {
        if (self) self->YesCloseFunction();
    };
    // False means no ad took the callback, so the leave runs here; otherwise it is left to the ad.
    if (!ADService::Instance().TryShowInterstitialViewAD(leave)) leave();
}

void LevelExitView::YesCloseFunction() {
    if (GameManager::InstanceExists()) {
        if (LevelViewBase* hud = GameManager::Instance()->LevelViewBase.get()) hud->CloseSelf();
    }
    CloseSelf();
    Map::LevelManager* levels = Map::LevelManager::Instance();
    if (levels != nullptr) levels->UnLoadCurrentLevel({});
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<BackgroundView>(ViewArgs{true, 2});
    // Read once so both reports use the same clock value. With the clock at 95 s and the last pass
    // at 60 s, the level's own share is 35 s.
    const float mapTime = Map::LevelStatisticsData::mapTime;
    Analytics::DailyEventsEnd(sceneId, levelIndex, false, mapTime - lastLevelPassTime);
    Analytics::LevelEndEvents(sceneId, levels != nullptr ? levels->eventsAnalyticsData.passedCount : 0, false, mapTime);
    // The clock's update is identified by its object and method, so there is nothing to remove
    // without a manager.
    if (levels != nullptr)
        CoroutineTools::Instance()->RemoveUpdateFunction({levels, &Map::LevelManager::UpdateLevelTime});
}

void LevelExitView::BindFields(LevelExitView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("yes", view.yes);
    fields.Ref("no", view.no);
    fields.Ref("_txtContent", view._txtContent);
}

void LevelExitView::Register() {
    engine::ComponentRegistry::Instance().Register<LevelExitView>("LevelExitView", &LevelExitView::BindFields);
    ViewMgr::RegisterViewClass<LevelExitView>();
}

}  // namespace ph
