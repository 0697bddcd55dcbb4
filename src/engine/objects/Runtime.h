#pragma once
// The world of one running game. The runtime owns every scene object and destroys them (at once,
// at the end of the frame, or after a delay); beside them it owns the world's scene list, the
// lifecycle calls of its components, its routines and the state of the engine's modules. One
// runtime is current at a time (the app's, or a test's); creating it binds the main thread and
// a fresh set of module state, destroying it frees everything it holds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldModules.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Routine.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneList.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; aborts with a clear message when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent();

    // --- Objects ---
    GameObject* CreateGameObject(std::string name, GameObject* parent);
    // Marks for destruction at the end of the frame (after `delaySeconds` of game time when given).
    void Destroy(Object* object, float delaySeconds = 0);
    // Destroys now: OnDisable and OnDestroy run, the object and its children are freed.
    void DestroyImmediate(Object* object);
    // Moves an object under a new parent (null: a root of its scene), updating active states.
    void Reparent(GameObject* object, GameObject* newParent);
    // Moves a root object to the scene that survives single scene loads.
    void DontDestroyOnLoad(GameObject* object);
    // Number of live scene objects.
    std::size_t objectCount() const { return objects_.size(); }
    // An object's active flag changed: the flags below it follow and its components hear.
    void OnActiveChanged(GameObject* object);

    // --- Scenes ---
    SceneList& scenes() { return scenes_; }
    const SceneList& scenes() const { return scenes_; }
    // Unloads a scene now: its objects are destroyed. Refused for the last loaded scene.
    bool UnloadScene(Scene* scene);
    // Destroys every loaded scene except the keep scene (a single load's first step).
    void UnloadAllScenes();

    // --- Finding ---
    // Calls fn on objects of the loaded scenes (keep scene included) depth-first in scene and
    // sibling order; stops when fn returns true. Inactive ones only with includeInactive.
    void ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // --- Frame phases, run by the Player ---
    Lifecycle& lifecycle() { return lifecycle_; }
    RoutineScheduler& routines() { return routines_; }
    // Counts down delayed destroys by this frame's game time (once per frame).
    void TickDelayedDestroys();
    void ProcessDestroys();
    bool inFrame() const { return inFrame_; }
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }

    // --- State of other engine modules (tweens, input, ...) ---
    // The module state of type T that lives as long as this runtime: made on first use, freed
    // after the runtime's objects (so that their OnDestroy may still reach it).
    template <typename T>
    T& ModuleState() {
        return modules_.Get<T>();
    }

    // While a construction scope is open, components added are not woken: the builder of an
    // object tree binds every field first, then the scope's end runs Awake and OnEnable in order.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Runtime& runtime);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        // The runtime whose construction this scope holds open.
        Runtime& runtime_;
    };

private:
    void FreeObject(GameObject* object);
    void DetachFromParentOrScene(GameObject* object);
    void SetActiveFlags(GameObject* object, std::vector<std::pair<Ref<GameObject>, bool>>& changes);
    void DestroyComponentNow(Component* c);
    // Destroys every root of the scenes, again for roots that OnDestroy made in them meanwhile.
    void DestroyRootsOf(const std::vector<Scene*>& scenes);

    // The state of the engine's modules for this world; declared first, so it is freed last.
    WorldModules modules_;
    // Every live scene object, owned; an object knows its place here (storeIndex_).
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Objects and components marked by Destroy, destroyed at the end of the frame.
    std::vector<Ref<Object>> pendingDestroy_;
    struct Delayed {
        // What is to be destroyed.
        Ref<Object> object;
        // Seconds of game time left before it is.
        float remaining;
    };
    // Destroys asked for after a delay, counting down.
    std::vector<Delayed> delayedDestroy_;
    // The loaded scenes, the active one and the keep scene.
    SceneList scenes_;
    // The routines of the world's components.
    RoutineScheduler routines_;
    // The lifecycle calls of the world's components.
    Lifecycle lifecycle_{routines_};
    // Whether a frame's object phases are running (scene loads then wait for the frame's end).
    bool inFrame_ = false;
};

template <typename T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(
        [&found](GameObject* go) {
            found = go->GetComponent<T>();
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <typename T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject(
        [&out](GameObject* go) {
            for (T* t : go->GetComponents<T>()) out.push_back(t);
            return false;
        },
        includeInactive);
    return out;
}

// Free functions in the engine's style.
inline void Destroy(Object* object, float delaySeconds = 0) { Runtime::Current().Destroy(object, delaySeconds); }
inline void DestroyImmediate(Object* object) { Runtime::Current().DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject* object) { Runtime::Current().DontDestroyOnLoad(object); }
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
