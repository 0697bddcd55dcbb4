#pragma once
// Tweens of any value through a getter and a setter, and the shortcuts built on them. Each starts
// in the next Tweens phase; the value types are those of TweenValue.h (float, int, Vector2,
// Vector3, Color). The shortcuts that take a target tie the tween to it (see SetTarget).

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine::tween {

// The value type a getter returns.
template <typename Getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

// From the getter's value at the start to `end` in `duration` seconds:
//   tween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f);
// `end` takes the getter's type, so To(getInt, setInt, 3, 1) counts whole numbers.
template <typename Getter, typename Setter>
requires Tweenable<ValueOf<Getter>> && std::is_invocable_v<Setter&, ValueOf<Getter>> Tween
To(Getter getter, Setter setter, std::type_identity_t<ValueOf<Getter>> end, float duration) {
    using T = ValueOf<Getter>;
    auto core = std::make_shared<ValueTweenCore<T>>(std::function<T()>(std::move(getter)),
                                                    std::function<void(T)>(std::move(setter)), end, duration);
    TweenManager::Add(core);
    return Tween(std::move(core));
}

// A colour to `end`.
Tween ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
              const Object* target);
// The alpha of a colour to `alpha`; red, green and blue are left as the setter finds them.
Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration,
           const Object* target);
// A fill amount to `amount` (clamped to 0..1).
Tween Fill(std::function<float()> getter, std::function<void(float)> setter, float amount, float duration,
           const Object* target);
// A whole number counting to `end` (shown numbers that count up or down).
Tween Count(std::function<int()> getter, std::function<void(int)> setter, int end, float duration,
            const Object* target);

}  // namespace engine::tween
