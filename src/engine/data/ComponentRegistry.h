#pragma once
// Maps component type names to factories and field binders, so object trees can be read from
// and written to JSON. Registration is explicit: each layer registers its own types at start-up,
// from one file at the layer's top (engine/EngineComponents.h, framework/FrameworkComponents.h).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class FieldVisitor;

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        // Adds the component to an object (for transform types: makes it the object's transform).
        std::function<Component*(GameObject&)> add;
        // Reads or writes the component's fields.
        std::function<void(Component&, FieldVisitor&)> bind;
        bool isTransform = false;
    };

    static ComponentRegistry& Instance();

    // Registers T under `name`; registering a name again replaces the entry.
    template <typename T>
    void Register(std::string name, std::function<void(T&, FieldVisitor&)> bind = {});

    const Entry* Find(std::string_view name) const;
    const Entry* Find(std::type_index type) const;
    // The registered name of a component's run-time type; empty when not registered.
    std::string NameOf(const Component& component) const;
    std::vector<std::string> Names() const;

private:
    ComponentRegistry();
    void Add(Entry entry);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::string, Entry*> byName_;
    std::unordered_map<std::type_index, Entry*> byType_;
};

}  // namespace engine

#include "engine/objects/GameObject.h"

namespace engine {

template <typename T>
void ComponentRegistry::Register(std::string name, std::function<void(T&, FieldVisitor&)> bind) {
    Entry e;
    e.name = std::move(name);
    e.type = typeid(T);
    e.isTransform = std::is_base_of_v<Transform, T>;
    if constexpr (std::is_base_of_v<Transform, T>) {
        e.add = [](GameObject& go) -> Component* { return go.template ReplaceTransform<T>(); };
    } else {
        e.add = [](GameObject& go) -> Component* { return go.template AddComponent<T>(); };
    }
    if (bind) {
        e.bind = [bind = std::move(bind)](Component& c, FieldVisitor& v) { bind(static_cast<T&>(c), v); };
    }
    Add(std::move(e));
}

}  // namespace engine
