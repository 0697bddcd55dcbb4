/*
 * Resolves a template on demand: Get() loads it by path and keeps it, and Instantiate() copies
 * what Get() returns.
 */
#include "play/level/TemplateRef.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Resources.h"

namespace ph::Map {

std::shared_ptr<const engine::Prefab> TemplateRef::Get() const {
    if (prefab_ == nullptr && !path.empty()) prefab_ = engine::Resources::LoadPrefab(path);
    return prefab_;
}

engine::GameObject* TemplateRef::Instantiate(engine::Transform* parent) const {
    std::shared_ptr<const engine::Prefab> prefab = Get();
    return prefab ? engine::Instantiate(*prefab, parent) : nullptr;
}

void TemplateRef::Bind(const char* name, engine::FieldVisitor& fields) {
    const std::string before = path;
    fields.Field(name, path);
    // Without the reset Get() would go on returning the template of the old path.
    if (fields.reading() && path != before) prefab_.reset();
}

}  // namespace ph::Map
