#pragma once
// Object pools: named stores of idle copies of templates, so that objects shown again and again
// (flying icons, item-bar cells, reward widgets) are reused instead of made and destroyed.
//
//     engine::ObjectPool& pool = engine::ObjectPool::Get("common");
//     GameObject* icon = pool.Spawn(*iconTemplate, hud->transform());  // active, last sibling
//     pool.Despawn(icon, 0.3f);                                         // idle again after 0.3 s
//
// Spawn takes an idle copy of the template when there is one, else makes a new copy; either way
// the copy is active and the last child of `parent`. Despawn makes a spawned copy idle: inactive,
// a child of the pool's root object, its tweens (and those of its children) killed, and every
// component that implements IPoolable told (OnDespawned), so that pending one-shot actions are
// dropped and a reused copy never runs a stale one. A delayed despawn does nothing when the copy
// was destroyed, despawned or spawned again in the meantime.
//
// The pools belong to the current Runtime (its module state): a new runtime starts with none.
// A pool owns no objects: the copies are scene objects under their parents or under the root, and
// one destroyed with its parent is simply forgotten. The root is made on first use (a root object
// "Pool_<name>", kept across scene loads) unless one is set with SetRoot. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"

namespace engine {

// A component that hears when its object goes back to a pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    // The object was despawned: stop whatever is pending (its tweens are already killed).
    virtual void OnDespawned() = 0;
};

class ObjectPool {
public:
    // The pool called `name` in the current runtime; made on first use.
    static ObjectPool& Get(std::string_view name);

    explicit ObjectPool(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // The object under which idle copies wait; made on first use unless set.
    Transform* Root();
    // Idle copies wait under `root` from now on (those already idle are moved there).
    void SetRoot(Transform* root);

    // An idle copy of `original` or a new one, active and the last child of `parent` (a root of
    // the active scene when null). Null when the copy could not be made.
    GameObject* Spawn(const GameObject& original, Transform* parent);
    // The same for the object of a component; returns the copy's matching component.
    template <typename T>
    T* Spawn(const T& component, Transform* parent) {
        GameObject* copy = Spawn(*component.gameObject(), parent);
        return copy ? copy->template GetComponent<T>() : nullptr;
    }

    // Makes a spawned copy idle now, or after `delaySeconds` of game time. An object this pool did
    // not spawn, or one already idle, is left alone.
    void Despawn(GameObject* object, float delaySeconds = 0);
    // Makes every spawned copy idle now.
    void DespawnAll();

    // How many copies of `original` wait idle; how many copies are out (spawned, alive).
    int IdleCount(const GameObject& original) const;
    int SpawnedCount() const;

private:
    // One copy this pool made.
    struct Copy {
        // The copy (empty once destroyed).
        Ref<GameObject> object;
        // The instance id of its template.
        std::int64_t original = 0;
        // Raised at every spawn and despawn, so a delayed despawn knows whether it is stale.
        std::uint64_t generation = 0;
        // True while spawned (out of the pool).
        bool spawned = false;
    };

    Copy* Find(const GameObject* object);
    void DespawnNow(Copy& copy);
    // Drops the records of destroyed copies.
    void Prune();

    // The pool's name (also the default root's name).
    std::string name_;
    // The object idle copies wait under (empty until made or set).
    Ref<Transform> root_;
    // Every copy this pool made and still knows, by the copy's instance id.
    std::unordered_map<std::int64_t, Copy> copies_;
};

}  // namespace engine
