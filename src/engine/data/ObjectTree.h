#pragma once
// Object trees in JSON: building live objects from a tree, writing a live tree back, and
// Instantiate, which copies a template or a live object (copies are named "<name>(Clone)").
// The format is described in docs/object-trees.md.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/Prefab.h"
#include "engine/objects/GameObject.h"

namespace engine {

class Transform;

namespace ObjectTree {

// Builds the tree under `parent` (a root of the active scene when null). Returns the root, or null
// with a console error (and `error` set) when the JSON is not an object tree. Every component's
// fields are bound and references resolved before any Awake runs.
GameObject* Build(const nlohmann::json& tree, Transform* parent = nullptr, std::string* error = nullptr);

// The JSON of a live tree. References that leave the tree are written as null.
nlohmann::json Write(const GameObject& root);

}  // namespace ObjectTree

// Makes a live copy of a template.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// Copies a live object and its children. References inside the copy point into the copy;
// references to objects outside it point to the same objects as the original's.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
// Copies the object of a component and returns the copy's matching component.
template <typename T>
T* Instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false) {
    GameObject* copy = Instantiate(*component.gameObject(), parent, worldPositionStays);
    if (copy == nullptr) return nullptr;
    // The same component by position among the object's components of that type.
    auto originals = component.gameObject()->template GetComponents<T>();
    auto copies = copy->template GetComponents<T>();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i] == &component) return copies[i];
    }
    return copies.empty() ? nullptr : copies.front();
}

}  // namespace engine
