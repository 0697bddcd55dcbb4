#include "engine/objects/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/async/MainThread.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/AppState.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"

namespace engine {
namespace {

Runtime* gCurrent = nullptr;

void LogCallbackFailure(const std::type_info& type, const char* what, const char* message) {
    Console::LogError(std::string(what) + " of " + SimpleName(type) + " failed: " + message);
}

}  // namespace

Runtime::Runtime() {
    if (gCurrent != nullptr) {
        std::fprintf(stderr, "engine: a second Runtime was created while one is current\n");
        std::abort();
    }
    gCurrent = this;
    MainThread::BindToCurrentThread();
    MainThread::Clear();
    Time::Reset();
    AppState::Get() = AppState{};
    activeScene_ = CreateScene("Main");
}

Runtime::~Runtime() {
    tearingDown_ = true;
    routines_.Clear();
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
        std::vector<GameObject*> roots = (*it)->GetRootGameObjects();
        for (auto r = roots.rbegin(); r != roots.rend(); ++r) DestroyImmediate(*r);
    }
    if (keepScene_) {
        std::vector<GameObject*> roots = keepScene_->GetRootGameObjects();
        for (auto r = roots.rbegin(); r != roots.rend(); ++r) DestroyImmediate(*r);
    }
    objects_.clear();
    routines_.Clear();
    {
        // Moved out first: anything their destructors reach finds a fresh, empty list.
        std::vector<ModuleSlot> modules = std::move(modules_);
        modules_.clear();
    }
    SceneManager::Reset();
    // Let workers finish, then drop whatever they handed back for a main thread that is gone.
    WorkerPool::WaitIdle();
    MainThread::Clear();
    Time::Reset();
    gCurrent = nullptr;
}

Runtime& Runtime::Current() {
    if (gCurrent == nullptr) {
        std::fprintf(stderr, "engine: no Runtime is current (create an engine::Runtime first)\n");
        std::abort();
    }
    return *gCurrent;
}

Runtime* Runtime::TryCurrent() { return gCurrent; }

// ---------------------------------------------------------------------------------------------
// Objects

GameObject* Runtime::CreateGameObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
    GameObject* go = owned.get();
    go->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent != nullptr) {
        go->parent_ = parent;
        parent->children_.push_back(go);
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        Scene* scene = activeScene_ ? activeScene_ : CreateScene("Main");
        if (activeScene_ == nullptr) activeScene_ = scene;
        go->scene_ = scene;
        scene->MutableRoots().push_back(go);
        go->activeInHierarchy_ = scene->isLoaded();
    }
    auto transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    go->AttachComponent(std::move(transform));
    return go;
}

void Runtime::OnComponentAdded(Component* c) {
    if (dynamic_cast<Transform*>(c) != nullptr) return;  // transforms have no lifecycle
    c->behaviourIndex_ = static_cast<std::ptrdiff_t>(behaviours_.size());
    behaviours_.push_back(c);
    if (!c->gameObject_->activeInHierarchy_) return;
    if (constructionDepth_ > 0) {
        unwoken_.emplace_back(c);
    } else {
        Activate(c);
    }
}

void Runtime::Invoke(Component* c, void (Component::*fn)(), const char* what) {
    const std::type_info& type = typeid(*c);
    try {
        (c->*fn)();
    } catch (const std::exception& e) {
        LogCallbackFailure(type, what, e.what());
    } catch (...) {
        LogCallbackFailure(type, what, "unknown error");
    }
}

void Runtime::Activate(Component* c) {
    if (c->destroying_ || c->gameObject_->freeing_) return;
    Ref<Component> ref(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        Invoke(c, &Component::Awake, "Awake");
        if (!ref || c->destroying_) return;
    }
    if (c->enabled_ && c->gameObject_->activeInHierarchy_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Invoke(c, &Component::OnEnable, "OnEnable");
        if (!ref) return;
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStart_.emplace_back(c);
        }
    }
}

void Runtime::Deactivate(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    Invoke(c, &Component::OnDisable, "OnDisable");
}

void Runtime::OnEnabledChanged(Component* c) {
    if (c->behaviourIndex_ < 0 || !c->gameObject_->activeInHierarchy_) return;
    if (c->enabled_) {
        if (constructionDepth_ > 0 && !c->awoken_) {
            unwoken_.emplace_back(c);
        } else {
            Activate(c);
        }
    } else {
        Deactivate(c);
    }
}

void Runtime::SetActiveFlags(GameObject* go, std::vector<std::pair<Ref<GameObject>, bool>>& changes) {
    bool parentActive = true;
    if (go->parent_ != nullptr) {
        parentActive = go->parent_->activeInHierarchy_;
    } else if (go->scene_ != nullptr) {
        parentActive = go->scene_->isLoaded();
    }
    const bool now = go->activeSelf_ && parentActive;
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    changes.emplace_back(go, now);
    for (GameObject* child : go->children_) SetActiveFlags(child, changes);
}

void Runtime::ApplyActiveChanges(const std::vector<std::pair<Ref<GameObject>, bool>>& changes) {
    for (const auto& [ref, becameActive] : changes) {
        GameObject* go = ref.get();
        if (go == nullptr || go->activeInHierarchy_ != becameActive || go->freeing_) continue;
        std::vector<Ref<Component>> comps;
        comps.reserve(go->components_.size());
        for (const auto& c : go->components_) {
            if (c->behaviourIndex_ >= 0) comps.emplace_back(c.get());
        }
        for (const auto& r : comps) {
            Component* c = r.get();
            if (c == nullptr || go->activeInHierarchy_ != becameActive) continue;
            if (becameActive) {
                if (constructionDepth_ > 0 && !c->awoken_) {
                    unwoken_.emplace_back(c);
                } else {
                    Activate(c);
                }
            } else {
                routines_.StopAllOf(c);
                Deactivate(c);
            }
        }
    }
}

void Runtime::OnActiveChanged(GameObject* go) {
    std::vector<std::pair<Ref<GameObject>, bool>> changes;
    SetActiveFlags(go, changes);
    ApplyActiveChanges(changes);
}

void Runtime::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) return;
    if (delaySeconds > 0) {
        delayedDestroy_.push_back({Ref<Object>(object), delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        go->destroying_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Console::LogError("Destroying the transform of " + c->name() +
                              " is not allowed: destroy its object instead.");
            return;
        }
        if (c->destroying_) return;
        c->destroying_ = true;
    }
    pendingDestroy_.emplace_back(object);
}

void Runtime::DetachFromParentOrScene(GameObject* go) {
    if (go->parent_ != nullptr) {
        std::erase(go->parent_->children_, go);
        go->parent_ = nullptr;
    } else if (go->scene_ != nullptr) {
        std::erase(go->scene_->MutableRoots(), go);
    }
    go->scene_ = nullptr;
}

void Runtime::FreeObject(GameObject* go) {
    std::vector<GameObject*> kids = go->children_;
    for (GameObject* child : kids) FreeObject(child);
    for (const auto& c : go->components_) {
        routines_.StopAllOf(c.get());
        if (c->behaviourIndex_ >= 0 && static_cast<std::size_t>(c->behaviourIndex_) < behaviours_.size()) {
            behaviours_[static_cast<std::size_t>(c->behaviourIndex_)] = nullptr;
            ++behaviourHoles_;
            c->behaviourIndex_ = -1;
        }
    }
    const std::size_t index = go->storeIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->storeIndex_ = index;
    }
    objects_.pop_back();
    owned.reset();
}

void Runtime::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    c->destroying_ = true;
    Ref<Component> ref(c);
    routines_.StopAllOf(c);
    Deactivate(c);
    if (ref && c->awoken_) Invoke(c, &Component::OnDestroy, "OnDestroy");
    if (!ref) return;
    routines_.StopAllOf(c);
    if (c->behaviourIndex_ >= 0) {
        behaviours_[static_cast<std::size_t>(c->behaviourIndex_)] = nullptr;
        ++behaviourHoles_;
        c->behaviourIndex_ = -1;
    }
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [c](const auto& owned) { return owned.get() == c; });
    if (it != go->components_.end()) go->components_.erase(it);
}

void Runtime::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            DestroyImmediate(c->gameObject_);
            return;
        }
        if (c->gameObject_->freeing_) return;
        DestroyComponentNow(c);
        return;
    }
    auto* root = dynamic_cast<GameObject*>(object);
    if (root == nullptr || root->freeing_) return;

    std::vector<Ref<GameObject>> subtree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->freeing_ = true;
        go->destroying_ = true;
        subtree.emplace_back(go);
        for (auto it = go->children_.rbegin(); it != go->children_.rend(); ++it) stack.push_back(*it);
    }
    // Disable first, then destroy, as the whole subtree goes at once.
    for (const auto& ref : subtree) {
        if (GameObject* go = ref.get()) {
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                routines_.StopAllOf(c);
                Deactivate(c);
            }
        }
    }
    for (const auto& ref : subtree) {
        if (GameObject* go = ref.get()) {
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                c->destroying_ = true;
                if (c->awoken_ && c->behaviourIndex_ >= 0) {
                    c->awoken_ = false;
                    Invoke(c, &Component::OnDestroy, "OnDestroy");
                }
            }
        }
    }
    if (!root->IsAlive()) return;
    DetachFromParentOrScene(root);
    FreeObject(root);
}

void Runtime::Reparent(GameObject* go, GameObject* newParent) {
    Scene* scene = go->scene();
    DetachFromParentOrScene(go);
    if (newParent != nullptr) {
        go->parent_ = newParent;
        newParent->children_.push_back(go);
    } else {
        if (scene == nullptr) scene = activeScene_;
        go->scene_ = scene;
        if (scene) scene->MutableRoots().push_back(go);
    }
    OnActiveChanged(go);
}

void Runtime::DontDestroyOnLoad(GameObject* go) {
    if (go == nullptr) return;
    if (go->parent_ != nullptr) {
        Console::LogWarning("DontDestroyOnLoad only works for root objects; " + go->name() + " has a parent.");
        return;
    }
    Scene* keep = keepScene();
    if (go->scene_ == keep) return;
    DetachFromParentOrScene(go);
    go->scene_ = keep;
    keep->MutableRoots().push_back(go);
    OnActiveChanged(go);
}

void Runtime::TickDelayedDestroys() {
    for (auto& d : delayedDestroy_) d.remaining -= Time::deltaTime();
    for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
        if (!it->object) {
            it = delayedDestroy_.erase(it);
        } else if (it->remaining <= 0) {
            Object* o = it->object.get();
            it = delayedDestroy_.erase(it);
            Destroy(o);
        } else {
            ++it;
        }
    }
}

void Runtime::ProcessDestroys() {
    // OnDestroy may destroy more: repeat a bounded number of rounds.
    for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroy_);
        for (const auto& ref : batch) {
            if (Object* o = ref.get()) DestroyImmediate(o);
        }
    }
    CompactBehaviours();
}

void Runtime::CompactBehaviours() {
    if (iterating_ > 0 || behaviourHoles_ == 0) return;
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->behaviourIndex_ = static_cast<std::ptrdiff_t>(i);
    }
    behaviourHoles_ = 0;
}

Runtime::ConstructionScope::ConstructionScope(Runtime& runtime) : runtime_(runtime) {
    ++runtime_.constructionDepth_;
}

Runtime::ConstructionScope::~ConstructionScope() {
    if (--runtime_.constructionDepth_ > 0) return;
    std::vector<Ref<Component>> list;
    list.swap(runtime_.unwoken_);
    for (const auto& ref : list) {
        Component* c = ref.get();
        if (c != nullptr && c->gameObject_->activeInHierarchy_) runtime_.Activate(c);
    }
}

// ---------------------------------------------------------------------------------------------
// Frame phases

void Runtime::RunStarts() {
    std::vector<Ref<Component>> list;
    list.swap(pendingStart_);
    for (const auto& ref : list) {
        Component* c = ref.get();
        if (c == nullptr) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enableCalled_ || c->destroying_) continue;
        c->started_ = true;
        Invoke(c, &Component::Start, "Start");
    }
}

void Runtime::RunUpdates() {
    ++iterating_;
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c != nullptr && c->started_ && c->enableCalled_) Invoke(c, &Component::Update, "Update");
    }
    --iterating_;
}

void Runtime::RunLateUpdates() {
    ++iterating_;
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c != nullptr && c->started_ && c->enableCalled_) Invoke(c, &Component::LateUpdate, "LateUpdate");
    }
    --iterating_;
}

namespace {
template <typename F>
void ForEachEnabled(const std::vector<Component*>& behaviours, F fn) {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(behaviours.size());
    for (Component* c : behaviours) {
        if (c != nullptr && c->isActiveAndEnabled()) snapshot.emplace_back(c);
    }
    for (const auto& ref : snapshot) {
        if (Component* c = ref.get()) fn(c);
    }
}
}  // namespace

// Application events reach every active and enabled component.
class ApplicationEvents {
public:
    static void Focus(Component* c, bool v) { c->OnApplicationFocus(v); }
    static void Pause(Component* c, bool v) { c->OnApplicationPause(v); }
    static void Quit(Component* c) { c->OnApplicationQuit(); }
};

template <typename F>
void Runtime::DispatchToEnabled(const char* what, F call) {
    ++iterating_;
    ForEachEnabled(behaviours_, [&](Component* c) {
        try {
            call(c);
        } catch (const std::exception& e) {
            LogCallbackFailure(typeid(*c), what, e.what());
        }
    });
    --iterating_;
}

void Runtime::DispatchFocus(bool focused) {
    AppState::Get().focused = focused;
    DispatchToEnabled("OnApplicationFocus", [&](Component* c) { ApplicationEvents::Focus(c, focused); });
}

void Runtime::DispatchPause(bool paused) {
    AppState::Get().paused = paused;
    DispatchToEnabled("OnApplicationPause", [&](Component* c) { ApplicationEvents::Pause(c, paused); });
}

void Runtime::DispatchQuit() {
    AppState::Get().quitting = true;
    DispatchToEnabled("OnApplicationQuit", [](Component* c) { ApplicationEvents::Quit(c); });
}

// ---------------------------------------------------------------------------------------------
// Scenes

Scene* Runtime::CreateScene(std::string name) {
    if (GetSceneByName(name) != nullptr) {
        Console::LogError("A scene named " + name + " is already loaded.");
        return nullptr;
    }
    scenes_.push_back(std::make_unique<Scene>(std::move(name), nextSceneHandle_++));
    return scenes_.back().get();
}

bool Runtime::SetActiveScene(Scene* scene) {
    for (const auto& s : scenes_) {
        if (s.get() == scene) {
            activeScene_ = scene;
            return true;
        }
    }
    return false;
}

std::vector<Scene*> Runtime::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene* Runtime::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

Scene* Runtime::keepScene() {
    if (!keepScene_) keepScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return keepScene_.get();
}

bool Runtime::UnloadScene(Scene* scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return false;
    if (scenes_.size() == 1) {
        Console::LogError("Unloading the last loaded scene " + scene->name() + " is not supported.");
        return false;
    }
    DestroyRootsOf({scene});
    it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == scene) activeScene_ = scenes_.front().get();
    return true;
}

void Runtime::UnloadAllScenes() {
    DestroyRootsOf(loadedScenes());
    scenes_.clear();
    activeScene_ = nullptr;
}

void Runtime::DestroyRootsOf(const std::vector<Scene*>& scenes) {
    // An OnDestroy may make new objects, and they land in the active scene, which may be one of
    // these: repeat (a bounded number of rounds) so no object outlives its scene unseen.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
            std::vector<GameObject*> roots = (*it)->GetRootGameObjects();
            any = any || !roots.empty();
            for (auto r = roots.rbegin(); r != roots.rend(); ++r) DestroyImmediate(*r);
        }
        if (!any) return;
    }
    // Still more: cut them loose from the scene that is going away (they live until the runtime ends).
    for (Scene* scene : scenes) {
        if (scene->rootCount() == 0) continue;
        Console::LogError("Objects kept being made while the scene " + scene->name() + " was unloaded.");
        std::vector<GameObject*> roots = scene->GetRootGameObjects();
        for (GameObject* root : roots) DetachFromParentOrScene(root);
    }
}

void Runtime::ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) const {
    std::vector<Scene*> order = loadedScenes();
    if (keepScene_) order.push_back(keepScene_.get());
    std::vector<GameObject*> stack;
    for (Scene* scene : order) {
        const auto& roots = scene->GetRootGameObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (go->isDestroying() && !includeInactive) continue;
            if (fn(go)) return;
            const auto& kids = go->children();
            for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
        }
    }
}

}  // namespace engine
