#include "engine/tween/RendererTweens.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/To.h"

namespace engine::tween {
namespace {

template <typename R>
Tween MaterialFloatOf(R* owner, std::string name, float end, float duration) {
    auto read = [owner, name] { return owner->material.GetFloat(name); };
    auto write = [owner, name](float v) { owner->material.SetFloat(name, v); };
    return To(std::move(read), std::move(write), end, duration).SetTarget(owner);
}

}  // namespace

Tween MaterialFloat(ParticleSystem* system, std::string name, float end, float duration) {
    return MaterialFloatOf(system, std::move(name), end, duration);
}

Tween MaterialFloat(SpriteRenderer* renderer, std::string name, float end, float duration) {
    return MaterialFloatOf(renderer, std::move(name), end, duration);
}

Tween ColorTo(SpriteRenderer* renderer, Color end, float duration) {
    return ColorTo([renderer] { return renderer->color; }, [renderer](Color c) { renderer->color = c; }, end,
                   duration, renderer);
}

}  // namespace engine::tween
