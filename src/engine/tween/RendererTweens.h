#pragma once
// Tween shortcuts for renderers: a named float of a sprite or particle renderer's material (its
// "_A" opacity, say) and a sprite renderer's colour. Each is tied to its renderer (killed
// silently when it is destroyed) and reads its start when it starts; a material float the
// material lacks starts from 0.

#include <string>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace engine::tween {

Tween MaterialFloat(ParticleSystem* system, std::string name, float end, float duration);
Tween MaterialFloat(SpriteRenderer* renderer, std::string name, float end, float duration);
Tween ColorTo(SpriteRenderer* renderer, Color end, float duration);

}  // namespace engine::tween
