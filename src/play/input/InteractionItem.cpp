/*
 * Carries out the effect chosen for an item and then gives its feedback. ShowEffect has RunFind
 * pass the item's transform to the LevelManager method for its interactionEffect; a value that
 * matches no effect is logged and ends the call without vibration or clickedAction. Register
 * exposes interactionEffect and itemName as data fields, so the effect can differ per item.
 */
#include "play/input/InteractionItem.h"

#include <stdexcept>
#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "framework/audio/MusicManager.h"
#include "play/level/LevelManager.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph::Map {
namespace {

// The scene object whose children carry the animated items.
constexpr const char* kCarriersName = "TreasuresOnWhatAnimation";

}  // namespace

void InteractionItem::ShowEffect() {
    // False means only that the value matches no effect. A missing level manager or carrier still
    // counts as handled, so vibration and clickedAction follow.
    if (!RunFind()) {
        FirebaseUtil::LogException(std::out_of_range("InteractionItem " + gameObject()->name() + ": interactionEffect " +
                                                     std::to_string(static_cast<int>(interactionEffect)) +
                                                     " is not an effect"));
        return;
    }
    // None, Match and Events give no vibration here.
    const bool pulse = interactionEffect == InteractionEffect::Find ||
                       interactionEffect == InteractionEffect::Animation ||
                       interactionEffect == InteractionEffect::Challenge;
    if (pulse) {
        if (MusicManager* music = MusicManager::Instance()) music->Vibrate(sdk::HapticTypes::MediumImpact);
    }
    // Runs last, after the level manager has been told of the find, and may be unset.
    if (clickedAction) clickedAction();
}

bool InteractionItem::RunFind() {
    engine::Transform* self = transform();
    // There is no default label: a number outside the enumerators drops out of the switch to the
    // final return false. A new effect needs its own case here, or ShowEffect logs it as invalid.
    switch (interactionEffect) {
        case InteractionEffect::None:
            return true;
        case InteractionEffect::Find:
            if (LevelManager* levels = LevelManager::Instance()) levels->FindItem(self);
            return true;
        case InteractionEffect::Animation:
            // Without a carrier the level manager is not called.
            if (engine::Transform* carrier = FindAnimatedObject(self)) {
                if (LevelManager* levels = LevelManager::Instance()) levels->FindAnimationItem(self, self->name(), carrier);
            }
            return true;
        case InteractionEffect::Match:
            if (LevelManager* levels = LevelManager::Instance()) levels->FindItem_Match(self);
            return true;
        case InteractionEffect::Challenge:
            if (LevelManager* levels = LevelManager::Instance()) levels->FindBalloonItem(self);
            return true;
        case InteractionEffect::Events:
            if (LevelManager* levels = LevelManager::Instance()) levels->FindItem_Events(self);
            return true;
    }
    return false;
}

// Climbs from the tapped object to the ancestor directly below the carriers object. For
// TreasuresOnWhatAnimation > Bird > Wing with Wing tapped, it returns Bird; tapping Bird returns
// Bird itself. Reaching the root without a match gives null.
engine::Transform* InteractionItem::FindAnimatedObject(engine::Transform* tapped) {
    for (engine::Transform* t = tapped; t != nullptr; t = t->parent()) {
        const engine::Transform* parent = t->parent();
        if (parent != nullptr && parent->name() == kCarriersName) return t;
    }
    return nullptr;
}

void InteractionItem::Register() {
    engine::ComponentRegistry::Instance().Register<InteractionItem>(
        "InteractionItem", [](InteractionItem& item, engine::FieldVisitor& fields) {
            fields.Field("interactionEffect", item.interactionEffect);
            fields.Field("itemName", item.itemName);
        });
}

}  // namespace ph::Map
