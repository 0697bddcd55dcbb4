#pragma once
// The lifecycle calls of one world's components: the behaviour list (every component but the
// transforms, in the order they were added, which is the order of Update), Awake and OnEnable as
// a component wakes, OnDisable, Start queued for the next frame, the Update and LateUpdate
// passes, OnDestroy for the destroys of the Runtime, and the application notifications. Every
// call runs guarded. While a construction is open, components added wait to be woken until it
// closes. The Runtime owns it and owns the components; this holds raw pointers it is told to
// forget before they go.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/objects/GameObject.h"

namespace engine {

class RoutineScheduler;

class Lifecycle {
public:
    explicit Lifecycle(RoutineScheduler& routines) : routines_(routines) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // A component was attached: it joins the behaviour list (transforms do not) and, on an
    // active object, wakes now or when the open construction closes.
    void OnComponentAdded(Component* c);
    // A component's own switch changed: it wakes or enables, or it disables.
    void OnEnabledChanged(Component* c);
    // Objects whose active-in-hierarchy flag changed (the object and its new flag, parents first):
    // the components of those that became active wake or enable; those that became inactive
    // have their routines stopped and disable.
    void ApplyActiveChanges(const std::vector<std::pair<Ref<GameObject>, bool>>& changes);

    // --- For the Runtime's destroys ---
    // OnDisable, when OnEnable ran.
    void Deactivate(Component* c);
    void CallOnDestroy(Component* c);
    // Takes a component out of the behaviour list; the hole closes at the next Compact.
    void Forget(Component* c);
    // Closes the holes of the behaviour list (not while a pass runs over it).
    void Compact();

    // --- Frame phases ---
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // The application notifications (also kept in AppState), to every active and enabled component.
    void DispatchFocus(bool focused);
    void DispatchPause(bool paused);
    void DispatchQuit();

    // Opens and closes a construction (they nest): the outermost close wakes, in order, the
    // components added meanwhile whose objects are active.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

private:
    // Awake (once), then OnEnable and a queued Start when enabled and active.
    void Activate(Component* c);
    // Activates now, or when the open construction closes for a component not yet awake.
    void ActivateOrDefer(Component* c);
    void Invoke(Component* c, void (Component::*fn)(), const char* what);
    template <typename F>
    void DispatchToEnabled(const char* what, F call);

    // The world's routines (a component that becomes inactive loses its routines).
    RoutineScheduler& routines_;
    // Every component but the transforms, in add order; null where one was forgotten.
    std::vector<Component*> behaviours_;
    // How many nulls behaviours_ holds.
    std::size_t behaviourHoles_ = 0;
    // Components enabled since the last Start phase, waiting for their Start.
    std::vector<Ref<Component>> pendingStart_;
    // How many constructions are open.
    int constructionDepth_ = 0;
    // Components added during the open construction, woken when it closes.
    std::vector<Ref<Component>> unwoken_;
    // How many passes over behaviours_ are running (holes stay until none is).
    int iterating_ = 0;
};

}  // namespace engine
