#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}}, CurveInterpolation::Linear);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}, CurveInterpolation::Smooth);
}

void AnimationCurve::AddKey(Keyframe key) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, EarlierThan), key);
}

float AnimationCurve::startTime() const {
    return keys_.empty() ? 0 : keys_.front().time;
}
float AnimationCurve::endTime() const {
    return keys_.empty() ? 0 : keys_.back().time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; the one before it starts the piece.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0, 0, 0}, EarlierThan);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    if (span <= 0) return k1.value;
    const float s = (time - k0.time) / span;
    if (interpolation_ == CurveInterpolation::Linear) return k0.value + (k1.value - k0.value) * s;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace engine
