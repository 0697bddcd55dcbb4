/*
 * Switches a fixed set of effect copies on and off, making them under this object the first time
 * they are shown. Copies are held by reference, so one destroyed elsewhere is skipped on later
 * calls.
 */
#include "play/feedback/EffecrManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ObjectTree.h"

namespace ph {

void EffecrManager::ShowEffect() {
    ++showEffectCount_;
    if (!isInit) {
        if (engine::GameObject* original = effect.get()) {
            for (const engine::Vector3& place : kPlaces) {
                engine::GameObject* copy = engine::Instantiate(*original, transform(), false);
                if (copy == nullptr) continue;
                copy->transform()->SetPosition(place);
                gameObjects.emplace_back(copy);
            }
        }
        // Reached only with a live template, so a call without one tries again at the next show. A
        // copy that failed to instantiate is not retried.
        isInit = true;
    }
    for (const auto& copy : gameObjects) {
        if (copy) copy->SetActive(true);
    }
}

void EffecrManager::HitEffect() {
    ++hitEffectCount_;
    for (const auto& copy : gameObjects) {
        if (copy) copy->SetActive(false);
    }
}

void EffecrManager::BindFields(EffecrManager& manager, engine::FieldVisitor& fields) {
    fields.Ref("effect", manager.effect);
}

void EffecrManager::Register() {
    engine::ComponentRegistry::Instance().Register<EffecrManager>("EffecrManager", &EffecrManager::BindFields);
}

}  // namespace ph
