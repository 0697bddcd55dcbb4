/*
 * Emits, moves and draws particles, with the timing kept in clock_ and the fraction of a particle
 * still due in owed_. Update passes the frame's delta to Simulate, which ages the living
 * particles, removes the dead, and, while playing, emits what fell due and checks for the end.
 * EmitOne makes the particles both for Simulate and for Emit. DrawAll is separate: it reads the
 * particles of all systems and changes none.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorField.h"
#include "engine/render/MaterialField.h"
#include "engine/render/Renderer.h"

namespace engine {

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    clock_ = 0;
    owed_ = 0;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne(0);
}

void ParticleSystem::EmitOne(float age) {
    // At the limit the particle is dropped, not put off: Simulate has already taken it out of
    // owed_.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    Particle p;
    p.position = transform()->position();
    p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = lifetime();
    p.age = age;
    // Moves the particle to where it would be had it been emitted `age` seconds ago.
    p.position = p.position + p.velocity * age;
    // After a long frame a particle may have lived its whole life already, and is then not added.
    if (p.age < p.lifetime) particles_.push_back(p);
}

bool ParticleSystem::isEmitting() const {
    return playing_ && (loop || clock_ < duration);
}

float ParticleSystem::time() const {
    // Also keeps fmod from dividing by 0.
    if (duration <= 0) return 0;
    return static_cast<float>(loop ? std::fmod(clock_, static_cast<double>(duration))
                                   : std::min<double>(clock_, duration));
}

void ParticleSystem::Simulate(float seconds) {
    const double dt = static_cast<double>(std::max(seconds, 0.0f)) * std::max(simulationSpeed, 0.0f);
    // Living particles are moved before new ones are emitted; the other way round, new ones would
    // be aged twice in their first frame.
    for (Particle& p : particles_) {
        p.age += static_cast<float>(dt);
        p.position = p.position + p.velocity * static_cast<float>(dt);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Comes after the ageing, so particles already out live on and die once the system has
    // stopped.
    if (!playing_) return;

    const double from = clock_;
    clock_ += dt;
    // Without looping, only the part of the frame before `duration` emits: with a duration of 5
    // and the clock going from 4.75 to 5.25, that is 0.25 seconds.
    const double emitting = loop ? dt : std::max(0.0, std::min<double>(clock_, duration) - from);
    const double rate = std::max(rateOverTime, 0.0f);
    const double owedBefore = owed_;
    owed_ += emitting * rate;
    // At 10 a second, a 0.25 second frame from nothing owed gives 2.5: two particles, due at 0.1
    // and 0.2 and so aged 0.15 and 0.05, with 0.5 carried over. owed_ is left below 1, so a rate
    // of 0 gives none due and the division by rate is not reached.
    const auto due = static_cast<int>(std::floor(owed_));
    owed_ -= due;
    // Each particle is as old as the part of the frame since it fell due.
    for (int i = 1; i <= due; ++i)
        EmitOne(static_cast<float>(std::max(0.0, clock_ - (from + (i - owedBefore) / rate))));

    if (!loop && clock_ >= static_cast<double>(duration) + lifetime()) {
        // Cleared before the callbacks run, so that one of them can call Play and restart the
        // system.
        playing_ = false;
        onStopped.Invoke(*this);
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Also resets playing_, so that Play in the next OnEnable starts again from clock 0 instead of
    // returning early.
    Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::DrawAll(Renderer& renderer) {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return;
    std::vector<ParticleSystem*> systems = runtime->FindObjectsOfType<ParticleSystem>();
    std::erase_if(systems,
                  [](const ParticleSystem* s) { return !s->isActiveAndEnabled() || s->particles_.empty(); });
    if (systems.empty()) return;
    for (const Camera* camera : Camera::allCameras()) {
        const Rect pixels = camera->pixelRect();
        if (pixels.width <= 0 || pixels.height <= 0) continue;
        // Keeps squares near the edge of a camera's view from spilling outside its rectangle.
        renderer.SetClipRect(pixels);
        const float ppu = camera->pixelsPerUnit();
        for (const ParticleSystem* system : systems) {
            if (!camera->DrawsLayer(system->gameObject()->layer())) continue;
            for (const Particle& p : system->particles_) {
                const Vector3 screen = camera->WorldToScreenPoint(p.position);
                const float side = p.size * ppu;
                Color color = p.color;
                color.a *= system->material.Opacity();
                // The point is the centre of the square, so a side of 10 pixels starts 5 to the
                // left and 5 above.
                renderer.FillRect({screen.x - side / 2, screen.y - side / 2, side, side}, color);
            }
        }
    }
    renderer.SetClipRect(std::nullopt);
}

void ParticleSystem::BindFields(ParticleSystem& s, FieldVisitor& f) {
    f.Field("playOnAwake", s.playOnAwake);
    f.Field("duration", s.duration);
    f.Field("loop", s.loop);
    f.Field("startLifetime", s.startLifetime);
    f.Field("lifetimeMultiplier", s.lifetimeMultiplier);
    f.Field("startSpeed", s.startSpeed);
    f.Field("startSize", s.startSize);
    ColorField(f, "startColor", s.startColor);
    f.Field("rateOverTime", s.rateOverTime);
    f.Field("maxParticles", s.maxParticles);
    f.Field("simulationSpeed", s.simulationSpeed);
    f.Field("useUnscaledTime", s.useUnscaledTime);
    MaterialField(f, "material", s.material);
}

}  // namespace engine
