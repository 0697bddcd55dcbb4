/*
 * Walks an object tree depth first and runs its layout controllers, parents before children, so a
 * child's own group works inside the rectangle its parent has just given it.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Visit(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    for (const auto& c : go.components()) {
        if (auto* self = dynamic_cast<ILayoutSelfController*>(c.get());
            self != nullptr && c->isActiveAndEnabled()) {
            self->SetLayout();
        }
    }
    // A second loop, so that self controllers have finished sizing this rectangle before a group
    // divides it, whatever the component order.
    for (const auto& c : go.components()) {
        if (auto* group = dynamic_cast<ILayoutGroupController*>(c.get());
            group != nullptr && c->isActiveAndEnabled()) {
            group->SetLayout();
        }
    }
    for (GameObject* child : go.children()) Visit(*child);
}

}  // namespace

void LayoutRebuilder::LayoutTree(RectTransform& root) {
    Visit(*root.gameObject());
}

}  // namespace engine
