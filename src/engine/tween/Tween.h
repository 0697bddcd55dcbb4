#pragma once
// The handle of a tween (made by tween::To and the shortcuts in engine::tween), or of a sequence
// seen as a tween.

#include <memory>

#include "engine/tween/TweenOptions.h"

namespace engine {

class Tween : public TweenOptions<Tween> {
public:
    // An empty handle.
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}
};

}  // namespace engine
