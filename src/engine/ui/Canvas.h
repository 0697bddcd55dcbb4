#pragma once
// The root of a screen-space user interface. A root canvas (one with no Canvas above it) covers
// the screen: its RectTransform is set each update to the screen's size divided by the scale
// (from a CanvasScaler on the same object, else scaleFactor), centred on the screen, and scaled
// by it, so that the canvas's world space is screen pixels. Root canvases are drawn after the
// world, lower sortingOrder first (ties in the order they were enabled), each in hierarchy order.
// A Canvas below another canvas is part of that canvas.

#include <vector>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"

namespace engine {

class FieldVisitor;
class RectTransform;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    // Screen pixels per canvas unit when there is no CanvasScaler.
    float scaleFactor = 1;
    // Canvas units per world unit of content authored in world units (a skeleton shown in the
    // canvas, a follower of its bones): such content is drawn this many times larger.
    float referencePixelsPerUnit = 100;

    RectTransform* rectTransform() const;
    // Whether no Canvas is above this one.
    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself when root).
    Canvas* rootCanvas() const;
    // The scale in use after the last update.
    float currentScale() const { return scale_; }

    // Sizes and places a root canvas for the current Screen size.
    void UpdateRect();
    // A screen point in the canvas's local units (origin at the canvas centre).
    Vector2 ScreenToCanvasPoint(Vector2 screen) const;

    // Enabled root canvases, in drawing order.
    static std::vector<Canvas*> RootCanvases();
    // Updates every root canvas's rectangle and runs the layout of its tree (layout groups,
    // fitters). The drawing pass and the event system call it; code that reads rectangles
    // right after changing a layout may call it too.
    static void ForceUpdateCanvases();

    // The field list of object trees: sortingOrder, scaleFactor, referencePixelsPerUnit.
    static void BindFields(Canvas& canvas, FieldVisitor& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scale_ = 1;
    unsigned long long enableIndex_ = 0;
};

}  // namespace engine
