// The touch layer's playable rectangle: both forms of SetArea, the bottom space, the one cloud
// under the picture, StartTouch's screen values, and the zoom limit per quality tier.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Screen.h"
#include "framework/config/GameConfig.h"
#include "game/state/GameQuality.h"
#include "play/input/GameTouchManager.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

// Works on one touch manager attached to a bare game object, with no level or camera set up by the
// tests. They call SetArea or StartTouch and read back the resulting edges, sizes and cloud
// position, all of which include the space added below the picture. Configuration, quality and
// screen density are shared by the whole process, so the fixture clears the first before each test
// and restores all three afterwards.
class GameTouchManagerAreaTest : public test_support::EngineTest {
protected:
    GameTouchManagerAreaTest() {
        GameConfig::Clear();
        touch = engine::GameObject::Create("GameRoot")->AddComponent<GameTouchManager>();
    }
    ~GameTouchManagerAreaTest() override {
        GameConfig::Clear();
        GameQuality::ResetForTests();
        engine::Screen::SetDpi(160);
    }

    // A prefab built in memory with nothing but a name, so no asset file is needed. The name
    // matters: Clouds() looks for the clone by it.
    static std::shared_ptr<const engine::Prefab> CloudTemplate() {
        auto prefab = std::make_shared<engine::Prefab>();
        prefab->name = "Cloud";
        prefab->path = "Level/BottomCloud";
        prefab->tree = {{"name", "Cloud"}};
        return prefab;
    }
    // Counts only direct children of the touch manager, so a cloud placed elsewhere in the scene
    // would be missed.
    int Clouds() const {
        int n = 0;
        for (int i = 0; i < touch->transform()->childCount(); ++i)
            n += touch->transform()->GetChild(i)->name() == "Cloud(Clone)";
        return n;
    }

    // Owned by its game object, not by the fixture.
    GameTouchManager* touch = nullptr;
};

TEST_F(GameTouchManagerAreaTest, BothFormsSetTheSameRectangleReachingTheBottomSpaceBelow) {
    struct Case {
        engine::Vector2 lb, tr;
    };
    // The last case has negative corners: from (-3, -2) to (1, 1) the lower edge becomes -8, the
    // width 4 and the height 3 + 6 = 9.
    for (const Case& c :
         {Case{{0, 0}, {42, 69.6f}}, Case{{10.5f, 17.4f}, {31.5f, 52.2f}}, Case{{-3, -2}, {1, 1}}}) {
        touch->SetArea(c.lb, c.tr);
        const engine::Vector2 lb = touch->WorldPointLeftBottom(), tr = touch->WorldPointTopRight();
        EXPECT_EQ(lb, engine::Vector2(c.lb.x, c.lb.y - 6));
        EXPECT_EQ(tr, c.tr);
        EXPECT_FLOAT_EQ(touch->sceneWorldWidth, c.tr.x - c.lb.x);
        EXPECT_FLOAT_EQ(touch->sceneWorldHeight, c.tr.y - c.lb.y + 6);

        // Collapses the area first, so the form with four numbers cannot pass on values left by
        // the other form.
        touch->SetArea(0, 0, 0, 0);
        touch->SetArea(c.lb.x, c.lb.y, c.tr.x, c.tr.y);
        EXPECT_EQ(touch->WorldPointLeftBottom(), lb);
        EXPECT_EQ(touch->WorldPointTopRight(), tr);
    }
    // The space is read at each SetArea: the lower edge is now 3 - 2 = 1 and the height 7 - 3 + 2
    // = 6.
    touch->bottomSpace = 2;
    touch->SetArea(1, 3, 5, 7);
    EXPECT_EQ(touch->WorldPointLeftBottom(), engine::Vector2(1, 1));
    EXPECT_FLOAT_EQ(touch->sceneWorldHeight, 6);
}

TEST_F(GameTouchManagerAreaTest, OneCloudIsMadeAndFollowsTheBottomOfTheArea) {
    touch->SetArea(0, 0, 4, 4);
    EXPECT_FALSE(touch->bottomCloudInstance);  // no template, no cloud
    // Setting the template makes nothing by itself; the cloud appears with the next SetArea.
    touch->bottomCloud = Map::TemplateRef(CloudTemplate());
    touch->SetArea(0, 0, 42, 69.6f);
    ASSERT_TRUE(touch->bottomCloudInstance);
    engine::Transform* cloud = touch->bottomCloudInstance.get();
    EXPECT_EQ(cloud->position(), engine::Vector3(0, -6, 0));
    touch->SetArea(10.5f, 17.4f, 31.5f, 52.2f);
    // The same pointer means the cloud was moved, not replaced. Its new height is 17.4 - 6 = 11.4.
    EXPECT_EQ(touch->bottomCloudInstance.get(), cloud);
    EXPECT_FLOAT_EQ(cloud->position().x, 10.5f);
    EXPECT_FLOAT_EQ(cloud->position().y, 11.4f);
    EXPECT_EQ(Clouds(), 1);
}

TEST_F(GameTouchManagerAreaTest, StartTouchTakesTheScreenAndTheDragThresholdThenSetsTheArea) {
    engine::Screen::SetSize(1080, 1920);
    // Size and density are set before StartTouch, which takes them over at that moment.
    engine::Screen::SetDpi(254);
    // Stopped first, so that isTouch being true afterwards is the work of StartTouch.
    touch->StopTouch();
    touch->StartTouch({0, 0}, {42, 69.6f});
    EXPECT_TRUE(touch->isTouch);
    EXPECT_EQ(touch->screenSize, engine::Vector2(1080, 1920));
    EXPECT_EQ(touch->screenWidth, 1080);
    EXPECT_EQ(touch->screenHeight, 1920);
    EXPECT_FLOAT_EQ(touch->moveMinimumDistanceResult, 5);  // 0.05 cm at 100 dots per cm
    EXPECT_EQ(touch->WorldPointLeftBottom(), engine::Vector2(0, -6));
    touch->StopTouch();
    EXPECT_FALSE(touch->isTouch);
    // Without arguments the touch resumes on the area already set, as the unchanged top right
    // corner shows.
    touch->StartTouch();
    EXPECT_TRUE(touch->isTouch);
    EXPECT_EQ(touch->WorldPointTopRight(), engine::Vector2(42, 69.6f));

    touch->EnableShield({1, 2, 3, 4});
    EXPECT_TRUE(touch->enableShield);
    // The third value is a width, not a right edge, which would have given 2.
    EXPECT_EQ(touch->shieldArea.width, 3);
    touch->DisableShield();
    EXPECT_FALSE(touch->enableShield);
}

TEST_F(GameTouchManagerAreaTest, TheZoomLimitIsTheLowTiersOnLowAndTheNormalOneOtherwise) {
    struct Case {
        EGameQuality tier;
        bool ownSection;
        float expected;
    };
    // Without a registered section the limits are 12 for low and 16 for the others; with one they
    // come from its own fields, 9 and 20. Medium and high share the normal limit.
    for (const Case& c : {Case{EGameQuality::LOW, false, 12}, Case{EGameQuality::MEDIUM, false, 16},
                          Case{EGameQuality::HIGH, false, 16}, Case{EGameQuality::LOW, true, 9},
                          Case{EGameQuality::HIGH, true, 20}}) {
        GameConfig::Clear();
        if (c.ownSection) {
            auto section = std::make_shared<QualityConfig>();
            section->low_view_max = 9;
            section->normal_view_max = 20;
            GameConfig::RegisterConfig(section);
        }
        // Drops the section kept from the previous case, which would otherwise still answer for
        // this one.
        touch->_qualityConfig = nullptr;
        GameQuality::SetQuality(c.tier);
        EXPECT_FLOAT_EQ(touch->GetMaxScale(), c.expected) << static_cast<int>(c.tier) << c.ownSection;
        // StartTouch keeps the section it read, even when another replaces it later.
        touch->StartTouch({0, 0}, {1, 1});
        // With the registry empty, a fresh lookup for the fourth case would give 12; getting 9
        // shows that the kept section is used.
        GameConfig::Clear();
        EXPECT_FLOAT_EQ(touch->GetMaxScale(), c.expected);
    }
}

}  // namespace
}  // namespace ph
