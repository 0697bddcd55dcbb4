#pragma once
// Runs code that is not itself a component on the frame loop: a list of per-frame update
// functions, a queue through which any thread hands an action to the main thread (one action a
// frame), and a polling list of functions called every frame until they report completion.

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/objects/Routine.h"
#include "framework/core/MonoSingleton.h"

namespace ph {

class CoroutineTools : public MonoSingleton<CoroutineTools> {
public:
    // Actions compare equal when they are the same function bound to the same receiver.
    using Action = engine::Delegate<void()>;
    // A polling function: returns true when it has finished.
    using MyAction = engine::Delegate<bool()>;

    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::CreateOnNewObject, false}; }

    // Adds a per-frame function unless an equal one is registered.
    void AddUpdateFunction(const Action& action);
    // Removes the first equal entry, if any.
    void RemoveUpdateFunction(const Action& action);
    void RefreshUpdateFunctionCount();
    int UpdateFunctionCount() const { return updateFunctionCount; }

    // From any thread: queues an action for the main thread. One queued action runs per frame,
    // in order; an action that throws is logged and the queue goes on.
    void StartActionWithMainThread(std::function<void()> action);
    // Adds a polling function (main thread; no duplicate check).
    void AddAction(const MyAction& action);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine QueuePump();
    engine::Routine PollingPump();
    void Compact();

    struct Entry {
        Action action;
        bool live = true;
    };

    std::vector<MyAction> _myActions;
    std::deque<std::function<void()>> _actions;
    std::mutex _actionsLock;
    // A deque keeps the entry being called in place when a function adds another.
    std::deque<Entry> updateFunction;
    std::size_t i = 0;
    int updateFunctionCount = 0;
    bool walking_ = false;
    bool holes_ = false;
};

}  // namespace ph
