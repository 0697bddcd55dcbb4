/*
 * Forwards to the component's own routine functions or to EngineExtensions::StartDelayed with this
 * singleton as host, so a delayed call is tied to this object's life, not to that of the code
 * asking for it.
 */
#include "framework/core/CoroutineUtil.h"

#include "framework/core/EngineExtensions.h"

namespace ph {

engine::RoutineHandle CoroutineUtil::Begin(engine::Routine routine) { return StartCoroutine(std::move(routine)); }

void CoroutineUtil::Stop(const engine::RoutineHandle& handle) { StopCoroutine(handle); }

engine::RoutineHandle CoroutineUtil::StartDelayed(const engine::Wait& delay, std::function<void()> callback) {
    return EngineExtensions::StartDelayed(this, delay, std::move(callback));
}

engine::RoutineHandle CoroutineUtil::StartDelayed(float delay, std::function<void()> callback) {
    return EngineExtensions::StartDelayed(this, delay, std::move(callback));
}

engine::RoutineHandle CoroutineUtil::StartDelayed(double delay, std::function<void()> callback) {
    return EngineExtensions::StartDelayed(this, delay, std::move(callback));
}

// The argument's type picks the unit: 2 waits two frames, 2.0f two seconds.
engine::RoutineHandle CoroutineUtil::StartDelayed(int framesOfDelay, std::function<void()> callback) {
    return EngineExtensions::StartDelayed(this, framesOfDelay, std::move(callback));
}

}  // namespace ph
