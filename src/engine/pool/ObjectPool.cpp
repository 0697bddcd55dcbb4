/*
 * Reuses copies of objects instead of instantiating new ones, with one named pool registry per
 * runtime. A pool records each copy under the copy's instance id, with the original's id, a
 * spawned flag and a generation number. Spawn takes an idle copy of the same original or
 * instantiates one; Despawn switches the copy off and parks it under the pool's root. The
 * generation changes on every spawn and despawn, which lets a delayed despawn see that it is out
 * of date.
 */
#include "engine/pool/ObjectPool.h"

#include <map>
#include <memory>

#include "engine/data/ObjectTree.h"
#include "engine/objects/Component.h"
#include "engine/objects/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// The pools of one runtime, by name.
struct PoolRegistry {
    // Every pool made so far; node-based, so references to pools stay valid.
    std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> pools;
};

// Kills the tweens of `object`, its components and everything below it.
void KillTweensBelow(GameObject* object) {
    TweenManager::Kill(object);
    Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i) KillTweensBelow(transform->GetChild(i)->gameObject());
}

// Tells every IPoolable component of `object` and its descendants that it went back to a pool.
void TellDespawned(GameObject* object) {
    for (Component* component : object->GetComponents<Component>()) {
        // Components that do not implement IPoolable are passed over; an object's own components
        // are told before those of its children.
        if (auto* poolable = dynamic_cast<IPoolable*>(component)) poolable->OnDespawned();
    }
    Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i) TellDespawned(transform->GetChild(i)->gameObject());
}

}  // namespace

ObjectPool& ObjectPool::Get(std::string_view name) {
    auto& pools = Runtime::Current().ModuleState<PoolRegistry>().pools;
    auto found = pools.find(name);
    if (found == pools.end()) {
        found = pools.emplace(std::string(name), std::make_unique<ObjectPool>(std::string(name))).first;
    }
    return *found->second;
}

Transform* ObjectPool::Root() {
    if (!root_) {
        GameObject* root = GameObject::Create("Pool_" + name_);
        // The root outlives scene loads, and the idle copies parked under it do too.
        DontDestroyOnLoad(root);
        root_ = root->transform();
    }
    return root_.get();
}

// Moves the idle copies to the new root at once; spawned ones follow when they are despawned. Null
// only forgets the root: idle copies stay where they are, and the next call of Root makes a new
// one.
void ObjectPool::SetRoot(Transform* root) {
    if (root_.get() == root) return;
    root_ = root;
    if (root == nullptr) return;
    for (auto& [id, copy] : copies_) {
        if (!copy.spawned && copy.object) copy.object->transform()->SetParent(root, false);
    }
}

// Null for objects this pool did not make and for records whose object is gone, so Despawn ignores
// both.
ObjectPool::Copy* ObjectPool::Find(const GameObject* object) {
    if (object == nullptr) return nullptr;
    auto found = copies_.find(object->GetInstanceID());
    if (found == copies_.end() || !found->second.object) return nullptr;
    return &found->second;
}

void ObjectPool::Prune() {
    std::erase_if(copies_, [](const auto& entry) { return !entry.second.object; });
}

GameObject* ObjectPool::Spawn(const GameObject& original, Transform* parent) {
    // The search below dereferences copy.object, so records of destroyed objects must go first.
    Prune();
    const std::int64_t originalId = original.GetInstanceID();
    Copy* idle = nullptr;
    for (auto& [id, copy] : copies_) {
        if (!copy.spawned && copy.original == originalId && !copy.object->isDestroying()) {
            idle = &copy;
            break;
        }
    }
    GameObject* object = nullptr;
    if (idle != nullptr) {
        object = idle->object.get();
        // With keepWorld false the local values are kept and now apply relative to the new parent.
        object->transform()->SetParent(parent, false);
    } else {
        object = Instantiate(original, parent, false);
        if (object == nullptr) return nullptr;
        idle = &copies_[object->GetInstanceID()];
        idle->object = object;
        idle->original = originalId;
    }
    idle->spawned = true;
    ++idle->generation;
    object->transform()->SetAsLastSibling();
    object->SetActive(true);
    return object;
}

void ObjectPool::DespawnNow(Copy& copy) {
    GameObject* object = copy.object.get();
    // Marked idle before the handlers run, so an OnDespawned that calls Despawn on the same object
    // returns early instead of recursing.
    copy.spawned = false;
    ++copy.generation;
    KillTweensBelow(object);
    // Handlers run while the object is still under its old parent and not yet switched off by the
    // pool.
    TellDespawned(object);
    object->SetActive(false);
    object->transform()->SetParent(Root(), false);
}

// A delay of zero or less despawns at once; otherwise a sequence does it later. Objects unknown to
// the pool or already idle are ignored, so a second call after an immediate despawn does no harm.
void ObjectPool::Despawn(GameObject* object, float delaySeconds) {
    Copy* copy = Find(object);
    if (copy == nullptr || !copy->spawned) return;
    if (delaySeconds <= 0) {
        DespawnNow(*copy);
        return;
    }
    const std::int64_t id = object->GetInstanceID();
    const std::uint64_t generation = copy->generation;
    // Captures the name, id and generation instead of pointers, as the object may be gone when the
    // callback runs. Example: a copy at generation 1 gets a delayed despawn, is despawned early
    // (2) and spawned again (3); the callback finds 3 instead of 1 and leaves the new use alone.
    Sequence::Create().AppendInterval(delaySeconds).AppendCallback([name = name_, id, generation] {
        Runtime* runtime = Runtime::TryCurrent();
        if (runtime == nullptr) return;
        ObjectPool& pool = Get(name);
        auto found = pool.copies_.find(id);
        if (found == pool.copies_.end()) return;
        Copy& later = found->second;
        // Destroyed, or despawned or spawned again since: this despawn is stale.
        if (!later.object || !later.spawned || later.generation != generation) return;
        pool.DespawnNow(later);
    });
}

void ObjectPool::DespawnAll() {
    Prune();
    // By id: a despawned component's handler may spawn or despawn meanwhile.
    std::vector<std::int64_t> out;
    for (const auto& [id, copy] : copies_) {
        if (copy.spawned) out.push_back(id);
    }
    for (std::int64_t id : out) {
        auto found = copies_.find(id);
        // Checked again for each id, since an earlier handler may have despawned or destroyed this
        // copy. Copies first created during the loop are not in the list and stay out.
        if (found != copies_.end() && found->second.object && found->second.spawned) DespawnNow(found->second);
    }
}

int ObjectPool::IdleCount(const GameObject& original) const {
    int count = 0;
    for (const auto& [id, copy] : copies_) {
        // Records of destroyed objects can linger until the next Prune, so they are skipped here.
        if (copy.object && !copy.spawned && copy.original == original.GetInstanceID()) ++count;
    }
    return count;
}

int ObjectPool::SpawnedCount() const {
    int count = 0;
    for (const auto& [id, copy] : copies_) {
        if (copy.object && copy.spawned) ++count;
    }
    return count;
}

}  // namespace engine
