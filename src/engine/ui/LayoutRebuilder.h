#pragma once
// Runs the layout controllers of a tree (see LayoutInterfaces.h). Canvas::ForceUpdateCanvases
// runs it on every root canvas; call it on a subtree to lay it out right away.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void LayoutTree(RectTransform& root);
};

}  // namespace engine
