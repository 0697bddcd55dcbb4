#pragma once
// What a tween eases by: a named ease, or an authored curve.

#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class EaseFunction {
public:
    explicit EaseFunction(Ease ease = kDefaultEase) : ease_(ease) {}
    // The curve's time span stands for progress 0..1.
    explicit EaseFunction(AnimationCurve curve)
        : curve_(std::make_shared<const AnimationCurve>(std::move(curve))) {}

    // The eased progress at `t` (0..1).
    double operator()(double t) const;
    // Linear without a curve: progress passes through unchanged.
    bool isLinear() const { return !curve_ && ease_ == Ease::Linear; }
    Ease ease() const { return ease_; }
    // Null for a named ease.
    const AnimationCurve* curve() const { return curve_.get(); }

private:
    Ease ease_ = kDefaultEase;
    std::shared_ptr<const AnimationCurve> curve_;
};

}  // namespace engine
