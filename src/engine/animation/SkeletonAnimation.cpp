/*
 * Sets up a skeleton on a scene object and carries its pose to a tree of child objects each frame.
 * Loading, direct data and re-initialising all end in SetSkeletonData, which resets the state and
 * skeleton, matches the child objects to the bones and shows a first pose. Later updates repeat
 * the posing half of that work. The object list and the skeleton's bones share one index order,
 * which writing and lookup rely on.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"

namespace engine {
namespace {

// Skips objects already being destroyed, so a rebuild does not adopt one that is about to go.
Transform* DirectChild(const Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        Transform* child = parent.GetChild(i);
        if (child->name() == name && !child->gameObject()->isDestroying()) return child;
    }
    return nullptr;
}

}  // namespace

void SkeletonAnimation::Awake() {
    // Data set before waking is kept; the path is then not read.
    if (!valid() && !skeletonPath.empty()) LoadSkeleton(skeletonPath);
}

bool SkeletonAnimation::LoadSkeleton(std::string_view resourcesPath) {
    std::shared_ptr<const SkeletonData> data = SkeletonData::Load(resourcesPath);
    // A failed load leaves the current skeleton and path as they were.
    if (!data) return false;
    skeletonPath = std::string(resourcesPath);
    SetSkeletonData(std::move(data));
    return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The state takes its copy of the pointer first, because the next line moves it away.
    state.SetData(data);
    skeleton = Skeleton(std::move(data));
    ++setupCount_;
    skeleton.ScaleX = initialFlipX ? -1.0f : 1.0f;
    skeleton.ScaleY = initialFlipY ? -1.0f : 1.0f;
    if (!initialSkinName.empty()) skeleton.SetSkin(initialSkinName);
    BuildBones();
    if (valid() && !animationName.empty()) state.SetAnimation(0, animationName, loop);
    skeleton.SetBonesToSetupPose();
    // Applied without advancing the state, so the objects show a pose before the first update.
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    WriteBones();
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (valid() && !overwrite) return;
    if (std::shared_ptr<const SkeletonData> data = skeleton.Data()) {
        SetSkeletonData(std::move(data));
    } else if (!skeletonPath.empty()) {
        LoadSkeleton(std::string(skeletonPath));
    }
}

void SkeletonAnimation::BuildBones() {
    std::vector<Ref<Transform>> made;
    const std::vector<Bone>& bones = skeleton.Bones();
    made.reserve(bones.size());
    for (const Bone& bone : bones) {
        const BoneData& data = *bone.data;
        // Parents come first in the bone list, so the parent's entry in `made` is already filled.
        Transform* parent = data.parent < 0 ? transform() : made[static_cast<std::size_t>(data.parent)].get();
        if (parent == nullptr) parent = transform();
        Transform* t = DirectChild(*parent, data.name);
        if (t == nullptr) t = GameObject::Create(data.name, parent)->transform();
        made.emplace_back(t);
    }
    for (const Ref<Transform>& old : bones_) {
        Transform* t = old.get();
        if (t == nullptr) continue;
        // Objects reused for the new bones are in `made` too and must survive; only the rest are
        // destroyed.
        const bool kept =
            std::any_of(made.begin(), made.end(), [t](const Ref<Transform>& m) { return m.get() == t; });
        if (!kept) Destroy(t->gameObject());
    }
    bones_ = std::move(made);
}

void SkeletonAnimation::WriteBones() {
    const std::vector<Bone>& bones = skeleton.Bones();
    const float sx = skeleton.ScaleX;
    const float sy = skeleton.ScaleY;
    // A mirror above a root bone turns the other way: S·R(r) = R(-r)·S when S flips one axis.
    const float turn = sx * sy < 0 ? -1.0f : 1.0f;
    for (std::size_t i = 0; i < bones.size() && i < bones_.size(); ++i) {
        Transform* t = bones_[i].get();
        if (t == nullptr) continue;
        const Bone& b = bones[i];
        // With only X flipped, a root at x 2 turned 30 degrees is written as x -2, -30 degrees and
        // a negated X scale. With both axes flipped the product is positive, so the angle stays
        // 30. The z values are the object's own and are kept.
        if (b.data->parent < 0) {
            t->SetLocalPosition({b.x * sx, b.y * sy, t->localPosition().z});
            t->SetLocalEulerZ(b.rotation * turn);
            t->SetLocalScale({b.scaleX * sx, b.scaleY * sy, t->localScale().z});
        } else {
            t->SetLocalPosition({b.x, b.y, t->localPosition().z});
            t->SetLocalEulerZ(b.rotation);
            t->SetLocalScale({b.scaleX, b.scaleY, t->localScale().z});
        }
    }
}

Transform* SkeletonAnimation::FindBoneTransform(std::string_view boneName) const {
    if (!valid()) return nullptr;
    const int index = skeleton.Data()->FindBone(boneName);
    if (index < 0 || static_cast<std::size_t>(index) >= bones_.size()) return nullptr;
    return bones_[static_cast<std::size_t>(index)].get();
}

void SkeletonAnimation::Update() {
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonAnimation::Advance(float seconds) {
    if (!valid()) return;
    // A negative timeScale counts as 0; at 1.5, a step of 0.02 seconds becomes 0.03.
    state.Update(seconds * std::max(timeScale, 0.0f));
    // Clips write only the bones they key, so without this reset a bone would keep the pose of an
    // animation that no longer plays.
    skeleton.SetBonesToSetupPose();
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    WriteBones();
    // Last, so a callback may even replace the skeleton: nothing after it uses the old one.
    state.DispatchEvents();
}

void SkeletonAnimation::BindFields(SkeletonAnimation& a, FieldVisitor& f) {
    f.Field("skeleton", a.skeletonPath);
    f.Field("initialSkinName", a.initialSkinName);
    f.Field("initialFlipX", a.initialFlipX);
    f.Field("initialFlipY", a.initialFlipY);
    f.Field("animationName", a.animationName);
    f.Field("loop", a.loop);
    f.Field("timeScale", a.timeScale);
    f.Field("unscaledTime", a.unscaledTime);
}

}  // namespace engine
