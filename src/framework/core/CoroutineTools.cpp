#include "framework/core/CoroutineTools.h"

#include <algorithm>
#include <exception>
#include <string>

#include "framework/core/GameLog.h"

namespace ph {

void CoroutineTools::Awake() {
    MonoSingleton<CoroutineTools>::Awake();
    StartCoroutine(QueuePump());
    StartCoroutine(PollingPump());
}

void CoroutineTools::AddUpdateFunction(const Action& action) {
    const bool present = std::any_of(updateFunction.begin(), updateFunction.end(),
                                     [&](const Entry& e) { return e.live && e.action == action; });
    if (!present) {
        // A function that removed itself (or was removed) after its call in this walk and comes
        // back is not called a second time in the same frame.
        const bool ranThisWalk =
            walking_ && std::any_of(updateFunction.begin(), updateFunction.end(), [&](const Entry& e) {
                return !e.live && e.calledInWalk == walk_ && e.action == action;
            });
        updateFunction.push_back({action, true, ranThisWalk ? walk_ : 0});
    }
    RefreshUpdateFunctionCount();
}

void CoroutineTools::RemoveUpdateFunction(const Action& action) {
    auto it = std::find_if(updateFunction.begin(), updateFunction.end(),
                           [&](const Entry& e) { return e.live && e.action == action; });
    if (it != updateFunction.end()) {
        if (walking_) {
            // Keep positions stable during the walk; the hole is closed when it ends.
            it->live = false;
            holes_ = true;
        } else {
            updateFunction.erase(it);
        }
    }
    RefreshUpdateFunctionCount();
}

void CoroutineTools::RefreshUpdateFunctionCount() {
    updateFunctionCount = static_cast<int>(
        std::count_if(updateFunction.begin(), updateFunction.end(), [](const Entry& e) { return e.live; }));
}

void CoroutineTools::Update() {
    // Every function registered when the walk starts and still registered when its turn comes is
    // called exactly once; functions added during the walk are reached in the same frame, except
    // one that already ran in it.
    struct WalkScope {
        CoroutineTools& self;
        explicit WalkScope(CoroutineTools& s) : self(s) { self.walking_ = true; }
        ~WalkScope() {
            self.walking_ = false;
            self.Compact();
        }
    } scope(*this);
    ++walk_;
    for (i = 0; i < updateFunction.size(); ++i) {
        Entry& entry = updateFunction[i];
        if (!entry.live || entry.calledInWalk == walk_) continue;
        entry.calledInWalk = walk_;
        entry.action();
    }
}

void CoroutineTools::Compact() {
    if (!holes_) return;
    std::erase_if(updateFunction, [](const Entry& e) { return !e.live; });
    holes_ = false;
    RefreshUpdateFunctionCount();
}

void CoroutineTools::StartActionWithMainThread(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(_actionsLock);
    _actions.push_back(std::move(action));
}

void CoroutineTools::AddAction(const MyAction& action) { _myActions.push_back(action); }

engine::Routine CoroutineTools::QueuePump() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(_actionsLock);
            if (!_actions.empty()) {
                action = std::move(_actions.front());
                _actions.pop_front();
            }
        }
        // Run outside the lock, so an action may queue another.
        if (action) GameLog::Guarded("StartActionWithMainThread action", action);
        co_await engine::NextFrame();
    }
}

engine::Routine CoroutineTools::PollingPump() {
    for (;;) {
        std::size_t n = _myActions.size();
        std::size_t j = 0;
        while (j < n && j < _myActions.size()) {
            MyAction action = _myActions[j];
            // A failing poller is ended like a failing routine, so it does not fail every frame;
            // the pump and the other pollers go on.
            const bool finished = GameLog::Guarded("Polling action", action).value_or(true);
            if (finished) {
                auto it = std::find(_myActions.begin(), _myActions.end(), action);
                if (it != _myActions.end()) _myActions.erase(it);
                --n;
            } else {
                ++j;
            }
        }
        co_await engine::NextFrame();
    }
}

}  // namespace ph
