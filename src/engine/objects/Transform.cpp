/*
 * Computes world values on demand by walking up the parent chain; only local values are stored, so
 * moving a parent needs no update of its children. Points go out to the world through scale,
 * rotation and translation at each level, and come back through the inverse steps in reverse
 * order. Parent and child links live in the GameObjects and the scene's root list, and this code
 * reads or reorders them there. Position setters end in OnLocalPositionChanged, so that subclasses
 * can follow.
 */
#include "engine/objects/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Scene.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Counter-clockwise turn in the xy plane with z kept: (1, 0) turned by 90 degrees becomes about
// (0, 1). Zero degrees returns v untouched, free of round-off.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to zero cannot be inverted; it yields 0 instead of infinity or NaN, which would
// spread into stored positions and scales.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

// Scale first, then rotation, then translation, then the same in the parent. With scale 2,
// rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 scaled{p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
    Vector3 local = Rotate(scaled, localEulerZ_) + localPosition_;
    const Transform* up = parent();
    return up ? up->TransformPoint(local) : local;
}

// Undoes TransformPoint from the root down: the parents are inverted first, then this object's
// translation, rotation and scale. Keep the two methods in step, since SetPosition relies on them
// being inverses.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    Vector3 inParent = up ? up->InverseTransformPoint(world) : world;
    Vector3 unrotated = Rotate(inParent - localPosition_, -localEulerZ_);
    return {SafeDiv(unrotated.x, localScale_.x), SafeDiv(unrotated.y, localScale_.y),
            SafeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    // The local position is already in the parent's space, so this object's own scale and rotation
    // play no part.
    return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    OnLocalPositionChanged();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    localPosition_ = up ? up->InverseTransformPoint(world) : world;
    OnLocalPositionChanged();
}

float Transform::eulerZ() const {
    const Transform* up = parent();
    return localEulerZ_ + (up ? up->eulerZ() : 0);
}

void Transform::SetEulerZ(float degrees) {
    const Transform* up = parent();
    // Stores the difference to the parent's world angle, unwrapped: 90 under a parent at 30 stores
    // 60, and 10 under a parent at 30 stores -20.
    localEulerZ_ = degrees - (up ? up->eulerZ() : 0);
}

float Transform::WrapDegrees(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which becomes 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative angle plus 360 rounds to 360 itself.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    if (axis.x != 0 || axis.y != 0 || axis.z == 0) {
        Console::LogError("RotateAround of " + name() + " turns only about the z axis");
        return;
    }
    const float turn = axis.z > 0 ? degrees : -degrees;
    const Vector3 offset = position() - point;
    // Turning about its own position leaves the position exactly as it was.
    if (offset.x != 0 || offset.y != 0) SetPosition(point + Rotate(offset, turn));
    SetEulerZ(eulerZ() + turn);
}

// Multiplies axis by axis and ignores rotation between the levels.
Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    if (!up) return localScale_;
    Vector3 s = up->lossyScale();
    return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* up = t->parent()) t = up;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent()) return;
    // A cycle in the hierarchy would make the upward walks here, such as root and IsChildOf, run
    // forever.
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(this))) {
        Console::LogError("Cannot set the parent of " + name() + " to itself or one of its children.");
        return;
    }
    // World values depend on the parent chain, so they must be read before Reparent changes it.
    // The setters below then convert them back against the new chain.
    const Vector3 worldPos = position();
    const float worldRot = eulerZ();
    const Vector3 worldScale = lossyScale();
    Runtime::Current().Reparent(gameObject(), newParent ? newParent->gameObject() : nullptr);
    if (keepWorld) {
        SetPosition(worldPos);
        SetEulerZ(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent of world scale 4 is stored as 0.5. A parent axis of
        // scale 0 stores 0, so the world scale on that axis is not kept.
        localScale_ = {SafeDiv(worldScale.x, parentScale.x), SafeDiv(worldScale.y, parentScale.y),
                       SafeDiv(worldScale.z, parentScale.z)};
    }
    OnParentChanged();
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& kids = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return kids[static_cast<std::size_t>(index)]->transform();
}

// Consumes one segment per pass and steps down one level. Empty and "." segments are skipped, so
// "/A//B" equals "A/B" and an empty path returns this transform. The search does not backtrack: if
// two children are named A and only the second has a child B, "A/B" gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        Transform* next = nullptr;
        // The index counts from 0, so "#1" is the second child. A lone "#" is looked up as a name,
        // and "#1a" ends the whole search with null.
        if (segment.size() > 1 && segment[0] == '#') {
            int index = 0;
            for (char ch : segment.substr(1)) {
                if (ch < '0' || ch > '9') return nullptr;
                index = index * 10 + (ch - '0');
            }
            next = current->GetChild(index);
        } else {
            for (GameObject* child : current->gameObject()->children()) {
                if (child->name() == segment) {
                    next = child->transform();
                    break;
                }
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// The walk starts at this transform, so a transform counts as a child of itself. A null ancestor
// gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

namespace {
// The list that holds the object's order: its parent's children, or the scene's roots when it has
// no parent. It is the live list, so edits change the hierarchy order directly; null for a root
// without a scene.
std::vector<GameObject*>* SiblingList(GameObject* go) {
    if (GameObject* p = go->parent()) return &const_cast<std::vector<GameObject*>&>(p->children());
    Scene* scene = go->scene();
    return scene ? &scene->MutableRoots() : nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    std::vector<GameObject*>* list = SiblingList(gameObject());
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), gameObject());
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<GameObject*>* list = SiblingList(gameObject());
    if (!list || list->empty()) return;
    auto it = std::find(list->begin(), list->end(), gameObject());
    if (it == list->end()) return;
    list->erase(it);
    // The clamp comes after the erase, so the index is the final position among the remaining
    // siblings. In a list of 4, index 9 becomes 3, which inserts at the end.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, gameObject());
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Larger than a real sibling count; SetSiblingIndex clamps it to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

std::string Transform::GetPath() const {
    std::string path = name();
    for (const Transform* t = parent(); t != nullptr; t = t->parent()) path = t->name() + "/" + path;
    return path;
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localEulerZ_ = other.localEulerZ_;
    localScale_ = other.localScale_;
    // Called once, after all three values are stored, so an override sees the complete copy.
    OnLocalPositionChanged();
}

}  // namespace engine
