#pragma once
// A simple particle emitter: while it plays it emits particles at its position at a steady rate,
// each moving off in a random direction in the xy plane and living a set time. Its timing is what
// matters to the game (effects that end on their own, callbacks when they do); the particles can
// be drawn as small coloured squares by adding DrawAll as an overlay pass of the RenderSystem.
//
// Timing (docs/animation.md): Play starts the system's clock at 0. Emission runs while the clock is
// under `duration` (for ever when looping). A system that does not loop stops playing once its
// clock reaches duration + lifetime(), when the last particle it could emit has died, and then
// onStopped is called. Stop ends the playing at once; particles already out live on unless
// cleared. The clock runs on scaled time (unscaled with useUnscaledTime) × simulationSpeed.

#include <vector>

#include "engine/animation/CallbackList.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/core/Math.h"
#include "engine/objects/Component.h"

namespace engine {

class FieldVisitor;
class Renderer;

struct Particle {
    // World position; particles stay where they were emitted, not with the emitter.
    Vector3 position;
    // World units per second.
    Vector3 velocity;
    Color color;
    // Side of the square in world units.
    float size = 0;
    float age = 0;
    float lifetime = 0;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
public:
    // Play when the component becomes active and enabled.
    bool playOnAwake = true;
    // Seconds of emission of one cycle.
    float duration = 5;
    bool loop = true;
    // Seconds a particle lives, before lifetimeMultiplier.
    float startLifetime = 5;
    float lifetimeMultiplier = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    Color startColor{1, 1, 1, 1};
    // Named float properties; "_A" scales the drawn alpha of every particle.
    Material material;
    // Particles per second while emitting.
    float rateOverTime = 10;
    int maxParticles = 1000;
    // Multiplies the passing of time.
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    // Called when a system that does not loop reaches its end (not on Stop).
    CallbackList<ParticleSystem&> onStopped;

    // Starts playing from time 0; does nothing while already playing.
    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every particle.
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    // Playing and still within the emission time.
    bool isEmitting() const;
    // Not playing and no particle alive.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Seconds a particle lives: startLifetime × lifetimeMultiplier.
    float lifetime() const { return startLifetime * lifetimeMultiplier; }
    // Seconds since Play (within the current cycle when looping).
    float time() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Runs `seconds` of simulation (before simulationSpeed): what Update does with the frame's delta.
    void Simulate(float seconds);

    // Draws the particles of every active, enabled system through every camera that shows its
    // layer, as filled squares of their colour: add it with RenderSystem::AddOverlayPass.
    static void DrawAll(Renderer& renderer);

    // The field list of object trees: playOnAwake, duration, loop, startLifetime,
    // lifetimeMultiplier, startSpeed, startSize, startColor, rateOverTime, maxParticles,
    // simulationSpeed, useUnscaledTime, material (named floats, {"_A": 1}).
    static void BindFields(ParticleSystem& system, FieldVisitor& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Emits one particle that has already lived `age` seconds.
    void EmitOne(float age);

    std::vector<Particle> particles_;
    bool playing_ = false;
    // Seconds since Play.
    double clock_ = 0;
    // Particles due but not yet emitted (the fraction left of the rate).
    double owed_ = 0;
};

}  // namespace engine
