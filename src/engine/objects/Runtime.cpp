/*
 * Creates, links, activates and destroys the objects of one world. objects_ owns them in a flat
 * list, while the hierarchy is raw pointers: an object hangs either under a parent or in a scene's
 * root list. Destroy only marks and queues; ProcessDestroys passes the queue to DestroyImmediate,
 * which deactivates a subtree, calls OnDestroy, unlinks it and frees it. Component callbacks run
 * in the middle of these steps and may create or destroy objects, so queues and work lists hold
 * Ref handles and loops run in rounds.
 */
#include "engine/objects/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/async/MainThread.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/AppState.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/objects/Transform.h"

namespace engine {
namespace {

Runtime* gCurrent = nullptr;

}  // namespace

// Ends with an active "Main" scene, so a root created right afterwards has a scene to go into.
Runtime::Runtime() {
    if (gCurrent != nullptr) {
        std::fprintf(stderr, "engine: a second Runtime was created while one is current\n");
        std::abort();
    }
    gCurrent = this;
    WorldModules::Bind(&modules_);
    // The main-thread queue is the process's (any thread posts to it): this world starts it empty.
    MainThread::BindToCurrentThread();
    MainThread::Clear();
    // The application's flags outlive a world (a caller reads whether the app quit after its
    // run), so a new world sets them back rather than owning them.
    AppState::Get() = AppState{};
    scenes_.SetActive(scenes_.Create("Main"));
}

Runtime::~Runtime() {
    // Routines go first, so the locals in their frames are destroyed while the objects still
    // exist.
    routines_.Clear();
    const std::vector<Scene*> loaded = scenes_.loaded();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        std::vector<GameObject*> roots = (*it)->GetRootGameObjects();
        for (auto r = roots.rbegin(); r != roots.rend(); ++r) DestroyImmediate(*r);
    }
    if (Scene* keep = scenes_.keepIfMade()) {
        std::vector<GameObject*> roots = keep->GetRootGameObjects();
        for (auto r = roots.rbegin(); r != roots.rend(); ++r) DestroyImmediate(*r);
    }
    // Frees what no scene lists any more, such as roots that DestroyRootsOf cut loose. The second
    // Clear below ends routines that callbacks started during the teardown.
    objects_.clear();
    routines_.Clear();
    // Every module's state for this world (scene sources, input, time, sprites, tweens, ...).
    modules_.Clear();
    // Let workers finish, then drop whatever they handed back for a main thread that is gone.
    WorkerPool::WaitIdle();
    MainThread::Clear();
    WorldModules::Bind(nullptr);
    // Cleared last, so that callbacks and module state torn down above can still call
    // Runtime::Current().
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
    // The index of the slot that the next line fills; FreeObject relies on it to find the owner
    // without a search.
    go->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent != nullptr) {
        // A child keeps no scene_ of its own: that field is set for roots only.
        go->parent_ = parent;
        parent->children_.push_back(go);
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        Scene* scene = scenes_.active();
        if (scene == nullptr) {
            // Every scene was unloaded: a root made meanwhile starts a new "Main" scene.
            scene = scenes_.Find("Main");
            if (scene == nullptr) scene = scenes_.Create("Main");
            scenes_.SetActive(scene);
        }
        go->scene_ = scene;
        scene->MutableRoots().push_back(go);
        go->activeInHierarchy_ = scene->isLoaded();
    }
    // Attached last, when the parent or scene link and the active flag are already in place for
    // AttachComponent.
    auto transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    go->AttachComponent(std::move(transform));
    return go;
}

// Recomputes the flag from the object's own setting and its parent (for a root, its scene),
// recording changes parent first. An unchanged flag ends the descent, because the flags below
// depend on nothing else that moved: a child switched off by itself is already false, so its
// branch is skipped when the parent goes inactive.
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

void Runtime::OnActiveChanged(GameObject* go) {
    std::vector<std::pair<Ref<GameObject>, bool>> changes;
    // Flags of the whole subtree are settled before any component hears of it, so no callback sees
    // a half-updated hierarchy.
    SetActiveFlags(go, changes);
    lifecycle_.ApplyActiveChanges(changes);
}

void Runtime::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) return;
    // A delayed object is not marked yet, so it counts as not being destroyed until
    // TickDelayedDestroys calls back without a delay. A negative delay is treated as none.
    if (delaySeconds > 0) {
        delayedDestroy_.push_back({Ref<Object>(object), delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The flag keeps an object from being queued twice.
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

// Leaves the object with neither parent nor scene; the caller links it again, frees it or leaves
// it loose.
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
        lifecycle_.Forget(c.get());
    }
    // Read only after the children are freed, since each removal can move this object to another
    // slot.
    const std::size_t index = go->storeIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // Fills the gap with the last entry: freeing slot 1 of 5 moves slot 4 into slot 1 and updates
    // its index. The last slot itself needs no move, and its pointer is already empty, so it must
    // not be followed.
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
    // Deactivate and OnDestroy run component code that may free this component, so the handle is
    // tested after them before c is used again.
    Ref<Component> ref(c);
    routines_.StopAllOf(c);
    lifecycle_.Deactivate(c);
    if (ref && c->awoken_) lifecycle_.CallOnDestroy(c);
    if (!ref) return;
    // Repeated for routines that the callbacks above have just started.
    routines_.StopAllOf(c);
    lifecycle_.Forget(c);
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [c](const auto& owned) { return owned.get() == c; });
    if (it != go->components_.end()) go->components_.erase(it);
}

void Runtime::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    if (auto* c = dynamic_cast<Component*>(object)) {
        // Unlike Destroy, which refuses a transform, this takes the whole object with it.
        if (dynamic_cast<Transform*>(c) != nullptr) {
            DestroyImmediate(c->gameObject_);
            return;
        }
        if (c->gameObject_->freeing_) return;
        DestroyComponentNow(c);
        return;
    }
    auto* root = dynamic_cast<GameObject*>(object);
    // freeing_ stops a callback from starting a second destruction of an object already in this
    // process; destroying_ would not do, as Destroy sets it on queued objects.
    if (root == nullptr || root->freeing_) return;

    std::vector<Ref<GameObject>> subtree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->freeing_ = true;
        go->destroying_ = true;
        subtree.emplace_back(go);
        // Pushed in reverse so that the first child is popped first: a root with children A and B,
        // and C under A, is listed as root, A, C, B.
        for (auto it = go->children_.rbegin(); it != go->children_.rend(); ++it) stack.push_back(*it);
    }
    // Disable first, then destroy, as the whole subtree goes at once.
    for (const auto& ref : subtree) {
        if (GameObject* go = ref.get()) {
            // Indexed, with the size read again each time, because callbacks may change the
            // component list.
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                routines_.StopAllOf(c);
                lifecycle_.Deactivate(c);
            }
        }
    }
    for (const auto& ref : subtree) {
        if (GameObject* go = ref.get()) {
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                c->destroying_ = true;
                if (c->awoken_ && c->behaviourIndex_ >= 0) {
                    // Cleared before the call, so OnDestroy is not run again for this component.
                    c->awoken_ = false;
                    lifecycle_.CallOnDestroy(c);
                }
            }
        }
    }
    if (!root->IsAlive()) return;
    // FreeObject does not touch the link from above, so without this the parent or scene would
    // keep a dangling pointer.
    DetachFromParentOrScene(root);
    FreeObject(root);
}

void Runtime::Reparent(GameObject* go, GameObject* newParent) {
    // Read before detaching, which clears scene_.
    Scene* scene = go->scene();
    DetachFromParentOrScene(go);
    if (newParent != nullptr) {
        go->parent_ = newParent;
        newParent->children_.push_back(go);
    } else {
        if (scene == nullptr) scene = scenes_.active();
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
    Scene* keep = scenes_.keep();
    // Returning here also keeps the object's place among the roots of the keep scene.
    if (go->scene_ == keep) return;
    DetachFromParentOrScene(go);
    go->scene_ = keep;
    keep->MutableRoots().push_back(go);
    OnActiveChanged(go);
}

void Runtime::TickDelayedDestroys() {
    // With 0.5 seconds left and frames of 0.2, the remainder goes 0.3, 0.1, -0.1, so the third
    // call queues the object.
    for (auto& d : delayedDestroy_) d.remaining -= Time::deltaTime();
    for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
        if (!it->object) {
            it = delayedDestroy_.erase(it);
        } else if (it->remaining <= 0) {
            Object* o = it->object.get();
            // Erased before Destroy, which without a delay adds only to pendingDestroy_ and so
            // leaves the iterator valid.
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
        // Swapped out because callbacks may call Destroy and grow pendingDestroy_ during the loop;
        // those wait for the next round, and what is left after 16 rounds for the next call. An
        // object already freed along with its parent reads as null and is skipped.
        batch.swap(pendingDestroy_);
        for (const auto& ref : batch) {
            if (Object* o = ref.get()) DestroyImmediate(o);
        }
    }
    lifecycle_.Compact();
}

// Tying the pair to a scope ends the construction even when the builder leaves early or throws.
Runtime::ConstructionScope::ConstructionScope(Runtime& runtime) : runtime_(runtime) {
    runtime_.lifecycle_.BeginConstruction();
}

Runtime::ConstructionScope::~ConstructionScope() {
    runtime_.lifecycle_.EndConstruction();
}

// ---------------------------------------------------------------------------------------------
// Scenes

bool Runtime::UnloadScene(Scene* scene) {
    if (!scenes_.Contains(scene)) return false;
    if (scenes_.count() == 1) {
        Console::LogError("Unloading the last loaded scene " + scene->name() + " is not supported.");
        return false;
    }
    // The objects go before the scene, whose root list is still needed to find and unlink them.
    DestroyRootsOf({scene});
    return scenes_.Remove(scene);
}

void Runtime::UnloadAllScenes() {
    DestroyRootsOf(scenes_.loaded());
    scenes_.Clear();
}

void Runtime::DestroyRootsOf(const std::vector<Scene*>& scenes) {
    // An OnDestroy may make new objects, and they land in the active scene, which may be one of
    // these: repeat (a bounded number of rounds) so no object outlives its scene unseen.
    for (int round = 0; round < 16; ++round) {
        // Covers all the scenes together, as a callback may add a root to one already passed. With
        // no new objects this takes two rounds: one that destroys and one that finds nothing.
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
        // Without a scene these roots are no longer reached by ForEachObject, but objects_ still
        // owns them.
        for (GameObject* root : roots) DetachFromParentOrScene(root);
    }
}

// The stack holds raw pointers and the children are read after fn returns, so fn must not free
// objects during the walk.
void Runtime::ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) const {
    std::vector<Scene*> order = scenes_.loaded();
    if (Scene* keep = scenes_.keepIfMade()) order.push_back(keep);
    std::vector<GameObject*> stack;
    for (Scene* scene : order) {
        const auto& roots = scene->GetRootGameObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            // Skips the whole branch, which loses nothing: below an inactive object no flag is
            // true.
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (go->isDestroying() && !includeInactive) continue;
            if (fn(go)) return;
            const auto& kids = go->children();
            for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
        }
    }
}

}  // namespace engine
