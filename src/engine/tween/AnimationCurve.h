#pragma once
// A curve of values over time given by keyframes: straight lines between them, or smooth cubic
// (Hermite) pieces shaped by each key's tangents. Serves as an authored ease: a tween with a curve
// maps its progress 0..1 onto the curve's time span and takes the value there.

#include <span>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per unit of time) arriving at and leaving the key; used by smooth curves.
    float inTangent = 0;
    float outTangent = 0;
};

// The JSON of a key in templates and scenes: {"time", "value", "inTangent", "outTangent"}.
inline void to_json(nlohmann::json& j, const Keyframe& k) {
    j = nlohmann::json{{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}};
}
inline void from_json(const nlohmann::json& j, Keyframe& k) {
    k.time = j.value("time", 0.0f);
    k.value = j.value("value", 0.0f);
    k.inTangent = j.value("inTangent", 0.0f);
    k.outTangent = j.value("outTangent", 0.0f);
}

enum class CurveInterpolation { Linear, Smooth };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept in time order.
    explicit AnimationCurve(std::vector<Keyframe> keys,
                            CurveInterpolation interpolation = CurveInterpolation::Smooth);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A smooth S from (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // The value at `time`; before the first key its value, after the last key its value; 0 with no keys.
    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    std::span<const Keyframe> keys() const { return keys_; }
    CurveInterpolation interpolation() const { return interpolation_; }
    // Time of the first and the last key (0 with no keys).
    float startTime() const;
    float endTime() const;

private:
    std::vector<Keyframe> keys_;
    CurveInterpolation interpolation_ = CurveInterpolation::Smooth;
};

}  // namespace engine
