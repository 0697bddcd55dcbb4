#pragma once
// Fades and gates the input of a subtree of user-interface objects. Groups multiply down the
// tree: an object is drawn at the product of the alphas of the groups above it (up to and
// including the first one with ignoreParentGroups), takes pointer hits only when none of those
// groups has blocksRaycasts off, and its controls are interactable only when none has
// interactable off.

#include "engine/objects/Component.h"

namespace engine {

class GameObject;
class FieldVisitor;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // When set, groups above this one are not taken into account.
    bool ignoreParentGroups = false;

    // The alpha the groups on and above `object` give it.
    static float AlphaOf(const GameObject* object);
    // Whether the groups on and above `object` let it take pointer hits.
    static bool BlocksRaycastsAt(const GameObject* object);
    // Whether the groups on and above `object` let its controls be used.
    static bool InteractableAt(const GameObject* object);

    // The field list of object trees: alpha, interactable, blocksRaycasts, ignoreParentGroups.
    static void BindFields(CanvasGroup& group, FieldVisitor& fields);
};

}  // namespace engine
