#pragma once
// The chainable options of a tween handle; each returns the handle itself:
//   tween::Move(t, {1, 2}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
// Set them before the tween starts (it starts in the first tween phase after it was made), and
// the timing ones (delay, loops) before it is added to a sequence.

#include <functional>
#include <utility>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

template <typename Self>
class TweenOptions : public TweenHandle {
public:
    // A named ease (the default is kDefaultEase; kDefaultSequenceEase for sequences).
    Self& SetEase(Ease ease) {
        return Set([&](TweenCore& c) { c.SetEase(EaseFunction(ease)); });
    }
    // An authored ease: progress 0..1 maps onto the curve's time span.
    Self& SetEase(AnimationCurve curve) {
        return Set([&](TweenCore& c) { c.SetEase(EaseFunction(std::move(curve))); });
    }
    // Seconds before the tween starts (and reads its start values).
    Self& SetDelay(float seconds) {
        return Set([&](TweenCore& c) { c.SetDelay(seconds); });
    }
    // `loops` -1: endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](TweenCore& c) { c.SetLoops(loops, type); });
    }
    // With true the tween runs on unscaled time (Time::unscaledDeltaTime), unaffected by timeScale.
    Self& SetUpdate(bool ignoreTimeScale) {
        return Set([&](TweenCore& c) { c.SetIgnoreTimeScale(ignoreTimeScale); });
    }
    // The end value is an amount to add to the start value.
    Self& SetRelative(bool relative = true) {
        return Set([&](TweenCore& c) { c.SetRelative(relative); });
    }
    // Ties the tween to an engine object: when the object is destroyed the tween is killed without
    // any callback and its setter is never called again. The shortcuts set it themselves.
    Self& SetTarget(const Object* target) {
        return Set([&](TweenCore& c) { c.SetTarget(target); });
    }

    // When the delay is over and the start values have been read.
    Self& OnStart(std::function<void()> fn) { return On(TweenEvent::Start, std::move(fn)); }
    // After each update has set the value.
    Self& OnUpdate(std::function<void()> fn) { return On(TweenEvent::Update, std::move(fn)); }
    // At the end of each loop.
    Self& OnStepComplete(std::function<void()> fn) { return On(TweenEvent::StepComplete, std::move(fn)); }
    // At the end of the last loop (or when killed with completion).
    Self& OnComplete(std::function<void()> fn) { return On(TweenEvent::Complete, std::move(fn)); }
    // When killed: after completing, by Kill, or by the TweenManager (not when its target died).
    Self& OnKill(std::function<void()> fn) { return On(TweenEvent::Kill, std::move(fn)); }

protected:
    using TweenHandle::TweenHandle;

private:
    template <typename F>
    Self& Set(F&& apply) {
        if (core_) apply(*core_);
        return static_cast<Self&>(*this);
    }
    Self& On(TweenEvent event, std::function<void()> fn) {
        return Set([&](TweenCore& c) { c.SetCallback(event, std::move(fn)); });
    }
};

}  // namespace engine
