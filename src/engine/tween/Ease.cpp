#include "engine/tween/Ease.h"

#include <array>
#include <utility>

#include <tweeny/easing.h>

namespace engine {
namespace {

using tweeny::easing;

template <typename E>
double Run(const E& e, double t) {
    return e.run(static_cast<float>(t), 0.0f, 1.0f);
}

constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

double EaseValue(Ease ease, double t) {
    // The end points are exact whatever the formula (tweeny's Expo stops a little short of them).
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Run(easing::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(easing::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(easing::sinusoidalInOut, t);
        case Ease::InQuad:
            return Run(easing::quadraticIn, t);
        case Ease::OutQuad:
            return Run(easing::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(easing::quadraticInOut, t);
        case Ease::InCubic:
            return Run(easing::cubicIn, t);
        case Ease::OutCubic:
            return Run(easing::cubicOut, t);
        case Ease::InOutCubic:
            return Run(easing::cubicInOut, t);
        case Ease::InQuart:
            return Run(easing::quarticIn, t);
        case Ease::OutQuart:
            return Run(easing::quarticOut, t);
        case Ease::InOutQuart:
            return Run(easing::quarticInOut, t);
        case Ease::InQuint:
            return Run(easing::quinticIn, t);
        case Ease::OutQuint:
            return Run(easing::quinticOut, t);
        case Ease::InOutQuint:
            return Run(easing::quinticInOut, t);
        case Ease::InExpo:
            return Run(easing::exponentialIn, t);
        case Ease::OutExpo:
            return Run(easing::exponentialOut, t);
        case Ease::InOutExpo:
            return Run(easing::exponentialInOut, t);
        case Ease::InCirc:
            return Run(easing::circularIn, t);
        case Ease::OutCirc:
            return Run(easing::circularOut, t);
        case Ease::InOutCirc:
            return Run(easing::circularInOut, t);
        case Ease::InElastic:
            return Run(easing::elasticIn, t);
        case Ease::OutElastic:
            return Run(easing::elasticOut, t);
        case Ease::InOutElastic:
            return Run(easing::elasticInOut, t);
        case Ease::InBack:
            return Run(easing::backIn, t);
        case Ease::OutBack:
            return Run(easing::backOut, t);
        case Ease::InOutBack:
            return Run(easing::backInOut, t);
        case Ease::InBounce:
            return Run(easing::bounceIn, t);
        case Ease::OutBounce:
            return Run(easing::bounceOut, t);
        case Ease::InOutBounce:
            return Run(easing::bounceInOut, t);
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : kNames) {
        if (value == ease) return name;
    }
    return "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace engine
