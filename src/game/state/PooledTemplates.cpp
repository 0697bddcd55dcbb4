#include "game/state/PooledTemplates.h"

#include <functional>
#include <map>
#include <memory>

#include "engine/data/ObjectTree.h"
#include "engine/data/Resources.h"
#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "engine/pool/ObjectPool.h"

namespace ph {

namespace {

// The originals of one runtime.
struct Originals {
    // The inactive object the originals wait under (empty until made, or once destroyed).
    engine::Ref<engine::Transform> root;
    // Every original built so far, by template name (an entry is empty once its object is gone).
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> byName;
};

}  // namespace

engine::GameObject* PooledTemplates::Original(std::string_view name) {
    Originals& originals = engine::Runtime::Current().ModuleState<Originals>();
    if (auto found = originals.byName.find(name); found != originals.byName.end() && found->second) {
        return found->second.get();
    }
    std::shared_ptr<const engine::Prefab> prefab = engine::Resources::LoadPrefab(std::string(kFolder) + std::string(name));
    if (prefab == nullptr) return nullptr;
    if (!originals.root) {
        engine::GameObject* root = engine::GameObject::Create("PooledTemplates");
        root->SetActive(false);
        engine::DontDestroyOnLoad(root);
        originals.root = root->transform();
    }
    // Built under the inactive root, the original never wakes; only its copies do.
    engine::GameObject* original = engine::Instantiate(*prefab, originals.root.get());
    if (original == nullptr) return nullptr;
    originals.byName[std::string(name)] = original;
    return original;
}

engine::GameObject* PooledTemplates::Spawn(engine::ObjectPool& pool, std::string_view name,
                                           engine::Transform* parent) {
    engine::GameObject* original = Original(name);
    return original ? pool.Spawn(*original, parent) : nullptr;
}

}  // namespace ph
