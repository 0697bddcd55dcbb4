#include "engine/animation/Skeleton.h"

#include <string>

#include "engine/core/Console.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    bones_.reserve(data_->bones.size());
    for (const BoneData& b : data_->bones) bones_.push_back({&b});
    SetBonesToSetupPose();
    skin_ = data_->FindSkin("default");
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& b : bones_) {
        if (b.data->name == name) return &b;
    }
    return nullptr;
}

bool Skeleton::SetSkin(std::string_view name) {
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
