/*
 * Checks a template before copying it, so a failed lookup leaves no stray object behind.
 */
#include "framework/core/MonoSingleton.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Resources.h"

namespace ph::mono_singleton_internal {

TemplateCopy InstantiateTemplate(const std::string& path, std::type_index type) {
    TemplateCopy made;
    const auto* entry = engine::ComponentRegistry::Instance().Find(type);
    auto prefab = engine::Resources::LoadPrefab(path);
    if (prefab == nullptr || entry == nullptr || !prefab->RootHasComponent(entry->name)) return made;
    made.found = true;
    made.name = prefab->name;
    // `found` is already true here, so a null copy means copying failed, not a missing template.
    made.copy = engine::Instantiate(*prefab);
    return made;
}

}  // namespace ph::mono_singleton_internal
