/*
 * Keeps the frame clock of each world. BeginFrame advances it once a frame and the getters return
 * what it stored, so times stand still within a frame, realtimeSinceStartup included. A new scale
 * or maximum delta shapes the next BeginFrame, not the current delta.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/WorldModules.h"

namespace engine {
namespace {

struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    float scale = 1;
    std::int64_t frames = 0;
    float maxDelta = 1.0f / 3.0f;
};

// The time of the current world; outside any world, a scratch state that no world sees.
TimeState& S() {
    if (WorldModules* world = WorldModules::Current()) return world->Get<TimeState>();
    static TimeState outside;
    return outside;
}

}  // namespace

float Time::deltaTime() { return S().delta; }
float Time::unscaledDeltaTime() { return S().unscaledDelta; }
double Time::time() { return S().time; }
double Time::unscaledTime() { return S().unscaledTime; }
double Time::realtimeSinceStartup() { return S().unscaledTime; }
float Time::timeScale() { return S().scale; }
void Time::SetTimeScale(float scale) { S().scale = std::max(0.0f, scale); }
std::int64_t Time::frameCount() { return S().frames; }
float Time::maximumDeltaTime() { return S().maxDelta; }
void Time::SetMaximumDeltaTime(float seconds) { S().maxDelta = std::max(0.0f, seconds); }

void Time::BeginFrame(double unscaledDelta) {
    TimeState& s = S();
    // A negative step counts as 0, so neither clock runs backwards.
    unscaledDelta = std::max(0.0, unscaledDelta);
    s.unscaledDelta = static_cast<float>(unscaledDelta);
    // The cap applies before the scale, and only to scaled time: a 0.5 s frame at scale 2 is cut
    // to 1/3 and gives a delta of about 0.667, while unscaledTime grows by 0.5.
    s.delta = std::min(static_cast<float>(unscaledDelta), s.maxDelta) * s.scale;
    s.unscaledTime += unscaledDelta;
    s.time += s.delta;
    ++s.frames;
}

}  // namespace engine
