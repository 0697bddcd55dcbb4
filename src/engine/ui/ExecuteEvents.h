#pragma once
// Finding the receivers of a pointer event and calling them.

#include <string>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/objects/GameObject.h"

namespace engine {

class ExecuteEvents {
public:
    // Whether the object has an active, enabled component implementing I.
    template <typename I>
    static bool CanHandle(const GameObject* go) {
        if (go == nullptr) return false;
        for (const auto& c : go->components()) {
            if (dynamic_cast<I*>(c.get()) != nullptr && c->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // The object itself or its nearest parent that can handle I; null when none can.
    template <typename I>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g != nullptr; g = g->parent()) {
            if (CanHandle<I>(g)) return g;
        }
        return nullptr;
    }

    // Calls `fn(handler)` on every active, enabled I of the object; returns whether there was one.
    // A handler that throws is reported and the others still run.
    template <typename I, typename F>
    static bool Execute(GameObject* go, F fn) {
        if (go == nullptr) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : go->components()) {
            if (dynamic_cast<I*>(c.get()) != nullptr && c->isActiveAndEnabled())
                handlers.emplace_back(c.get());
        }
        for (const Ref<Component>& h : handlers) {
            Component* c = h.get();
            if (c == nullptr || !c->isActiveAndEnabled()) continue;
            Guarded([go] { return "A pointer handler on " + go->name(); }, [&] { fn(*dynamic_cast<I*>(c)); });
        }
        return !handlers.empty();
    }

    // Execute on the nearest handler from `go` up; returns the object that handled it, or null.
    template <typename I, typename F>
    static GameObject* ExecuteHierarchy(GameObject* go, F fn) {
        GameObject* handler = GetEventHandler<I>(go);
        if (handler != nullptr) Execute<I>(handler, fn);
        return handler;
    }
};

}  // namespace engine
