#pragma once
// Position, z rotation and scale of a scene object, relative to its parent, and the ordered
// children of the hierarchy.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    // Local values, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    // Rotation about the z axis in degrees, counter-clockwise.
    float localEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees) { localEulerZ_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    float eulerZ() const;
    void SetEulerZ(float degrees);
    // The z rotations read as Euler angles, in [0, 360): what a turn compares with a target
    // angle (eulerZ and localEulerZ give the value as set, which may be any number of degrees).
    float eulerAnglesZ() const { return WrapDegrees(eulerZ()); }
    float localEulerAnglesZ() const { return WrapDegrees(localEulerZ_); }
    // Turns the object by `degrees` about the line through the world point `point` along `axis`:
    // its position swings about the point and its rotation changes by the same angle. Only axes
    // along z are turns of this 2D world: (0, 0, 1), the forward axis, turns counter-clockwise
    // for positive degrees, (0, 0, -1) clockwise (the length does not matter). An axis with an x
    // or y part, or of no length, is refused with a console error and nothing moves.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    // `degrees` brought into [0, 360).
    static float WrapDegrees(float degrees);
    // Product of the scales up the hierarchy (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    Transform* root() const;
    // Re-parents; with keepWorld the world position, rotation and scale stay as they were.
    // A null parent makes the object a root of its scene. Parenting under itself or one of its
    // descendants is refused with a console error.
    void SetParent(Transform* parent, bool keepWorld = true);

    int childCount() const;
    // Null when the index is out of range.
    Transform* GetChild(int index) const;
    // A descendant by path of names ("A/B"); inactive ones included. Segments "#n" pick the n-th child.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // The path of names from the root, "Root/Child".
    std::string GetPath() const;

    // Copies the local values of another transform (used when a transform is replaced by a subclass).
    virtual void CopyLocalFrom(const Transform& other);

protected:
    // Called after the local position was set from outside (SetLocalPosition, SetPosition,
    // CopyLocalFrom); subclasses that derive their own values from it (RectTransform) override it.
    virtual void OnLocalPositionChanged() {}
    // Called after SetParent moved this object under another parent.
    virtual void OnParentChanged() {}
    // Sets the local position without calling OnLocalPositionChanged.
    void StoreLocalPosition(Vector3 p) { localPosition_ = p; }

private:
    Vector3 localPosition_{};
    float localEulerZ_ = 0;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
