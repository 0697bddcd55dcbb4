// What a skeleton's followers and sequences rely on: the bones' world values under each flip of
// the skeleton (and the bone objects agreeing with them), the initial flips read from object
// trees, setting a skeleton up again from scratch, and empty animations on every track in use.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonResources.h"
#include "engine/data/ObjectTree.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::Bone;
using engine::GameObject;
using engine::SkeletonAnimation;
using engine::TrackEntry;
using engine::Vector3;

// A chain of three bones: the root turned 30 degrees, the arm stretched twice along its x axis.
constexpr const char* kSkeleton = R"({
    "bones": [
        {"name": "root", "x": 1, "rotation": 30},
        {"name": "arm", "parent": "root", "x": 2, "scaleX": 2},
        {"name": "hand", "parent": "arm", "x": 1}
    ],
    "skins": ["default", "gold"],
    "animations": {
        "wave": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
        "idle": {"duration": 0.5}
    }
})";

class SkeletonSetupTest : public test_support::EngineTest {
protected:
    SkeletonAnimation* Make(bool flipX = false, bool flipY = false) {
        auto* go = GameObject::Create("Chain");
        go->transform()->SetPosition({5, -3, 0});
        auto* animation = go->AddComponent<SkeletonAnimation>();
        animation->initialFlipX = flipX;
        animation->initialFlipY = flipY;
        EXPECT_TRUE(animation->LoadSkeleton("Spine/chain"));
        return animation;
    }

    test_support::SkeletonResources resources{"chain", kSkeleton};
};

TEST_F(SkeletonSetupTest, BoneWorldValuesFollowTheChainAndEachFlip) {
    const float c30 = std::sqrt(3.0f);  // 2 cos 30
    // Unflipped: the root at (1, 0) turned 30; the arm 2 units along it; the hand 1 unit further
    // along the arm, stretched twice.
    struct Expected {
        float x, y, rotation;
    };
    const std::vector<std::pair<const char*, Expected>> plain = {
        {"root", {1, 0, 30}}, {"arm", {1 + c30, 1, 30}}, {"hand", {1 + 2 * c30, 2, 30}}};
    struct Flip {
        bool x, y;
        float mx, my;
        // The rotation under the flip from the unflipped one.
        float (*rotation)(float);
    };
    const std::vector<Flip> flips = {
        {false, false, 1, 1, [](float r) { return r; }},
        {true, false, -1, 1, [](float r) { return 180 - r; }},
        {false, true, 1, -1, [](float r) { return -r; }},
        {true, true, -1, -1, [](float r) { return r - 180; }},
    };
    for (const Flip& flip : flips) {
        SCOPED_TRACE(std::string("flip x ") + (flip.x ? "on" : "off") + ", y " + (flip.y ? "on" : "off"));
        SkeletonAnimation* animation = Make(flip.x, flip.y);
        EXPECT_EQ(animation->skeleton.ScaleX, flip.mx);
        EXPECT_EQ(animation->skeleton.ScaleY, flip.my);
        engine::Transform* skeletonObject = animation->transform();
        for (const auto& [name, e] : plain) {
            SCOPED_TRACE(name);
            const Bone* bone = animation->skeleton.FindBone(name);
            ASSERT_NE(bone, nullptr);
            EXPECT_NEAR(bone->worldX, e.x * flip.mx, 1e-4);
            EXPECT_NEAR(bone->worldY, e.y * flip.my, 1e-4);
            EXPECT_NEAR(bone->WorldRotationX(), flip.rotation(e.rotation), 1e-3);
            EXPECT_NEAR(bone->WorldScaleX(), std::string(name) == "root" ? 1 : 2, 1e-4);
            EXPECT_NEAR(bone->WorldScaleY(), 1, 1e-4);
            // The bone's object stands where its world values say, in the skeleton's space, and
            // its x axis points the same way.
            engine::Transform* object = animation->FindBoneTransform(name);
            const Vector3 at = skeletonObject->InverseTransformPoint(object->position());
            EXPECT_NEAR(at.x, bone->worldX, 1e-4);
            EXPECT_NEAR(at.y, bone->worldY, 1e-4);
            const Vector3 along =
                skeletonObject->InverseTransformPoint(object->TransformPoint({1, 0, 0})) - at;
            EXPECT_NEAR(along.x, bone->a, 1e-4);
            EXPECT_NEAR(along.y, bone->c, 1e-4);
        }
        engine::DestroyImmediate(animation->gameObject());
    }
}

TEST_F(SkeletonSetupTest, WorldValuesFollowTheAnimatedPose) {
    SkeletonAnimation* animation = Make();
    animation->state.SetAnimation(0, "wave", false);
    animation->Advance(1);
    // The arm turned 90 more: it points at 120 degrees.
    EXPECT_NEAR(animation->skeleton.FindBone("arm")->WorldRotationX(), 120, 1e-3);
    const Bone* hand = animation->skeleton.FindBone("hand");
    const Bone* arm = animation->skeleton.FindBone("arm");
    EXPECT_NEAR(hand->worldX, arm->worldX + 2 * std::cos(120 * 3.14159265f / 180), 1e-4);
    EXPECT_NEAR(hand->worldY, arm->worldY + 2 * std::sin(120 * 3.14159265f / 180), 1e-4);
}

TEST_F(SkeletonSetupTest, InitialFlipsAreReadFromObjectTrees) {
    const nlohmann::json tree = {{"name", "Chest"},
                                 {"components",
                                  {{{"type", "SkeletonAnimation"},
                                    {"skeleton", "Spine/chain"},
                                    {"initialFlipX", true},
                                    {"initialFlipY", false}}}}};
    GameObject* go = engine::ObjectTree::Build(tree, nullptr);
    ASSERT_NE(go, nullptr);
    auto* animation = go->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(animation->valid());
    EXPECT_EQ(animation->skeleton.ScaleX, -1);
    EXPECT_EQ(animation->skeleton.ScaleY, 1);
    const nlohmann::json written = engine::ObjectTree::Write(*go);
    EXPECT_EQ(written["components"][0]["initialFlipX"], true);
    EXPECT_EQ(written["components"][0]["initialFlipY"], false);
}

TEST_F(SkeletonSetupTest, InitializeSetsTheSkeletonUpAgainFromScratch) {
    SkeletonAnimation* animation = Make();
    std::vector<std::string> ended;
    animation->state.End += [&ended](TrackEntry& e) { ended.push_back(e.AnimationName()); };
    const auto wave = animation->state.SetAnimation(0, "wave", false);
    animation->Advance(0.5f);
    ASSERT_NEAR(animation->FindBoneTransform("arm")->localEulerZ(), 45, 1e-3);
    const int setups = animation->setupCount();

    // Already set up: nothing changes without overwrite.
    animation->initialSkinName = "gold";
    animation->initialFlipX = true;
    animation->Initialize(false);
    EXPECT_EQ(animation->setupCount(), setups);
    EXPECT_EQ(animation->state.GetCurrent(0), wave);
    EXPECT_EQ(animation->skeleton.Skin()->name, "default");

    // With overwrite: the track ends, the new skin and flip are taken and the setup pose shows.
    animation->Initialize(true);
    EXPECT_EQ(animation->setupCount(), setups + 1);
    EXPECT_EQ(ended, std::vector<std::string>{"wave"});
    EXPECT_EQ(animation->state.GetCurrent(0), nullptr);
    EXPECT_EQ(animation->skeleton.Skin()->name, "gold");
    EXPECT_EQ(animation->skeleton.ScaleX, -1);
    EXPECT_NEAR(animation->FindBoneTransform("arm")->localEulerZ(), 0, 1e-4);
    // The same bone objects are used again.
    EXPECT_EQ(animation->transform()->childCount(), 1);

    // A component that was never set up reads its skeleton's path.
    GameObject* idle = GameObject::Create("Later");
    idle->SetActive(false);
    auto* later = idle->AddComponent<SkeletonAnimation>();
    later->skeletonPath = "Spine/chain";
    EXPECT_FALSE(later->valid());
    later->Initialize(false);
    EXPECT_TRUE(later->valid());
}

TEST_F(SkeletonSetupTest, SetEmptyAnimationsEmptiesEveryTrackInUse) {
    SkeletonAnimation* animation = Make();
    std::vector<std::string> ended;
    animation->state.End += [&ended](TrackEntry& e) {
        ended.push_back(std::to_string(e.TrackIndex()) + " " + e.AnimationName());
    };
    animation->state.SetAnimation(0, "wave", true);
    animation->state.SetAnimation(2, "idle", true);
    animation->Advance(0.5f);

    animation->state.SetEmptyAnimations(0.25f);
    EXPECT_EQ(ended, (std::vector<std::string>{"0 wave", "2 idle"}));
    for (int track : {0, 2}) {
        const auto current = animation->state.GetCurrent(track);
        ASSERT_NE(current, nullptr) << track;
        EXPECT_TRUE(current->IsEmptyAnimation()) << track;
        EXPECT_FLOAT_EQ(current->MixDuration, 0.25f) << track;
    }
    EXPECT_EQ(animation->state.GetCurrent(1), nullptr);
    // The empty animations complete in their first update and leave the tracks; the setup pose shows.
    animation->Advance(0.1f);
    EXPECT_EQ(animation->state.GetCurrent(0), nullptr);
    EXPECT_EQ(animation->state.GetCurrent(2), nullptr);
    EXPECT_NEAR(animation->FindBoneTransform("arm")->localEulerZ(), 0, 1e-4);

    // After ClearTracks no track is in use: nothing to empty.
    animation->state.SetAnimation(0, "wave", true);
    animation->state.ClearTracks();
    animation->state.SetEmptyAnimations(0);
    EXPECT_EQ(animation->state.TrackCount(), 0);
}

}  // namespace
