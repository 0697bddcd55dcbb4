#include "engine/tween/EaseFunction.h"

#include <algorithm>

namespace engine {

double EaseFunction::operator()(double t) const {
    if (!curve_) return EaseValue(ease_, t);
    const double clamped = std::clamp(t, 0.0, 1.0);
    const float from = curve_->startTime();
    const float to = curve_->endTime();
    return curve_->Evaluate(static_cast<float>(from + (to - from) * clamped));
}

}  // namespace engine
