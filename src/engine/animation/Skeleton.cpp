/*
 * Holds the pose of a skeleton's bones and works out their world transforms. The constructor
 * copies the setup pose, computes the world values and picks the skin named "default". Bones point
 * into the shared SkeletonData, which data_ keeps alive. After a change to local values,
 * UpdateWorldTransform has to run before world values are read.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>
#include <string>

#include "engine/core/Console.h"

namespace engine {
namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
}  // namespace

// (a, c) is the bone's x axis in the world, and its angle is the rotation: a root turned 90
// degrees at scale 1 has a = 0 and c = 1, giving 90.
float Bone::WorldRotationX() const { return std::atan2(c, a) * kRadToDeg; }

float Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }

float Bone::WorldScaleY() const { return std::sqrt(b * b + d * d); }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Without data there are no bones, and the methods below cope with that.
    if (!data_) return;
    bones_.reserve(data_->bones.size());
    for (const BoneData& b : data_->bones) bones_.push_back({&b});
    SetBonesToSetupPose();
    UpdateWorldTransform();
    skin_ = data_->FindSkin("default");
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones_) {
        const float r = bone.rotation / kRadToDeg;
        const float cosR = std::cos(r);
        const float sinR = std::sin(r);
        // The bone's own axes in its parent's space.
        const float la = cosR * bone.scaleX;
        const float lb = -sinR * bone.scaleY;
        const float lc = sinR * bone.scaleX;
        const float ld = cosR * bone.scaleY;
        // The parent's world transform: the skeleton's scale for a root bone.
        float pa = ScaleX, pb = 0, pc = 0, pd = ScaleY, px = 0, py = 0;
        if (bone.data->parent >= 0) {
            // The parent's world values must be from this same pass, so parents have to come
            // before their children in the list.
            const Bone& p = bones_[static_cast<std::size_t>(bone.data->parent)];
            pa = p.a;
            pb = p.b;
            pc = p.c;
            pd = p.d;
            px = p.worldX;
            py = p.worldY;
        }
        bone.a = pa * la + pb * lc;
        bone.b = pa * lb + pb * ld;
        bone.c = pc * la + pd * lc;
        bone.d = pc * lb + pd * ld;
        // The bone's position is in its parent's space, so its own rotation and scale play no part
        // here.
        bone.worldX = pa * bone.x + pb * bone.y + px;
        bone.worldY = pc * bone.x + pd * bone.y + py;
    }
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& b : bones_) {
        if (b.data->name == name) return &b;
    }
    return nullptr;
}

bool Skeleton::SetSkin(std::string_view name) {
    // An empty name takes the skin off; an unknown one is logged and keeps the current skin.
    if (name.empty()) {
        skin_ = nullptr;
        return true;
    }
    const SkinData* skin = data_ ? data_->FindSkin(name) : nullptr;
    if (skin == nullptr) {
        Console::LogError("The skeleton " + (data_ ? data_->name : std::string()) + " has no skin " +
                          std::string(name));
        return false;
    }
    skin_ = skin;
    return true;
}

// Resets local values alone; world values stay as they were until UpdateWorldTransform.
void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

}  // namespace engine
