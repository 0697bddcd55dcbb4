/*
 * Shows a coloured burst by reusing an idle one or copying a template, and takes it back after a
 * fixed time. A burst leaves the shared pool before it is shown, and only Recycle puts it back, so
 * one that is still playing cannot be handed out twice. The pool is static and outlives individual
 * bursts, which is why handles are checked both when taken out and after the wait.
 */
#include "play/feedback/BalloonEffect.h"

#include "engine/core/Console.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "framework/core/CoroutineTools.h"
#include "game/startup/GameManager.h"

namespace ph {

void BalloonEffect::ShowEffect(engine::Vector3 pos, engine::Color color) {
    if (BalloonEffect* effect = GetBalloonEffect()) effect->ShowThisEffect(pos, color);
}

const Map::TemplateRef* BalloonEffect::GameRootTemplate() {
    // Without a game root, Instance() reports it.
    GameManager* root = GameManager::Instance();
    return root != nullptr ? &root->balloonEffect : nullptr;
}

BalloonEffect* BalloonEffect::GetBalloonEffect() {
    // Each pass removes the front handle before testing it, so dead entries disappear and the loop
    // ends even if none is usable.
    while (!usableBalloonEffects.empty()) {
        BalloonEffect* idle = usableBalloonEffects.front().get();
        usableBalloonEffects.erase(usableBalloonEffects.begin());
        // An object already marked for destruction can still be reachable through its handle,
        // hence the second test.
        if (idle != nullptr && !idle->gameObject()->isDestroying()) return idle;
    }
    // An empty templateSource selects the game root's template.
    const Map::TemplateRef* burst = templateSource ? templateSource() : GameRootTemplate();
    if (burst == nullptr) return nullptr;
    if (!*burst) {
        engine::Console::LogError("No balloon burst template: the game root's balloonEffect is not set");
        return nullptr;
    }
    engine::GameObject* copy = burst->Instantiate();
    if (copy == nullptr) return nullptr;
    auto* effect = copy->GetComponent<BalloonEffect>();
    if (effect == nullptr) {
        engine::Console::LogError("The balloon burst template " + burst->path +
                                  " has no BalloonEffect on its root");
        // The copy is already in the scene, so it is destroyed here rather than left behind
        // without an owner.
        engine::Destroy(copy);
        return nullptr;
    }
    engine::DontDestroyOnLoad(copy);
    return effect;
}

void BalloonEffect::ShowThisEffect(engine::Vector3 pos, engine::Color color) {
    gameObject()->SetActive(true);
    transform()->SetPosition(pos);
    for (const engine::Ref<engine::ParticleSystem>* system :
         {&particleSystem1, &particleSystem2, &particleSystem3, &particleSystem4}) {
        if (engine::ParticleSystem* particles = system->get()) particles->startColor = color;
    }
    // The routine runs on the shared host and not on the burst, because it deactivates the burst's
    // own object.
    if (CoroutineTools* host = CoroutineTools::Instance()) host->StartCoroutine(Recycle());
}

engine::Routine BalloonEffect::Recycle() {
    // The burst may be destroyed while the routine waits: only the handle is used after the wait.
    const engine::Ref<BalloonEffect> self(this);
    co_await engine::WaitForSeconds(kRecycleSeconds);
    if (!self || self->gameObject()->isDestroying()) co_return;
    self->gameObject()->SetActive(false);
    // Appending here and taking from the front reuses the longest idle burst first. With bursts
    // shown at 0 s and 1 s, one at 2 s needs a new copy, while one at 4.5 s gets the first back.
    usableBalloonEffects.push_back(self);
}

void BalloonEffect::BindFields(BalloonEffect& effect, engine::FieldVisitor& fields) {
    fields.Ref("particleSystem1", effect.particleSystem1);
    fields.Ref("particleSystem2", effect.particleSystem2);
    fields.Ref("particleSystem3", effect.particleSystem3);
    fields.Ref("particleSystem4", effect.particleSystem4);
}

void BalloonEffect::Register() {
    engine::ComponentRegistry::Instance().Register<BalloonEffect>("BalloonEffect",
                                                                  &BalloonEffect::BindFields);
}

}  // namespace ph
