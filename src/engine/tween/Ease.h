#pragma once
// The named easing curves of tweens, and the ease a tween has when none is set.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that was given none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The ease of a sequence that was given none: its children keep the timing they were placed at.
inline constexpr Ease kDefaultSequenceEase = Ease::Linear;

// The eased progress at `t` (0..1, clamped): exactly 0 at 0 and exactly 1 at 1; Back and Elastic
// leave 0..1 in between.
double EaseValue(Ease ease, double t);

// "OutQuad" and back; nullopt for a name that is not an ease.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
