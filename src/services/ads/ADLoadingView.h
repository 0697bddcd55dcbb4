#pragma once
// The view between a reward offer and the rewarded ad: a spinner over a dimmed screen while the ad
// plays, then the caller's reward. Placeholder until the advertisement service exists: there is no
// ad network behind it, so SetData starts a simulated ad of one second (frame time) that ends with
// the reward, after which the view closes; a test can make the simulated ad end as cancelled
// instead (no reward, the view closes). The real view, with its readiness polling, its Cancel
// button and its interstitial fall-back, replaces this class behind the same names.
//
//     views->ShowView<ADLoadingView>(std::function<void(ADLoadingView*)>([](ADLoadingView* ad) {
//         ad->SetData(EADVideoCategory::out_lives, [] { /* reward */ }, nullptr);
//     }));
//
// Shown on the tip layer, no animations; the back key does nothing. Showing it pauses the level's
// interstitial timer (the reward action or the view under it resumes it). The cancel action runs
// whenever the view closes, after a reward too. The view manager owns the instance; the template
// "Views/ADLoadingView" owns its children.

#include <functional>
#include <string>

#include "engine/ui/RectTransform.h"
#include "framework/views/ViewBase.h"
#include "services/ads/EADVideoCategory.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ADLoadingView : public ViewBase {
public:
    using Action = std::function<void()>;

    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "ADLoadingView"; }
    std::string ViewName() const override { return "ad_loading"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    bool DontDestroy() const override { return false; }
    // The back key cannot close the view.
    void Back() override {}

    // How long the simulated ad plays, seconds of frame time.
    static constexpr float kSimulatedAdSeconds = 1.0f;
    // The spinner's turn, degrees per second.
    static constexpr float kSpinDegreesPerSecond = 120.0f;

    // The placement, the reward (run when the ad has been watched) and the action run when the view
    // closes (may be empty); starts the simulated ad. Called right after the view is shown.
    void SetData(EADVideoCategory category, Action rewardAction, Action cancelAction);

    EADVideoCategory Category() const { return _category; }
    // Whether SetData has run since the last show, and whether the simulated ad is playing.
    bool IsInit() const { return _isInit; }
    bool IsPlaying() const { return _isInit && !_hasShowAD; }

    // While set, every simulated ad ends as cancelled: no reward, the view closes.
    static void SetCancelAdsForTests(bool cancel);

    // Set in the template: the spinner image.
    engine::Ref<engine::RectTransform> _loadImage;

    // The field list of object trees: _loadImage.
    static void BindFields(ADLoadingView& view, engine::FieldVisitor& fields);
    // Registers the component type "ADLoadingView" and the view class; safe to call again.
    static void Register();

protected:
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;
    void Update() override;

private:
    // The simulated ad has played to its end: the reward (unless cancelled), then the view closes.
    void FinishAd();

    // The caller's reward.
    Action _rewardRewardAction;
    // The caller's action run when the view closes.
    Action _cancelAction;
    // The placement of the current offer.
    EADVideoCategory _category = EADVideoCategory::none;
    // SetData has run since the last show.
    bool _isInit = false;
    // The ad of this offer has ended (watched or cancelled).
    bool _hasShowAD = false;
    // The spinner turns.
    bool isRotating = false;
    // Frame time the simulated ad has played.
    float _adTime = 0;
};

}  // namespace ph
