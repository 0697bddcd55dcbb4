/*
 * Copies a bone's position, rotation and scale onto this object's RectTransform. Start decides
 * whether the skeleton is the parent and looks the bone up; Follow then runs each late update and
 * repeats the lookup when the skeleton's set-up count has changed. The flip applied last is
 * remembered between frames so that it can be undone.
 */
#include "play/effects/BeginBone.h"

#include "engine/core/Console.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ph {

void BeginBone::Start() {
    started_ = true;
    engine::SkeletonAnimation* skeleton = skeletonGraphic.get();
    if (skeleton == nullptr) return;
    skeletonTransform = skeleton->transform();
    skeletonTransformIsParent = transform()->parent() == skeleton->transform();
    FindBone();
}

// The set-up count is recorded even when the lookup fails, so a missing bone is warned about once
// per set-up, not every frame.
void BeginBone::FindBone() {
    engine::SkeletonAnimation* skeleton = skeletonGraphic.get();
    bone = skeleton != nullptr && skeleton->valid() ? skeleton->skeleton.FindBone(boneName) : nullptr;
    boneSetup_ = skeleton != nullptr ? skeleton->setupCount() : -1;
    if (bone == nullptr && skeleton != nullptr && skeleton->valid()) {
        engine::Console::LogWarning("BeginBone " + name() + ": the skeleton has no bone " + boneName);
    }
}

float BeginBone::UnitsPerWorldUnit() const {
    const engine::SkeletonAnimation* skeleton = skeletonGraphic.get();
    const engine::Canvas* canvas =
        skeleton != nullptr ? skeleton->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    return canvas != nullptr ? canvas->referencePixelsPerUnit : kDefaultUnits;
}

void BeginBone::Follow() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    engine::SkeletonAnimation* skeleton = skeletonGraphic.get();
    if (!started_ || rect == nullptr || skeleton == nullptr) return;
    // Must come before any use of the bone: after a new set-up the old pointer may refer to a
    // skeleton that is gone.
    if (skeleton->setupCount() != boneSetup_) FindBone();
    if (bone == nullptr) return;

    if (skeletonTransformIsParent) {
        const float units = UnitsPerWorldUnit();
        engine::Vector3 position = rect->localPosition();
        if (followXYPosition) {
            // With 100 units, a bone at world x 1.5 and an offset of 20, local x becomes 170.
            position.x = units * bone->worldX + offcetX;
            position.y = units * bone->worldY + offcetY;
        }
        if (followZPosition) position.z = 0;
        rect->SetLocalPosition(position);
        if (followBoneRotation) rect->SetLocalEulerZ(bone->WorldRotationX());
    }

    engine::Vector3 scale = rect->localScale();
    if (followLocalScale) {
        scale = {bone->WorldScaleX(), bone->WorldScaleY(), 1};
    } else {
        // The object's own scale, without the flip this follower put on it.
        scale.y *= appliedFlip_;
    }
    float flip = 1;
    if (followSkeletonFlip) flip = skeleton->skeleton.ScaleX * skeleton->skeleton.ScaleY >= 0 ? 1.0f : -1.0f;
    scale.y *= flip;
    // Recorded in both scale modes, so the undo stays right if followLocalScale is switched off
    // later.
    appliedFlip_ = flip;
    rect->SetLocalScale(scale);
}

void BeginBone::BindFields(BeginBone& b, engine::FieldVisitor& f) {
    f.Ref("skeletonGraphic", b.skeletonGraphic);
    f.Field("boneName", b.boneName);
    f.Field("followXYPosition", b.followXYPosition);
    f.Field("followZPosition", b.followZPosition);
    f.Field("followBoneRotation", b.followBoneRotation);
    f.Field("followLocalScale", b.followLocalScale);
    f.Field("followSkeletonFlip", b.followSkeletonFlip);
    f.Field("offcetX", b.offcetX);
    f.Field("offcetY", b.offcetY);
}

void BeginBone::Register() {
    engine::ComponentRegistry::Instance().Register<BeginBone>("BeginBone", &BeginBone::BindFields);
}

}  // namespace ph
