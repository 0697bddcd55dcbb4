#pragma once
// Base of every screen and popup: its declarations for the view manager, its show and close
// animations on its panel and group settings, and the hand-back to the manager once it has closed.
//
// A view class declares, besides the abstract members below, a static
// `static ViewAttribute GetViewAttribute()` and registers in the view list (ViewRegistry.cpp).

#include <functional>
#include <optional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/views/ViewTypes.h"

namespace ph {

class IView {
public:
    virtual ~IView() = default;
    virtual std::string ClassName() const = 0;
    virtual std::string ViewName() const = 0;
    virtual EViewLayer ViewLayer() const = 0;
    virtual EViewShow ViewShow() const = 0;
    virtual EViewClose ViewClose() const = 0;
    virtual bool DontDestroy() const = 0;
    virtual void InitView() = 0;
    virtual void Show(const ViewArgs& datas) = 0;
    virtual void Close() = 0;
};

class ViewBase : public engine::Component, public IView {
public:
    // IView, implemented once here.
    void InitView() final;
    void Show(const ViewArgs& datas) final;
    void Close() final;

    bool DontDestroy() const override { return true; }

    void CloseSelf() { Close(); }
    // Called by the view manager on the back key; closes the view by default.
    virtual void Back() { CloseSelf(); }
    // Reports this view as the current analytics screen (the home screen reports its tab).
    virtual void SetCurrentScreen();
    // The width its tab pages take; only the home screen has one.
    virtual std::optional<float> ScreenViewWidth() const { return std::nullopt; }

    void SetCloseAction(std::function<void()> closeAction) { _viewCloseAction = std::move(closeAction); }
    bool HasCloseAction() const { return static_cast<bool>(_viewCloseAction); }
    // The close action of the current opening (empty when none); a view that hands its opener over
    // to another view passes it on.
    const std::function<void()>& CloseAction() const { return _viewCloseAction; }
    void SetViewClickable(bool isClickable);
    void SetViewClickActive(bool active);
    bool IsActived() const { return _isActived; }
    bool IsPlayingAnimation() const { return _playAniamtion; }
    engine::CanvasGroup* ViewCanvasGroup();
    // Destroys the view's object without touching the manager's registries.
    void DestroySelf();

    static constexpr float kViewAnimTime = 0.3f;

    // The panel that moves and scales (from the template); the view's own rectangle when unset.
    engine::Ref<engine::RectTransform> RectAnimPanel;

protected:
    virtual void OnInitView() {}
    virtual void OnShow(const ViewArgs& /*datas*/) {}
    virtual void OnClose() {}
    void OnDestroy() override;

private:
    engine::RectTransform* AnimTarget() const;
    void FinishShow();
    void FinishClose();
    void KillSequence();

    float _viewAnimTime = kViewAnimTime;
    std::function<void()> _viewCloseAction;
    engine::Ref<engine::CanvasGroup> _viewCanvasGroup;
    engine::Vector2 _viewInitAnchorPos;
    engine::Sequence _viewSequence;
    engine::Tween _viewFade;
    bool _isActived = false;
    engine::Ref<engine::RectTransform> _rect;
    bool _playAniamtion = false;
};

}  // namespace ph
