/*
 * Plays a simulated ad by counting frame time and reports its end through the caller's two
 * actions. OnShow clears the previous offer, SetData arms the new one, Update counts, and FinishAd
 * gives the reward and asks the view to close. SetData must follow OnShow, which would otherwise
 * wipe its actions.
 */
#include "services/ads/ADLoadingView.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "play/level/LevelManager.h"

namespace ph {

namespace {
// Whether simulated ads end as cancelled (tests).
bool cancelAds = false;
}  // namespace

ViewAttribute ADLoadingView::GetViewAttribute() {
    return ViewAttributeOf("ADLoadingView");
}

void ADLoadingView::SetCancelAdsForTests(bool cancel) { cancelAds = cancel; }

void ADLoadingView::OnShow(const ViewArgs& /*datas*/) {
    if (Map::LevelManager::InstanceExists()) Map::LevelManager::Instance()->ADPause();
    _isInit = false;
    _hasShowAD = false;
    _rewardRewardAction = nullptr;
    _cancelAction = nullptr;
    _category = EADVideoCategory::none;
    _adTime = 0;
    isRotating = true;
}

void ADLoadingView::SetData(EADVideoCategory category, Action rewardAction, Action cancelAction) {
    _category = category;
    _rewardRewardAction = std::move(rewardAction);
    _cancelAction = std::move(cancelAction);
    _isInit = true;
    _adTime = 0;
}

void ADLoadingView::Update() {
    const float dt = engine::Time::deltaTime();
    // The spinner turns even before SetData; a frame of 0.05 s takes 6 degrees off the angle.
    if (isRotating && _loadImage) _loadImage->SetLocalEulerZ(_loadImage->localEulerZ() - kSpinDegreesPerSecond * dt);
    if (!IsActived() || !IsPlaying()) return;
    _adTime += dt;
    if (_adTime >= kSimulatedAdSeconds) FinishAd();
}

void ADLoadingView::FinishAd() {
    // Set before the reward runs, so IsPlaying() is already false and Update cannot finish the
    // same ad twice.
    _hasShowAD = true;
    if (!cancelAds) {
        // The reward may close views (this one among them); it is taken out first so it runs once.
        Action reward = std::move(_rewardRewardAction);
        _rewardRewardAction = nullptr;
        if (reward) reward();
    }
    // The reward may already have closed the view.
    if (IsActived()) CloseSelf();
}

void ADLoadingView::OnClose() {
    isRotating = false;
    // Taken out before the call, so a nested OnClose finds nothing left to run.
    Action cancel = std::move(_cancelAction);
    _cancelAction = nullptr;
    if (cancel) cancel();
}

void ADLoadingView::BindFields(ADLoadingView& view, engine::FieldVisitor& fields) {
    fields.Ref("_loadImage", view._loadImage);
}

void ADLoadingView::Register() {
    engine::ComponentRegistry::Instance().Register<ADLoadingView>("ADLoadingView", &ADLoadingView::BindFields);
    ViewMgr::RegisterViewClass<ADLoadingView>();
}

}  // namespace ph
