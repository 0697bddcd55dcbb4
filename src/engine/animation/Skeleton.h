#pragma once
// A posed copy of a skeleton's bones and its current skin. Animations pose it; SkeletonAnimation
// shows each bone as a transform. Values are relative to the parent bone, as in BoneData.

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
