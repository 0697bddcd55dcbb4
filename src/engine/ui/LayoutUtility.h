#pragma once
// The sizes layout code reads from an object, per axis (0 horizontal, 1 vertical):
// - preferred: a LayoutElement's preferred size when set, else the largest preferred size of the
//   object's enabled graphics (a Text's text, an Image's sprite) and layout groups; never below
//   the minimum;
// - minimum: a LayoutElement's minimum when set, else 0;
// - flexible: a LayoutElement's flexible share when set, else 0.

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether a LayoutElement takes the object out of layout groups.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
