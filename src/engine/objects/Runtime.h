#pragma once
// The world of one running game: every scene object, the loaded scenes, the running routines
// and the lifecycle bookkeeping. One runtime is current at a time (the app's, or a test's);
// creating it binds the main thread, destroying it frees everything it holds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Routine.h"
#include "engine/objects/Scene.h"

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

    // --- Scenes ---
    Scene* activeScene() const { return activeScene_; }
    bool SetActiveScene(Scene* scene);
    Scene* CreateScene(std::string name);
    // Loaded scenes in load order, not counting the keep-across-loads scene.
    std::vector<Scene*> loadedScenes() const;
    Scene* GetSceneByName(std::string_view name) const;
    // The scene that survives single loads ("DontDestroyOnLoad"), made on first use.
    Scene* keepScene();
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
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // Counts down delayed destroys by this frame's game time (once per frame).
    void TickDelayedDestroys();
    void ProcessDestroys();
    void DispatchFocus(bool focused);
    void DispatchPause(bool paused);
    void DispatchQuit();
    bool inFrame() const { return inFrame_; }
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }

    RoutineScheduler& routines() { return routines_; }

    // --- State of other engine modules (tweens, ...) ---
    // The module state of type T that lives as long as this runtime: made on first use, freed
    // after the runtime's objects (so that their OnDestroy may still reach it).
    template <typename T>
    T& ModuleState();

    // While a construction scope is open, components added are not woken: the builder of an
    // object tree binds every field first, then the scope's end runs Awake and OnEnable in order.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Runtime& runtime);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Runtime& runtime_;
    };

    // For GameObject and Component.
    void OnComponentAdded(Component* component);
    void OnActiveChanged(GameObject* object);
    void OnEnabledChanged(Component* component);

private:
    void Activate(Component* c);
    void Deactivate(Component* c);
    void Invoke(Component* c, void (Component::*fn)(), const char* what);
    void FreeObject(GameObject* object);
    void DetachFromParentOrScene(GameObject* object);
    void SetActiveFlags(GameObject* object, std::vector<std::pair<Ref<GameObject>, bool>>& changes);
    void ApplyActiveChanges(const std::vector<std::pair<Ref<GameObject>, bool>>& changes);
    void CompactBehaviours();
    template <typename F>
    void DispatchToEnabled(const char* what, F call);
    void DestroyComponentNow(Component* c);
    // Destroys every root of the scenes, again for roots that OnDestroy made in them meanwhile.
    void DestroyRootsOf(const std::vector<Scene*>& scenes);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;
    std::size_t behaviourHoles_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    struct Delayed {
        Ref<Object> object;
        float remaining;
    };
    std::vector<Delayed> delayedDestroy_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keepScene_;
    Scene* activeScene_ = nullptr;
    int nextSceneHandle_ = 1;
    int constructionDepth_ = 0;
    std::vector<Ref<Component>> unwoken_;
    int iterating_ = 0;
    bool inFrame_ = false;
    bool tearingDown_ = false;
    RoutineScheduler routines_;
    struct ModuleSlot {
        std::type_index type;
        std::shared_ptr<void> state;
    };
    std::vector<ModuleSlot> modules_;
};

template <typename T>
T& Runtime::ModuleState() {
    const std::type_index type(typeid(T));
    for (const ModuleSlot& slot : modules_) {
        if (slot.type == type) return *static_cast<T*>(slot.state.get());
    }
    auto state = std::make_shared<T>();
    T& ref = *state;
    modules_.push_back({type, std::move(state)});
    return ref;
}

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
