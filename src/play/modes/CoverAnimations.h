#pragma once
// The disappearance of the covers over a find-it picture's closed areas. AnimationVanish sits on
// a cloud cover: after 0.5 s its sprites fade from an alpha of 1.5 to 0 in bgFailTime, each
// particle renderer's material "_A" fades from 1 to 0 in otherFailTime after startFailTime plus
// 0.25 to 0.6 s, and the cover is destroyed bgFailTime + 0.3 s after the fade began. WaveAnimation
// sits in a wave cover: after 0.5 s its particles' "_A" fade in otherFailTime after startFailTime
// plus 0.3 to 1 s, its sprite fades to clear white in 0.5 s, and the cover is destroyed 1.2 s after
// Unlock. The random delays come from engine::Random.
//
// Both belong to their cover object; the tweens are tied to their renderers, so a cover removed
// early (the level unloads) takes its fades with it. Main thread only.

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class FieldVisitor;
}

namespace ph::Map {

class AnimationVanish : public engine::Component {
public:
    static void Register();
    static void BindFields(AnimationVanish& vanish, engine::FieldVisitor& fields);

    // Fade time of the cover's sprites, seconds.
    float bgFailTime = 0.7f;
    // Base delay of the particle fades, seconds.
    float startFailTime = 0;
    // Fade time of each particle renderer, seconds.
    float otherFailTime = 0.8f;

    // Starts the disappearance (once; a second call does nothing).
    void Fail();

private:
    // The particle and sprite renderers of the cover and its children, collected by Fail.
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystem;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderer;
    // The alpha the sprites are drawn with during the fade.
    float alpha_ = 1.5f;
    // Fail has run.
    bool started_ = false;
};

class WaveAnimation : public engine::Component {
public:
    static void Register();
    static void BindFields(WaveAnimation& wave, engine::FieldVisitor& fields);

    // The wave sprite.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Base delay and fade time of the particle renderers, seconds.
    float startFailTime = 0.2f;
    float otherFailTime = 1;

    // Starts the disappearance (once; a second call does nothing). The cover object destroyed is
    // the one carrying this component.
    void Unlock();

private:
    // The wave's particle renderers: the cover's, collected by Unlock.
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystem;
    // Unlock has run.
    bool started_ = false;
};

}  // namespace ph::Map
