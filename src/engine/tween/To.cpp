#include "engine/tween/To.h"

#include <algorithm>

namespace engine::tween {

Tween ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
              const Object* target) {
    return To(std::move(getter), std::move(setter), end, duration).SetTarget(target);
}

Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration,
           const Object* target) {
    auto readAlpha = [getter] { return getter().a; };
    auto writeAlpha = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return To(std::move(readAlpha), std::move(writeAlpha), alpha, duration).SetTarget(target);
}

Tween Fill(std::function<float()> getter, std::function<void(float)> setter, float amount, float duration,
           const Object* target) {
    return To(std::move(getter), std::move(setter), std::clamp(amount, 0.0f, 1.0f), duration)
        .SetTarget(target);
}

Tween Count(std::function<int()> getter, std::function<void(int)> setter, int end, float duration,
            const Object* target) {
    return To(std::move(getter), std::move(setter), end, duration).SetTarget(target);
}

}  // namespace engine::tween
