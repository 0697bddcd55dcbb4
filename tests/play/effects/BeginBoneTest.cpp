// The bone follower after each frame's animation: position, rotation and scale from the bone when
// the skeleton is its parent, scale and flip only otherwise, the flip's sign for each sign of the
// skeleton's scales, the canvas's units, an unknown bone, and a skeleton set up again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonResources.h"
#include "engine/data/ObjectTree.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "play/effects/BeginBone.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::SkeletonAnimation;
using engine::Vector3;
using ph::BeginBone;

// The lid bone stands at (0.5, 1.2), turned 20 degrees and scaled (1.5, 0.5), under a root at the
// skeleton's origin.
constexpr const char* kChest = R"({
    "bones": [
        {"name": "root"},
        {"name": "lid", "parent": "root", "x": 0.5, "y": 1.2, "rotation": 20, "scaleX": 1.5, "scaleY": 0.5}
    ],
    "animations": {"open": {"duration": 1, "bones": {"lid": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 1, "y": 0}]}}}}
})";

class BeginBoneTest : public test_support::EngineTest {
protected:
    BeginBoneTest() { BeginBone::Register(); }

    // The skeleton on a rectangle, under `parent` (a canvas, or nothing).
    SkeletonAnimation* Skeleton(engine::Transform* parent = nullptr) {
        auto* rect = RectTransform::Create("Chest", parent);
        auto* skeleton = rect->gameObject()->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(skeleton->LoadSkeleton("Spine/chest"));
        return skeleton;
    }

    // A follower of `bone` on a rectangle under `parent`, at (7, 8, 9) turned 5 degrees and
    // scaled (1, 2, 1).
    BeginBone* Follower(SkeletonAnimation* skeleton, engine::Transform* parent,
                        const std::string& bone = "lid") {
        auto* rect = RectTransform::Create("Sparkle", parent);
        rect->SetLocalPosition({7, 8, 9});
        rect->SetLocalEulerZ(5);
        rect->SetLocalScale({1, 2, 1});
        auto* follower = rect->gameObject()->AddComponent<BeginBone>();
        follower->skeletonGraphic = skeleton;
        follower->boneName = bone;
        return follower;
    }

    test_support::SkeletonResources resources{"chest", kChest};
};

TEST_F(BeginBoneTest, ChildOfTheSkeletonTakesTheBonesPlaceTurnAndScale) {
    SkeletonAnimation* skeleton = Skeleton();
    BeginBone* follower = Follower(skeleton, skeleton->transform());
    follower->followLocalScale = true;
    follower->offcetX = 3;
    follower->offcetY = -4;
    Frames(1);
    EXPECT_TRUE(follower->skeletonTransformIsParent);
    engine::Transform* t = follower->transform();
    // 100 canvas units per skeleton unit without a canvas.
    EXPECT_TRUE(engine::ApproximatelyEqual(t->localPosition(), {50 + 3, 120 - 4, 0}, 1e-3f));
    EXPECT_NEAR(t->localEulerZ(), 20, 1e-4);
    EXPECT_TRUE(engine::ApproximatelyEqual(t->localScale(), {1.5f, 0.5f, 1}));

    // It follows the animated bone, frame after frame.
    skeleton->state.SetAnimation(0, "open", false);
    Frames(30);
    EXPECT_NEAR(t->localPosition().x, 100 * (0.5f + 0.5f) + 3, 1e-2);
}

TEST_F(BeginBoneTest, EachFollowSwitchLeavesItsPartAlone) {
    struct Case {
        const char* name;
        bool xy, z, rotation;
        Vector3 position;
        float angle;
    };
    const std::vector<Case> cases = {
        {"nothing followed", false, false, false, {7, 8, 9}, 5},
        {"only x and y", true, false, false, {50, 120, 9}, 5},
        {"only z", false, true, false, {7, 8, 0}, 5},
        {"only the rotation", false, false, true, {7, 8, 9}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation* skeleton = Skeleton();
        BeginBone* follower = Follower(skeleton, skeleton->transform());
        follower->followXYPosition = c.xy;
        follower->followZPosition = c.z;
        follower->followBoneRotation = c.rotation;
        follower->followSkeletonFlip = false;
        Frames(1);
        EXPECT_TRUE(engine::ApproximatelyEqual(follower->transform()->localPosition(), c.position, 1e-3f));
        EXPECT_NEAR(follower->transform()->localEulerZ(), c.angle, 1e-4);
        EXPECT_TRUE(engine::ApproximatelyEqual(follower->transform()->localScale(), {1, 2, 1}));
        engine::DestroyImmediate(skeleton->gameObject());
    }
}

// The y scale takes the sign of the skeleton's ScaleX × ScaleY (zero counts as positive), once:
// it does not flip again on every frame.
TEST_F(BeginBoneTest, FlipSignFollowsTheSkeletonsScaleSigns) {
    struct Case {
        float scaleX, scaleY, sign;
    };
    const std::vector<Case> cases = {{1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scaleX) + ", " + std::to_string(c.scaleY));
        SkeletonAnimation* skeleton = Skeleton();
        BeginBone* follower = Follower(skeleton, skeleton->transform());
        skeleton->skeleton.ScaleX = c.scaleX;
        skeleton->skeleton.ScaleY = c.scaleY;
        Frames(1);
        EXPECT_TRUE(engine::ApproximatelyEqual(follower->transform()->localScale(), {1, 2 * c.sign, 1}));
        Frames(2);
        EXPECT_TRUE(engine::ApproximatelyEqual(follower->transform()->localScale(), {1, 2 * c.sign, 1}));
        // Unflipping the skeleton gives the object its own scale back.
        skeleton->skeleton.ScaleX = 1;
        skeleton->skeleton.ScaleY = 1;
        Frames(1);
        EXPECT_TRUE(engine::ApproximatelyEqual(follower->transform()->localScale(), {1, 2, 1}));
        engine::DestroyImmediate(skeleton->gameObject());
    }
}

TEST_F(BeginBoneTest, FollowerOutsideTheSkeletonTakesScaleAndFlipOnly) {
    SkeletonAnimation* skeleton = Skeleton();
    BeginBone* follower = Follower(skeleton, nullptr);
    follower->followLocalScale = true;
    skeleton->skeleton.ScaleX = -1;
    Frames(1);
    EXPECT_FALSE(follower->skeletonTransformIsParent);
    engine::Transform* t = follower->transform();
    EXPECT_EQ(t->localPosition(), Vector3(7, 8, 9));
    EXPECT_EQ(t->localEulerZ(), 5);
    EXPECT_TRUE(engine::ApproximatelyEqual(t->localScale(), {1.5f, -0.5f, 1}));
}

TEST_F(BeginBoneTest, UnitsComeFromTheNearestCanvasAbove) {
    const nlohmann::json canvasTree = {
        {"name", "Popup"},
        {"transform", {{"type", "RectTransform"}}},
        {"components", {{{"type", "Canvas"}, {"referencePixelsPerUnit", 40}}}},
        {"children", {{{"name", "Frame"}, {"transform", {{"type", "RectTransform"}}}}}}};
    GameObject* canvas = engine::ObjectTree::Build(canvasTree, nullptr);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->referencePixelsPerUnit, 40);
    EXPECT_EQ(engine::Canvas().referencePixelsPerUnit, 100);

    SkeletonAnimation* skeleton = Skeleton(canvas->transform()->Find("Frame"));
    BeginBone* follower = Follower(skeleton, skeleton->transform());
    Frames(1);
    EXPECT_NEAR(follower->UnitsPerWorldUnit(), 40, 1e-6);
    EXPECT_TRUE(
        engine::ApproximatelyEqual(follower->transform()->localPosition(), {40 * 0.5f, 40 * 1.2f, 0}, 1e-3f));
}

TEST_F(BeginBoneTest, UnknownBoneOrPlainTransformLeavesTheObjectAlone) {
    SkeletonAnimation* skeleton = Skeleton();
    BeginBone* unknown = Follower(skeleton, skeleton->transform(), "tail");
    GameObject* plain = GameObject::Create("Plain", skeleton->transform());
    plain->transform()->SetLocalPosition({7, 8, 9});
    auto* onPlain = plain->AddComponent<BeginBone>();
    onPlain->skeletonGraphic = skeleton;
    onPlain->boneName = "lid";
    Frames(2);
    EXPECT_EQ(unknown->bone, nullptr);
    EXPECT_EQ(unknown->transform()->localPosition(), Vector3(7, 8, 9));
    EXPECT_EQ(unknown->transform()->localEulerZ(), 5);
    EXPECT_EQ(unknown->transform()->localScale(), Vector3(1, 2, 1));
    EXPECT_EQ(plain->transform()->localPosition(), Vector3(7, 8, 9));
}

// A skeleton set up again replaces its bones: the follower looks the bone up again rather than
// reading the old one.
TEST_F(BeginBoneTest, SkeletonSetUpAgainIsFollowedWithItsNewBones) {
    SkeletonAnimation* skeleton = Skeleton();
    BeginBone* follower = Follower(skeleton, skeleton->transform());
    Frames(1);
    skeleton->initialFlipX = true;
    skeleton->Initialize(true);
    Frames(1);
    EXPECT_EQ(follower->bone, skeleton->skeleton.FindBone("lid"));
    EXPECT_NEAR(follower->transform()->localPosition().x, -50, 1e-3);
    EXPECT_NEAR(follower->transform()->localScale().y, -2, 1e-5);
}

}  // namespace
