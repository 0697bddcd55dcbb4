#pragma once
// The burst shown where a balloon is found: four particle systems (confetti, shreds, sparks, a
// puff) in one object, shown in the balloon's colour and pooled. The particle systems play on
// their own when the burst's object is activated; nothing here starts them.
//
// ShowEffect(pos, color) takes a burst (GetBalloonEffect: the first idle one of the pool, else a
// copy of the game root's template `GameManager::balloonEffect`) and shows it (ShowThisEffect:
// active at pos, the start colour of all four systems set to color, and the Recycle routine
// started on CoroutineTools). Recycle: 4 s of game time later the burst is deactivated and
// appended to the pool, so a burst is reusable 4 s after it started and the pool only grows.
//
// The bursts are the runtime's objects; copies live in the keep-across-loads scene, so a level's
// unload does not take them away. The pool holds weak handles and drops any burst that was
// destroyed all the same (an unload of the keep scene, the end of a world), so a destroyed burst
// is never handed out again. Main thread only.

#include <functional>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Routine.h"
#include "play/level/TemplateRef.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class BalloonEffect : public engine::Component {
public:
    // Seconds from ShowThisEffect until the burst is back in the pool.
    static constexpr float kRecycleSeconds = 4;

    // The burst's particle systems (set in the template).
    engine::Ref<engine::ParticleSystem> particleSystem1;
    engine::Ref<engine::ParticleSystem> particleSystem2;
    engine::Ref<engine::ParticleSystem> particleSystem3;
    engine::Ref<engine::ParticleSystem> particleSystem4;

    // The idle bursts, first returned first; shared by all. Destroyed ones are dropped when met.
    static inline std::vector<engine::Ref<BalloonEffect>> usableBalloonEffects;

    // Where a new burst's template comes from: GameRootTemplate (the game root's balloonEffect)
    // unless replaced, as tests without a game root do (and put back).
    using TemplateSource = std::function<const Map::TemplateRef*()>;
    static inline TemplateSource templateSource;
    // The game root's balloonEffect; null (reported) without a game root.
    static const Map::TemplateRef* GameRootTemplate();

    // Shows one burst at `pos` in `color` (nothing, reported, when no burst can be had).
    static void ShowEffect(engine::Vector3 pos, engine::Color color);
    // The first live burst of the pool, taken out of it; when the pool has none, a new copy of the
    // template (templateSource), kept across scene loads. Null (reported) without a game root, a
    // template, or a BalloonEffect on the template's root.
    static BalloonEffect* GetBalloonEffect();

    // Activates the burst at the world position `pos`, sets the start colour of its four systems to
    // `color` and starts Recycle on the shared routine host.
    void ShowThisEffect(engine::Vector3 pos, engine::Color color);
    // Waits kRecycleSeconds of game time, then deactivates the burst and returns it to the pool
    // (when it still exists).
    engine::Routine Recycle();

    // The field list of object trees: particleSystem1 ... particleSystem4.
    static void BindFields(BalloonEffect& effect, engine::FieldVisitor& fields);
    // Registers the component type "BalloonEffect"; safe to call again.
    static void Register();
};

}  // namespace ph
