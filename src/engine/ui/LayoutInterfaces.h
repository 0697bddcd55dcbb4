#pragma once
// What the layout pass calls. Each canvas update walks the canvas's tree from the root down; on
// each active object it first runs the enabled self controllers (fitters that size their own
// rectangle), then the enabled group controllers (layout groups that place the children), then
// goes on to the children. A group sees its children's rectangles as their own fitters left
// them in the previous pass.

namespace engine {

class ILayoutSelfController {
public:
    virtual ~ILayoutSelfController() = default;
    virtual void SetLayout() = 0;
};

class ILayoutGroupController {
public:
    virtual ~ILayoutGroupController() = default;
    virtual void SetLayout() = 0;
    // The size the group would like (padding included), for fitters and parent groups.
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;
};

}  // namespace engine
