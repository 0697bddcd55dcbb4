#pragma once
// Overrides the sizes a layout group reads from an object: values below 0 are not set (the
// object's graphics and groups then decide). ignoreLayout takes the object out of its parent's
// layout group altogether.

#include "engine/objects/Component.h"

namespace engine {

class FieldVisitor;

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    // Shares of the space left over in a layout group (0 or unset: none).
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    // The field list of object trees: every member above, by its name.
    static void BindFields(LayoutElement& element, FieldVisitor& fields);
};

}  // namespace engine
