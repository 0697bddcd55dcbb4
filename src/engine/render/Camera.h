#pragma once
// An orthographic camera: shows the world around its transform's position, orthographicSize
// world units above and below the centre, on the part of the screen given by `rect`.
//
// Screen points are in pixels of the Screen (the renderer's logical size) with the origin at the
// bottom-left corner and y up; viewport points are 0..1 across the camera's rect; the z of a
// screen or viewport point is the distance in front of the camera along z. The camera's own
// rotation and scale are not used.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/objects/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class FieldVisitor;

enum class CameraClearFlags { SolidColor = 0, Nothing = 1 };

class Camera : public Component {
public:
    // Half the height of the view in world units.
    float orthographicSize = 5;
    // Fills the camera's rect before it draws (with SolidColor).
    Color backgroundColor{0, 0, 0, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Cameras draw from the lowest depth up.
    float depth = 0;
    // The part of the screen, normalised (0,0 bottom-left to 1,1 top-right).
    Rect rect{0, 0, 1, 1};
    // Bit n set: objects on layer n are drawn.
    int cullingMask = ~0;

    // Width over height of the pixel rect.
    float aspect() const;
    // The camera's rect in screen pixels (clipped to the screen).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // The world rectangle in view (x, y of its bottom-left corner).
    Rect viewRect() const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the camera's plane through a screen point (its z is not used), along +z.
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first active, enabled camera tagged "MainCamera", else the first active, enabled
    // camera; null when there is none.
    static Camera* main();
    // Active, enabled cameras in drawing order (depth, then scene order).
    static std::vector<Camera*> allCameras();

    // The field list of object trees: orthographicSize, backgroundColor, clearFlags, depth,
    // rect {x, y, width, height}, cullingMask.
    static void BindFields(Camera& camera, FieldVisitor& fields);
};

}  // namespace engine
