#pragma once
// A posed copy of a skeleton's bones and its current skin. Animations pose it; SkeletonAnimation
// shows each bone as a transform. Values are relative to the parent bone, as in BoneData; the
// world values of each bone (in skeleton space: the skeleton object's local units, the skeleton's
// own scale and flips included) are worked out by UpdateWorldTransform.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace engine {

struct Bone {
    // The bone's setup pose and name; points into the skeleton's data.
    const BoneData* data = nullptr;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    // The bone's world transform, set by Skeleton::UpdateWorldTransform: the columns (a, c) and
    // (b, d) are where the bone's x and y axes point, (worldX, worldY) where its origin is, in
    // skeleton space.
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float worldX = 0;
    float worldY = 0;

    // The direction of the bone's x axis in skeleton space, degrees counter-clockwise in
    // (-180, 180]; a flip of the skeleton mirrors it (a bone at 30 degrees reads 150 under a
    // horizontal flip).
    float WorldRotationX() const;
    // The lengths of the bone's axes in skeleton space: the scales of the bone and its parents
    // and the size of the skeleton's scale, never negative (flips show in the rotation and in
    // the skeleton's ScaleX and ScaleY, not here).
    float WorldScaleX() const;
    float WorldScaleY() const;
};

class Skeleton {
public:
    // A skeleton without data: no bones, no skin.
    Skeleton() = default;
    // The bones in setup pose, with the skin "default" when there is one.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    // Null when there is no such bone.
    Bone* FindBone(std::string_view name);

    // Switches to a skin by name; an empty name leaves the skeleton without a skin. An unknown
    // name is logged and changes nothing; returns whether the skin is now `name`.
    bool SetSkin(std::string_view name);
    // The current skin; null for none.
    const SkinData* Skin() const { return skin_; }

    // The skeleton's own scale, applied above its root bones: -1 on an axis flips the skeleton
    // (SkeletonAnimation's initialFlipX and initialFlipY set them when it sets the skeleton up).
    float ScaleX = 1;
    float ScaleY = 1;

    // Works out every bone's world values (Bone::a ... worldY) from the pose and the skeleton's
    // scale. The constructor and SkeletonAnimation's updates call it after posing.
    void UpdateWorldTransform();

    // Puts every bone back to its setup pose.
    void SetBonesToSetupPose();
    // The bones (and, as they come, the other parts) back to setup pose.
    void SetToSetupPose() { SetBonesToSetupPose(); }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    const SkinData* skin_ = nullptr;
};

}  // namespace engine
