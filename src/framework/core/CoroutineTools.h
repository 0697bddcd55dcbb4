#pragma once
// Runs code that is not itself a component on the frame loop: a list of per-frame update
// functions, a queue through which any thread hands an action to the main thread (one action a
// frame), and a polling list of functions called every frame until they report completion.

#include <cstdint>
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

    // Adds a per-frame function unless an equal one is registered. Added during the walk, it is
    // called in the same frame, unless it already ran in this frame before it was removed.
    void AddUpdateFunction(const Action& action);
    // Removes the first equal entry, if any.
    void RemoveUpdateFunction(const Action& action);
    void RefreshUpdateFunctionCount();
    int UpdateFunctionCount() const { return updateFunctionCount; }

    // From any thread: queues an action for the main thread. One queued action runs per frame,
    // in order; an action that throws is logged and the queue goes on.
    void StartActionWithMainThread(std::function<void()> action);
    // Adds a polling function (main thread; no duplicate check). A polling function that throws
    // (anything) is logged and ended; the others go on.
    void AddAction(const MyAction& action);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine QueuePump();
    engine::Routine PollingPump();
    // Closes the holes left by removals during the walk.
    void Compact();

    struct Entry {
        Action action;
        bool live = true;
        // The walk that last called this function (under this entry or a removed equal one).
        std::uint64_t calledInWalk = 0;
    };

    // The polling functions, called once a frame until they report completion.
    std::vector<MyAction> _myActions;
    // Actions handed over by any thread, waiting for the main thread.
    std::deque<std::function<void()>> _actions;
    // Guards _actions.
    std::mutex _actionsLock;
    // The per-frame functions in call order; removed entries stay as holes while a walk runs. A
    // deque keeps the entry being called in place when a function adds another.
    std::deque<Entry> updateFunction;
    // The position of the walk in the current frame.
    std::size_t i = 0;
    // The number of live entries.
    int updateFunctionCount = 0;
    // Whether the per-frame walk is running.
    bool walking_ = false;
    // Whether removals during the walk left holes to close when it ends.
    bool holes_ = false;
    // The number of the current (or last) per-frame walk.
    std::uint64_t walk_ = 0;
};

}  // namespace ph
