#pragma once
// Templates taken from a pool by name, the way views take their reward widgets and trail icons
// from the common pool: `PooledTemplates::Spawn(GameDefine::CommonPool(), "PropsTrailWidget", parent)`.
// The name is the resources template "Views/Pool/<name>" (content/resources/Views/Pool/<name>.json).
// Each template is built once per runtime into an inactive original kept across scene loads (under
// the root object "PooledTemplates"); the pool makes and reuses copies of that original, so copies
// of one name are told apart from copies of another.
//
// The originals belong to the current runtime (its module state); a missing or malformed template
// is reported by engine::Resources and spawns nothing. Main thread only.

#include <string>
#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine {
class ObjectPool;
}

namespace ph {

class PooledTemplates {
public:
    // The resources folder of the pooled templates.
    static constexpr std::string_view kFolder = "Views/Pool/";

    // A copy of the template `name` from `pool`, active and the last child of `parent`; null when
    // the template does not load.
    static engine::GameObject* Spawn(engine::ObjectPool& pool, std::string_view name, engine::Transform* parent);
    // The same, returning the copy's component T (null when its root has none).
    template <typename T>
    static T* Spawn(engine::ObjectPool& pool, std::string_view name, engine::Transform* parent) {
        engine::GameObject* copy = Spawn(pool, name, parent);
        return copy ? copy->template GetComponent<T>() : nullptr;
    }

    // The inactive original of the template `name`, built on first use; null when it does not load.
    static engine::GameObject* Original(std::string_view name);
};

}  // namespace ph
