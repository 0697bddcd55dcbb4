// The world box around the sprites under a transform.

#include <gtest/gtest.h>

#include "engine/render/RendererBounds.h"
#include "engine/render/RenderTestSupport.h"

namespace {

using engine::Vector3;
using render_test::kGreen;
using render_test::Solid;
using render_test::SpriteObject;

class RendererBoundsTest : public test_support::EngineTest {};

TEST_F(RendererBoundsTest, TheUnionOfActiveSpritesUnderTheRootAndNothingWithoutOne) {
    auto* root = engine::GameObject::Create("Root");
    EXPECT_FALSE(engine::RendererBoundsUnder(*root->transform()).has_value()) << "no renderer";

    // 1 x 1 units at x = -2 and a turned 2 x 0.5 bar at x = 3 (a child of a child), scaled by 2.
    engine::SpriteRenderer* left = SpriteObject(Solid(kGreen), {-2, 0, 0});
    left->transform()->SetParent(root->transform(), true);
    engine::SpriteRenderer* right = SpriteObject(Solid(kGreen, 200, 50), {3, 1, 0});
    auto* middle = engine::GameObject::Create("Middle");
    middle->transform()->SetParent(root->transform(), true);
    right->transform()->SetParent(middle->transform(), true);
    right->transform()->SetLocalEulerZ(90);
    // A sprite renderer without a sprite, and a disabled one far away, add nothing.
    engine::GameObject::Create("Empty")->AddComponent<engine::SpriteRenderer>()->transform()->SetParent(
        root->transform(), true);
    engine::SpriteRenderer* off = SpriteObject(Solid(kGreen), {50, 50, 0});
    off->transform()->SetParent(root->transform(), true);
    off->SetEnabled(false);
    auto box = engine::RendererBoundsUnder(*root->transform());
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(engine::ApproximatelyEqual(box->min(), {-2.5f, -0.5f, 0})) << box->min().x << "," << box->min().y;
    EXPECT_TRUE(engine::ApproximatelyEqual(box->max(), {3.25f, 2, 0})) << box->max().x << "," << box->max().y;

    // An inactive branch is left out.
    middle->SetActive(false);
    box = engine::RendererBoundsUnder(*root->transform());
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(engine::ApproximatelyEqual(box->max(), {-1.5f, 0.5f, 0}));
}

}  // namespace
