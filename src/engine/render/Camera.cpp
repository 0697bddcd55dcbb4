/*
 * Converts points between the world, screen pixels and the camera's viewport, working everything
 * out on demand from pixelRect and the transform's position. Nothing is cached, so a new screen
 * size, rect or orthographicSize counts from the next call. World and viewport points convert by
 * way of screen points. The static lookups scan the current Runtime's cameras, and BindFields
 * carries the settings to and from JSON.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/data/FieldVisitor.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "engine/render/ColorField.h"
#include "engine/render/Screen.h"

namespace engine {

Rect Camera::pixelRect() const {
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Rect wanted{rect.x * screen.width, rect.y * screen.height, rect.width * screen.width,
                      rect.height * screen.height};
    // Clipping changes the size the other methods work from: on a 1000 x 500 screen, a rect of
    // {0.5, 0, 1, 1} asks for 1000 pixels of width and keeps 500, so the aspect becomes 1 and the
    // view centres on the visible part.
    return wanted.Intersection(screen);
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rect without height gives 0 instead of a division by zero, and viewRect then has no width.
    return r.height > 0 ? r.width / r.height : 0;
}

float Camera::pixelsPerUnit() const {
    // Only the height sets the scale, which x and y share: 1080 pixels at orthographicSize 5 give
    // 108 pixels a unit. The lower bound keeps the divisor positive when the size is zero or
    // negative.
    return pixelRect().height / (2 * std::max(orthographicSize, 1e-6f));
}

Rect Camera::viewRect() const {
    const Vector3 c = transform()->position();
    const float halfHeight = std::max(orthographicSize, 1e-6f);
    const float halfWidth = halfHeight * aspect();
    return {c.x - halfWidth, c.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    const Rect r = pixelRect();
    const Vector3 c = transform()->position();
    const float ppu = pixelsPerUnit();
    // The camera's position lands on the centre of the pixel rect. On a full 1920 x 1080 view at
    // 108 pixels a unit, with the camera at the origin, world (1, 2) becomes (1068, 756).
    return {r.x + r.width / 2 + (w.x - c.x) * ppu, r.y + r.height / 2 + (w.y - c.y) * ppu, w.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    const Rect r = pixelRect();
    const Vector3 c = transform()->position();
    const float ppu = pixelsPerUnit();
    // The scale is 0 when the pixel rect has no height; the camera's own x and y then stand in for
    // the division. Written as a negation so that NaN is caught too.
    if (!(ppu > 0)) return {c.x, c.y, c.z + s.z};
    return {c.x + (s.x - r.x - r.width / 2) / ppu, c.y + (s.y - r.y - r.height / 2) / ppu, c.z + s.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = pixelRect();
    if (!(r.width > 0) || !(r.height > 0)) return {0, 0, s.z};
    return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    // A z of 0 puts the ray's origin at the camera's own z, whatever z the caller passed.
    return Ray(ScreenToWorldPoint({s.x, s.y, 0}), {0, 0, 1});
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    return ScreenToViewportPoint(WorldToScreenPoint(w));
}
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(v));
}

std::vector<Camera*> Camera::allCameras() {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return {};
    std::vector<Camera*> cameras = runtime->FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    // Stable, so cameras of equal depth keep the order FindObjectsOfType gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::main() {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : runtime->FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        // Kept as the fallback while the search for a tagged camera goes on.
        if (first == nullptr) first = c;
    }
    return first;
}

void Camera::BindFields(Camera& c, FieldVisitor& f) {
    f.Field("orthographicSize", c.orthographicSize);
    ColorField(f, "backgroundColor", c.backgroundColor);
    f.Field("clearFlags", c.clearFlags);
    f.Field("depth", c.depth);
    // Stays null when reading until Field fills it, so anything but an object leaves the rect as
    // it was.
    nlohmann::json r;
    if (!f.reading())
        r = {{"x", c.rect.x}, {"y", c.rect.y}, {"width", c.rect.width}, {"height", c.rect.height}};
    f.Field("rect", r);
    if (f.reading() && r.is_object()) {
        auto part = [&r](const char* key, float current) {
            auto it = r.find(key);
            // A part that is missing or not a number keeps its value: {"x": 0.5} moves the rect
            // and leaves its y and size alone.
            return it != r.end() && it->is_number() ? it->get<float>() : current;
        };
        c.rect = {part("x", c.rect.x), part("y", c.rect.y), part("width", c.rect.width),
                  part("height", c.rect.height)};
    }
    f.Field("cullingMask", c.cullingMask);
}

}  // namespace engine
