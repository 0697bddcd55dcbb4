#pragma once
// The level effect: cloud puffs over the picture, switched on once a level has loaded and off
// when it unloads. On first ShowEffect the manager makes three copies of its effect template at
// the world positions (25, 23), (25, 46) and (25, 69), under its own object, and keeps them for the
// rest of the game; every ShowEffect activates them and HitEffect deactivates them (nothing before
// any were made).
//
// A scene singleton: the one in the game scene when there is one, else made on a new object;
// kept across scene loads. It owns the copies (children of its object); the template is the
// scene's. Main thread only.

#include <vector>

#include "engine/core/Math.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "framework/core/MonoSingleton.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EffecrManager : public MonoSingleton<EffecrManager> {
public:
    static MonoSingletonAttribute SingletonAttribute() {
        return {{EMonoSingletonType::ExitsInScene, EMonoSingletonType::CreateOnNewObject}, false};
    }

    // Where the three copies stand.
    static constexpr engine::Vector3 kPlaces[3] = {{25, 23, 0}, {25, 46, 0}, {25, 69, 0}};

    // Set in the scene: the effect object that is copied.
    engine::Ref<engine::GameObject> effect;
    // The three copies, once made.
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    // True once the copies were made.
    bool isInit = false;

    // Makes the copies on first use, then activates them.
    void ShowEffect();
    // Deactivates the copies.
    void HitEffect();

    // Calls so far, for the level manager's tests.
    int ShowEffectCount() const { return showEffectCount_; }
    int HitEffectCount() const { return hitEffectCount_; }

    // The field list of object trees: effect.
    static void BindFields(EffecrManager& manager, engine::FieldVisitor& fields);
    // Registers the type for object trees; safe to call more than once.
    static void Register();

private:
    // ShowEffect calls so far.
    int showEffectCount_ = 0;
    // HitEffect calls so far.
    int hitEffectCount_ = 0;
};

}  // namespace ph
