/*
 * Ties the item's effect and kind to the names scene data uses; the clicked action is not bound
 * and must be set in code.
 */
#include "play/level/InteractionItem.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"

namespace ph::Map {

void InteractionItem::Register() {
    engine::ComponentRegistry::Instance().Register<InteractionItem>(
        "InteractionItem", [](InteractionItem& item, engine::FieldVisitor& fields) {
            fields.Field("interactionEffect", item.interactionEffect);
            fields.Field("itemName", item.itemName);
        });
}

}  // namespace ph::Map
