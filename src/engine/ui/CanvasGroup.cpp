/*
 * Works out what the enabled groups on an object and its ancestors make of it: a combined alpha,
 * and whether it takes pointer hits or input. The three queries share one upward walk and differ
 * in the callback, whose result says whether to go on. Nothing is cached, so a changed field or
 * parent shows in the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

// Calls fn on each enabled group from `object` up, until fn returns false or a group ignores its parents.
template <typename F>
void ForEachGroup(const GameObject* object, F fn) {
    for (const GameObject* go = object; go != nullptr; go = go->parent()) {
        for (const auto& c : go->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group == nullptr || !group->enabled()) continue;
            // The group is applied before its ignoreParentGroups is read, so it still counts
            // itself.
            if (!fn(*group) || group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject* object) {
    float alpha = 1;
    ForEachGroup(object, [&alpha](const CanvasGroup& g) {
        // Alpha 0.5 on the object and 0.4 on its parent give 0.2; with no group the result stays
        // 1.
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
    bool blocks = true;
    // The assignment doubles as the return value, so the first group with the flag off ends the
    // walk with false.
    ForEachGroup(object, [&blocks](const CanvasGroup& g) { return blocks = g.blocksRaycasts; });
    return blocks;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
    bool interactable = true;
    ForEachGroup(object, [&interactable](const CanvasGroup& g) { return interactable = g.interactable; });
    return interactable;
}

void CanvasGroup::BindFields(CanvasGroup& g, FieldVisitor& f) {
    f.Field("alpha", g.alpha);
    f.Field("interactable", g.interactable);
    f.Field("blocksRaycasts", g.blocksRaycasts);
    f.Field("ignoreParentGroups", g.ignoreParentGroups);
}

}  // namespace engine
