#include <gtest/gtest.h>

#include <vector>

#include "engine/data/ObjectTree.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

class BottomCloudTemplateTest : public test_support::EngineTest {};

// The touch manager puts the template's object at the playable rectangle's lower-left corner, the
// picture's bottom space (6 units) under its bottom edge. From there the band covers the picture's
// 42 units across and all of the bottom space, rises a little over the picture's bottom edge, and
// is drawn over the tiles (order 0) and under the decoys and items (10 and up).
TEST_F(BottomCloudTemplateTest, TheBandStartsAtTheObjectCoversTheBottomSpaceAndOverlapsThePicture) {
    constexpr float kPictureWidth = 42;
    constexpr float kBottomSpace = 6;
    const auto prefab = engine::Resources::LoadPrefab("Level/BottomCloud");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* cloud = engine::Instantiate(*prefab);
    ASSERT_NE(cloud, nullptr);
    // A rectangle of later areas starts to the right of the picture's left edge.
    for (const float left : {0.0f, 10.5f}) {
        SCOPED_TRACE(left);
        cloud->transform()->SetPosition({left, -kBottomSpace, 0});
        const std::vector<engine::SpriteRenderer*> renderers = cloud->GetComponentsInChildren<engine::SpriteRenderer>();
        ASSERT_EQ(renderers.size(), 1u);
        const engine::SpriteRenderer& band = *renderers[0];
        ASSERT_NE(band.sprite, nullptr);
        EXPECT_EQ(band.sprite->key, "UI/bottom_cloud");
        const engine::Bounds box = band.bounds();
        EXPECT_NEAR(box.min().x, left, 1e-3);
        EXPECT_NEAR(box.min().y, -kBottomSpace, 1e-3);
        EXPECT_NEAR(box.size().x, kPictureWidth, 1e-3);
        EXPECT_GT(box.max().y, 0.5f) << "over the picture's bottom edge";
        EXPECT_LT(box.max().y, 2.0f) << "only a little";
        EXPECT_GT(band.sortingOrder, 0);
        EXPECT_LT(band.sortingOrder, 10);
    }
}

}  // namespace
}  // namespace ph
