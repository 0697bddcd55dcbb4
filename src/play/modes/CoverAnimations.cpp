/*
 * Fades a picture's covers out and then destroys them. Fail() and Unlock() each do their work in
 * one call: they collect the renderers, start delayed tweens and schedule a delayed Destroy, so
 * nothing here runs per frame. The started_ flag keeps a repeated call from stacking a second set
 * of fades on the same renderers.
 */
#include "play/modes/CoverAnimations.h"

#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/To.h"

namespace ph::Map {
namespace {

constexpr float kWait = 0.5f;
constexpr float kWaveGone = 1.2f;
constexpr float kWaveSpriteFade = 0.5f;

// The particle's "_A" from 1 to 0 in `duration` after `delay`.
void FadeParticle(engine::ParticleSystem* system, float delay, float duration) {
    // A material without the property gets 1 first, so that the fade has a value to start from.
    if (!system->material.HasProperty(engine::Material::kOpacity)) system->material.SetFloat(engine::Material::kOpacity, 1);
    engine::tween::MaterialFloat(system, std::string(engine::Material::kOpacity), 0, duration).SetDelay(delay);
}

}  // namespace

void AnimationVanish::Register() {
    engine::ComponentRegistry::Instance().Register<AnimationVanish>("AnimationVanish", &AnimationVanish::BindFields);
}

void AnimationVanish::BindFields(AnimationVanish& vanish, engine::FieldVisitor& fields) {
    fields.Field("bgFailTime", vanish.bgFailTime);
    fields.Field("startFailTime", vanish.startFailTime);
    fields.Field("otherFailTime", vanish.otherFailTime);
}

void AnimationVanish::Fail() {
    if (started_) return;
    started_ = true;
    for (auto* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) _particleSystem.emplace_back(p);
    for (auto* s : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) _spriteRenderer.emplace_back(s);
    // Starting above 1 means that part of bgFailTime passes before the alpha drops below 1.
    alpha_ = 1.5f;
    auto read = [this] { return alpha_; };
    // One value drives the whole cover, so its sprites fade in step; each sprite's own alpha is
    // overwritten.
    auto write = [this](float a) {
        alpha_ = a;
        for (auto& s : _spriteRenderer) {
            if (s) s->color.a = a;
        }
    };
    // The two lambdas capture this, so the tween is tied to the component.
    engine::tween::To(read, write, 0.0f, bgFailTime).SetDelay(kWait).SetTarget(this);
    for (auto& p : _particleSystem) {
        if (p) FadeParticle(p.get(), kWait + startFailTime + engine::Random::Range(0.25f, 0.6f), otherFailTime);
    }
    // With the default bgFailTime of 0.7 the sprites reach 0 at 1.2 s and the cover goes at 1.5 s.
    engine::Destroy(gameObject(), kWait + bgFailTime + 0.3f);
}

void WaveAnimation::Register() {
    engine::ComponentRegistry::Instance().Register<WaveAnimation>("WaveAnimation", &WaveAnimation::BindFields);
}

void WaveAnimation::BindFields(WaveAnimation& wave, engine::FieldVisitor& fields) {
    fields.Ref("spriteRenderer", wave.spriteRenderer);
    fields.Field("startFailTime", wave.startFailTime);
    fields.Field("otherFailTime", wave.otherFailTime);
}

void WaveAnimation::Unlock() {
    if (started_) return;
    started_ = true;
    for (auto* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) _particleSystem.emplace_back(p);
    for (auto& p : _particleSystem) {
        // A renderer destroyed meanwhile is skipped: its handle is empty.
        if (p) FadeParticle(p.get(), kWait + startFailTime + engine::Random::Range(0.3f, 1.0f), otherFailTime);
    }
    if (spriteRenderer) {
        // The sprite is clear 1 s after Unlock(), 0.2 s before the cover is destroyed.
        engine::tween::ColorTo(spriteRenderer.get(), engine::Color{1, 1, 1, 0}, kWaveSpriteFade).SetDelay(kWait);
    }
    engine::Destroy(gameObject(), kWaveGone);
}

}  // namespace ph::Map
