#pragma once
// A host on which code that is not a component starts routines and delayed calls.

#include <functional>

#include "engine/objects/Routine.h"
#include "framework/core/MonoSingleton.h"

namespace ph {

class CoroutineUtil : public MonoSingleton<CoroutineUtil> {
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::CreateOnNewObject, false}; }

    engine::RoutineHandle Begin(engine::Routine routine);
    void Stop(const engine::RoutineHandle& handle);
    engine::RoutineHandle StartDelayed(const engine::Wait& delay, std::function<void()> callback);
    engine::RoutineHandle StartDelayed(float delay, std::function<void()> callback);
    engine::RoutineHandle StartDelayed(double delay, std::function<void()> callback);
    engine::RoutineHandle StartDelayed(int framesOfDelay, std::function<void()> callback);
};

}  // namespace ph
