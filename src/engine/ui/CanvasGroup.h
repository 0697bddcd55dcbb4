#pragma once
// Fades and gates the input of a subtree of user-interface objects.

#include "engine/objects/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // When set, groups above this one are not taken into account.
    bool ignoreParentGroups = false;
};

}  // namespace engine
