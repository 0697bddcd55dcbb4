#pragma once
// A 2D skeleton on a scene object, animated by an AnimationState once a frame. Each bone is shown
// as a child object named after it (child bones under their parent bone), whose local position,
// z rotation and scale are the bone's pose, so other objects can follow a bone by its transform.
// Nothing is drawn yet; slots and attachments will hang from the bone objects.
//
// Each Update: the state advances by the frame's delta (scaled, or unscaled with unscaledTime)
// × timeScale, the bones go back to setup pose and every track's current entry poses them, the
// bones' world values are worked out, the bone transforms are written, and then the callbacks of
// the update are called, so a callback sees the pose of the new time. Bone values set by hand are
// overwritten each update.
//
// Flips (the skeleton's ScaleX and ScaleY) are shown on the objects of the root bones: their
// position, rotation and scale are mirrored, so everything below them is mirrored with them
// (exact for flips and uniform scales of the skeleton).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/objects/Component.h"

namespace engine {

class FieldVisitor;
class Transform;

class SkeletonAnimation : public Component {
public:
    // The resources path of the skeleton ("Spine/loading"), read when the component wakes.
    std::string skeletonPath;
    // The skin chosen when the skeleton is set up; empty for "default".
    std::string initialSkinName;
    // Mirror the skeleton horizontally / vertically when it is set up (its ScaleX / ScaleY -1).
    bool initialFlipX = false;
    bool initialFlipY = false;
    // Played on track 0 when the skeleton is set up; empty for none.
    std::string animationName;
    bool loop = false;
    // Multiplies the frame's delta.
    float timeScale = 1;
    // Run on unscaled time (animations that go on while the game is paused).
    bool unscaledTime = false;

    Skeleton skeleton;
    AnimationState state;

    // Whether a skeleton is set up.
    bool valid() const { return skeleton.Data() != nullptr; }
    // Sets the skeleton up from `data`: every track of the state ends, the bones are made (or
    // reused: children already named after a bone, as in a copy of this object), the initial skin
    // and animation are set and the setup pose is shown. Bone objects of an earlier skeleton that
    // the new one does not have are destroyed.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // SetSkeletonData with the skeleton at a resources path; false (logged) when it cannot be read.
    bool LoadSkeleton(std::string_view resourcesPath);
    // Sets the skeleton up again from scratch (SetSkeletonData: tracks ended, pose, initial skin,
    // flips and animation taken afresh) from its current data, else from `skeletonPath`. Without
    // `overwrite` a skeleton that is already set up is left as it is.
    void Initialize(bool overwrite);
    // How many times a skeleton was set up on this component: code that keeps a Bone* (which a
    // new set-up replaces) looks it up again when this changes.
    int setupCount() const { return setupCount_; }

    // The transform showing a bone; null when there is no such bone.
    Transform* FindBoneTransform(std::string_view boneName) const;

    // Runs one update of `seconds` (before timeScale): what Update does with the frame's delta.
    void Advance(float seconds);

    // The field list of object trees: skeleton (a resources path), initialSkinName,
    // initialFlipX, initialFlipY, animationName, loop, timeScale, unscaledTime.
    static void BindFields(SkeletonAnimation& animation, FieldVisitor& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    void BuildBones();
    void WriteBones();

    // The bone objects, in the order of the skeleton's bones.
    std::vector<Ref<Transform>> bones_;
    // Set-ups so far (setupCount).
    int setupCount_ = 0;
};

}  // namespace engine
