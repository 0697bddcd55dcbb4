#pragma once
// A template that a scene component instantiates (a cloud under the picture, a debug marker): in
// object trees a resources path ("Level/BottomCloud" → content/resources/Level/BottomCloud.json),
// loaded on first use through engine::Resources, which keeps loaded templates. Code and tests may
// hand it a template directly instead. Main thread only.

#include <memory>
#include <string>

#include "engine/data/Prefab.h"
#include "engine/objects/GameObject.h"

namespace engine {
class FieldVisitor;
}

namespace ph::Map {

class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string resourcesPath) : path(std::move(resourcesPath)) {}
    explicit TemplateRef(std::shared_ptr<const engine::Prefab> given) : prefab_(std::move(given)) {}

    // The resources path of the template; empty when none is set (or it was given directly).
    std::string path;

    // Whether a template is set (given, or named by a path).
    explicit operator bool() const { return prefab_ != nullptr || !path.empty(); }
    // The template: the one given, else the one at `path`; null when unset or it does not load
    // (the load failure is on the console).
    std::shared_ptr<const engine::Prefab> Get() const;
    // A copy of the template under `parent` (a root of the active scene when null), named
    // "<name>(Clone)"; null when there is no template.
    engine::GameObject* Instantiate(engine::Transform* parent = nullptr) const;

    // Binds `path` as the field `name` of a component's field list.
    void Bind(const char* name, engine::FieldVisitor& fields);

private:
    // The template once given or loaded.
    mutable std::shared_ptr<const engine::Prefab> prefab_;
};

}  // namespace ph::Map
