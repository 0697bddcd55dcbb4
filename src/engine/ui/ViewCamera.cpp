/*
 * Converts points between the world a camera sees and canvas-local space, with screen coordinates
 * as the step between: the interface transforms' own world x and y are taken as screen positions.
 */
#include "engine/ui/ViewCamera.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* ViewCamera::canvas() const {
    return GetComponent<Canvas>();
}

Camera* ViewCamera::camera() const {
    if (Camera* c = worldCamera.get()) return c;
    return Camera::main();
}

Vector2 ViewCamera::ScreenToLocal(Vector2 screen, const RectTransform* space) const {
    // A null space means this component's own transform.
    const Transform* t = space != nullptr ? static_cast<const Transform*>(space) : transform();
    return t->InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

Vector2 ViewCamera::LocalToScreen(Vector2 local, const RectTransform* space) const {
    const Transform* t = space != nullptr ? static_cast<const Transform*>(space) : transform();
    return t->TransformPoint({local.x, local.y, 0}).xy();
}

Vector2 ViewCamera::WorldToLocal(Vector3 world, const RectTransform* space) const {
    const Camera* c = camera();
    // Without a camera the world x and y serve as the screen position.
    const Vector3 screen = c != nullptr ? c->WorldToScreenPoint(world) : world;
    // Depth is dropped here, so LocalToWorld has to be given one, which it passes to the camera as
    // the screen point's z.
    return ScreenToLocal(screen.xy(), space);
}

Vector3 ViewCamera::LocalToWorld(Vector2 local, float depth, const RectTransform* space) const {
    const Vector2 screen = LocalToScreen(local, space);
    const Camera* c = camera();
    return c != nullptr ? c->ScreenToWorldPoint({screen.x, screen.y, depth})
                        : Vector3{screen.x, screen.y, depth};
}

}  // namespace engine
