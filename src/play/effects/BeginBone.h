#pragma once
// Keeps a user-interface object on one bone of a skeleton shown in a canvas (a sparkle on a
// chest's lid, a label on a character's hand). It finds the bone when it starts and follows it
// after every frame's animation (LateUpdate), while its object has a RectTransform.
//
// Each late frame, with units = the reference pixels per unit of the canvas on the skeleton's
// object or the nearest one above it (100 without a canvas):
// - only when the skeleton's object is this object's parent (decided at start): local x and y =
//   units × the bone's world x and y + offcetX / offcetY (followXYPosition), local z = 0
//   (followZPosition), local z rotation = the bone's world rotation (followBoneRotation);
// - always: the local scale = (the bone's world scale x, y, 1) with followLocalScale, else the
//   object's own; with followSkeletonFlip its y is multiplied by the sign of the skeleton's
//   ScaleX × ScaleY (+1 for zero or more, -1 below zero). The flip is applied once, not again
//   every frame: without followLocalScale the y scale changes sign only when the flip changes.
// A bone name the skeleton does not have leaves the object as it is. When the skeleton is set up
// again (SkeletonAnimation::Initialize, a new skeleton) the bone is looked up again.
//
// The skeleton component and the bone belong to the skeleton's object; this holds a weak handle
// and a pointer it refreshes. Main thread only.

#include <string>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class BeginBone : public engine::Component {
public:
    // Canvas units per skeleton unit when no canvas is found above the skeleton.
    static constexpr float kDefaultUnits = 100;

    // The skeleton followed.
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    std::string boneName;
    // The bone found (null before start, or when the skeleton has no bone of that name).
    engine::Bone* bone = nullptr;
    bool followXYPosition = true;
    bool followZPosition = true;
    bool followBoneRotation = true;
    bool followLocalScale = false;
    bool followSkeletonFlip = true;
    // Added to the followed position, canvas units.
    float offcetX = 0;
    float offcetY = 0;
    // The skeleton's transform (set at start).
    engine::Ref<engine::Transform> skeletonTransform;
    // Whether the skeleton's object is this object's parent (set at start).
    bool skeletonTransformIsParent = false;

    // The canvas units per skeleton unit: the nearest canvas's reference pixels per unit.
    float UnitsPerWorldUnit() const;
    // Follows the bone once, as every late frame does.
    void Follow();

    // The field list of object trees: skeletonGraphic, boneName, followXYPosition,
    // followZPosition, followBoneRotation, followLocalScale, followSkeletonFlip, offcetX, offcetY.
    static void BindFields(BeginBone& follower, engine::FieldVisitor& fields);
    // Registers the component type "BeginBone"; safe to call again.
    static void Register();

protected:
    void Start() override;
    void LateUpdate() override { Follow(); }

private:
    // Looks the bone up in the skeleton's current set-up.
    void FindBone();

    // The skeleton's setupCount when `bone` was looked up (-1: not yet).
    int boneSetup_ = -1;
    // The sign last multiplied into the y scale by the flip.
    float appliedFlip_ = 1;
    // Whether Start has run (the bone is looked up only from then on).
    bool started_ = false;
};

}  // namespace ph
