/*
 * Runs a view through opening and closing, with _isActived and _playAniamtion as the state that
 * guards both. Show calls OnShow, plays the animation chosen by ViewShow and ends in FinishShow;
 * Close calls OnClose, plays the one chosen by ViewClose and ends in FinishClose, which runs the
 * close action and hands the view to the manager. InitView must come before the first Show,
 * because the animations start from or return to the position it records. Both directions share
 * _viewSequence, so an old sequence is killed before a new one is made.
 */
#include "framework/views/ViewBase.h"

#include "engine/objects/Runtime.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/EngineExtensions.h"
#include "framework/views/ViewMgr.h"
#include "services/analytics/Analytics.h"

namespace ph {
namespace {

using engine::Ease;
using engine::Vector2;
using engine::Vector3;

// An anchored-position tween of one axis of a rectangle.
engine::Tween AnchorY(engine::RectTransform* rect, float endY, float duration) {
    // The tween can outlive the rectangle, so each step tests the Ref: the getter then yields 0
    // and the setter does nothing.
    engine::Ref<engine::RectTransform> ref(rect);
    return engine::tween::To([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                             [ref](float y) {
                                 if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
                             },
                             endY, duration)
        .SetTarget(rect);
}

// Each step reads the current y and writes it back, so only x is driven.
engine::Tween AnchorX(engine::RectTransform* rect, float endX, float duration) {
    engine::Ref<engine::RectTransform> ref(rect);
    return engine::tween::To([ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
                             [ref](float x) {
                                 if (ref) ref->SetAnchoredPosition({x, ref->anchoredPosition().y});
                             },
                             endX, duration)
        .SetTarget(rect);
}

}  // namespace

// Found or added on first use and then cached, so a template need not carry a CanvasGroup.
engine::CanvasGroup* ViewBase::ViewCanvasGroup() {
    if (!_viewCanvasGroup) _viewCanvasGroup = EngineExtensions::GetOrAddComponent<engine::CanvasGroup>(gameObject());
    return _viewCanvasGroup.get();
}

engine::RectTransform* ViewBase::AnimTarget() const {
    if (RectAnimPanel) return RectAnimPanel.get();
    // Before InitView _rect is unset and the transform is cast on the spot; the result is null
    // when the transform is not a RectTransform.
    return _rect ? _rect.get() : dynamic_cast<engine::RectTransform*>(transform());
}

void ViewBase::InitView() {
    _rect = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* target = AnimTarget();
    // Taken before any animation moves the panel. Show and Close calculate from this value and not
    // from the current position, so repeated openings do not drift.
    _viewInitAnchorPos = target ? target->anchoredPosition() : Vector2{};
    OnInitView();
}

void ViewBase::SetViewClickable(bool isClickable) { ViewCanvasGroup()->blocksRaycasts = isClickable; }

void ViewBase::SetViewClickActive(bool active) {
    engine::CanvasGroup* g = ViewCanvasGroup();
    g->interactable = active;
    g->blocksRaycasts = active;
}

void ViewBase::KillSequence() {
    _viewSequence.Kill(false);
    _viewSequence = engine::Sequence();
}

// Input and the flag come back together: from here on Close is accepted.
void ViewBase::FinishShow() {
    SetViewClickActive(true);
    _playAniamtion = false;
}

void ViewBase::Show(const ViewArgs& datas) {
    // A call while the view is open or animating is dropped, not queued: OnShow does not run and
    // the new values are ignored.
    if (_playAniamtion || _isActived) return;
    // Set before OnShow, so a subclass already sees IsActived() as true there.
    _isActived = true;
    transform()->SetAsLastSibling();
    OnShow(datas);

    KillSequence();
    _playAniamtion = true;
    engine::RectTransform* target = AnimTarget();
    engine::CanvasGroup* group = ViewCanvasGroup();
    const Vector2 p0 = _viewInitAnchorPos;
    const float t = _viewAnimTime;
    auto start = [&](float alpha) { EngineExtensions::SetData(group, alpha, false, true); };
    engine::Ref<ViewBase> self(this);
    auto done = [self] {
        if (self) self->FinishShow();
    };

    switch (ViewShow()) {
        case EViewShow::None:
            EngineExtensions::SetData(group, 1, true, true);
            _playAniamtion = false;
            // Returns before the shared completion line, as there is no sequence to complete; the
            // state FinishShow would set is set here directly.
            return;
        case EViewShow::Fade:
            start(0);
            engine::TweenManager::Kill(group);
            _viewSequence = engine::Sequence::Create();
            _viewSequence.Append(engine::tween::Fade(group, 1, t).SetEase(Ease::InQuad));
            break;
        // With t = 0.3 the steps take 0.3, 0.15 and 0.15, 0.6 seconds in all: the panel grows from
        // nothing, overshoots tall, then wide, and settles at 1.
        case EViewShow::Scale:
            start(1);
            if (target) target->SetLocalScale({0, 0, 0});
            _viewSequence = engine::Sequence::Create();
            _viewSequence.Append(engine::tween::Scale(target, Vector3{0.9f, 1.1f, 1}, t))
                .Append(engine::tween::Scale(target, Vector3{1.1f, 0.9f, 1}, t / 2))
                .Append(engine::tween::Scale(target, Vector3{1, 1, 1}, t / 2))
                .SetEase(Ease::InOutSine);
            break;
        case EViewShow::MoveFade:
            start(0);
            // For a rest position of y = 0 the panel starts at -300 and reaches 0 while the fade,
            // joined to the move, runs beside it.
            if (target) target->SetAnchoredPosition({p0.x, p0.y - 300});
            _viewSequence = engine::Sequence::Create();
            _viewSequence.Append(AnchorY(target, p0.y, t)).Join(engine::tween::Fade(group, 1, t));
            break;
        case EViewShow::DownMove: {
            start(1);
            // Starts one panel height below the rest position: a height of 800 at y = 0 gives a
            // start at -800.
            const float h = target ? target->rect().height : 0;
            if (target) target->SetAnchoredPosition({p0.x, p0.y - h});
            _viewSequence = engine::Sequence::Create();
            _viewSequence.Append(AnchorY(target, p0.y, t));
            break;
        }
        case EViewShow::Shake:
            start(1);
            if (target) target->SetLocalScale({0.95f, 0.95f, 0.95f});
            _viewSequence = engine::Sequence::Create();
            // These durations are fixed and do not follow _viewAnimTime; together they last 0.8
            // seconds.
            _viewSequence.Append(engine::tween::Scale(target, 1.0f, 0.3f))
                .Append(engine::tween::Scale(target, 0.95f, 0.3f))
                .Append(engine::tween::Scale(target, 1.0f, 0.2f))
                .SetEase(Ease::InOutSine);
            break;
        case EViewShow::RTL: {
            start(1);
            if (target) target->SetAnchoredPosition({p0.x + 360, p0.y});
            engine::Tween move = AnchorX(target, p0.x, t);
            // InstanceExists is asked first, so Instance is called only when a manager is already
            // there. Without one the move keeps its default easing.
            if (MusicManager* music = MusicManager::InstanceExists() ? MusicManager::Instance() : nullptr) {
                move.SetEase(music->RTLCurve);
            }
            _viewSequence = engine::Sequence::Create();
            _viewSequence.Append(move);
            break;
        }
    }
    // Each animated case leaves a sequence in _viewSequence and comes here; a new case must do the
    // same, or FinishShow never runs and Close stays refused.
    _viewSequence.SetTarget(this).OnComplete(done);
}

void ViewBase::FinishClose() {
    EngineExtensions::SetData(ViewCanvasGroup(), 0, false, false);
    // Both flags are cleared before the close action, so the action finds the view already closed.
    _playAniamtion = false;
    _isActived = false;
    // The close action runs once, before the view is removed or destroyed.
    std::function<void()> action = std::move(_viewCloseAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly;
    // HasCloseAction is then false.
    _viewCloseAction = nullptr;
    engine::Ref<ViewBase> self(this);
    if (action) action();
    // The action may have destroyed this view, hence the test of self before the manager is
    // called. DontDestroy() is passed along as the view's wish to be kept.
    if (self && ViewMgr::Instance() != nullptr) ViewMgr::Instance()->RemoveView(self.get(), DontDestroy());
}

void ViewBase::Close() {
    // A close asked for during the opening animation is dropped, not delayed; the caller has to
    // ask again. A second close during the closing animation is ignored too, so OnClose runs once
    // per closing.
    if (_playAniamtion || !_isActived) return;
    OnClose();
    KillSequence();
    _playAniamtion = true;
    engine::CanvasGroup* group = ViewCanvasGroup();
    EngineExtensions::SetData(group, 1, false, false);
    engine::RectTransform* target = AnimTarget();
    const Vector2 p0 = _viewInitAnchorPos;
    const float t = _viewAnimTime;
    engine::Ref<ViewBase> self(this);
    engine::Ref<engine::RectTransform> targetRef(target);

    switch (ViewClose()) {
        case EViewClose::None:
            // Finishes synchronously: the close action has run by the time Close returns.
            FinishClose();
            return;
        case EViewClose::Fade:
            engine::TweenManager::Kill(group);
            _viewSequence = engine::Sequence::Create();
            _viewSequence.Append(engine::tween::Fade(group, 0, t).SetEase(Ease::OutQuad));
            _viewSequence.OnComplete([self] {
                if (self) self->FinishClose();
            });
            break;
        case EViewClose::Scale:
            if (target) target->SetLocalScale({1, 1, 1});
            _viewSequence = engine::Sequence::Create();
            _viewSequence.Append(engine::tween::Scale(target, Vector3{1.1f, 0.9f, 1}, t / 2))
                .Append(engine::tween::Scale(target, Vector3{0.9f, 1.1f, 1}, t / 2))
                .Append(engine::tween::Scale(target, Vector3{0, 0, 0}, t))
                .SetEase(Ease::InOutSine)
                .OnComplete([self, targetRef] {
                    // The scale is put back because a kept view may open next with an animation
                    // that does not set it, and would otherwise stay at 0.
                    if (targetRef) targetRef->SetLocalScale({1, 1, 1});
                    if (self) self->FinishClose();
                });
            break;
        case EViewClose::MoveFade:
            _viewSequence = engine::Sequence::Create();
            // Leaves upwards, from y = 0 to 300, whereas the MoveFade opening comes from below.
            _viewSequence.Append(AnchorY(target, p0.y + 300, t))
                .Join(engine::tween::Fade(group, 0, t))
                .OnComplete([self, targetRef, p0] {
                    // Restores the rest position for the next showing, as an opening such as Fade
                    // does not place the panel itself.
                    if (targetRef) targetRef->SetAnchoredPosition(p0);
                    if (self) self->FinishClose();
                });
            break;
        case EViewClose::DownMove: {
            const float h = target ? target->rect().height : 0;
            _viewSequence = engine::Sequence::Create();
            _viewSequence.Append(AnchorY(target, p0.y - h, t)).OnComplete([self, targetRef, p0] {
                if (targetRef) targetRef->SetAnchoredPosition(p0);
                if (self) self->FinishClose();
            });
            break;
        }
    }
    _viewSequence.SetTarget(this);
}

void ViewBase::SetCurrentScreen() { Analytics::SetCurrentScreen(ViewName(), ClassName()); }

void ViewBase::DestroySelf() { engine::Destroy(gameObject()); }

// Stops a running animation from working on a view that is being destroyed.
void ViewBase::OnDestroy() { KillSequence(); }

}  // namespace ph
