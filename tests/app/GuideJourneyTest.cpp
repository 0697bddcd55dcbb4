// The first-level guide through the real app, with injected input only: a new player's first
// launch opens "ocean" under the HUD with the guide over it. A tap on the spotlight's hole finds
// the first item and moves to step 2 (a pinch there is no zoom for the guide); a tap on step 2's
// button moves to step 3; a two-finger pinch ends the guide. The flag is then set and in its file,
// the picture ignores taps for 0.1 s more, and a tap on an item 0.2 s after the close finds it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "StartUpFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "play/input/GameTouchManager.h"
#include "play/input/InteractionItem.h"
#include "play/modes/MapLevelFindIt.h"
#include "play/props/TipShaderController.h"

namespace {

using namespace ph;
using engine::TouchPhase;
using engine::Vector2;
using ph::startup_test::StartUpFixture;

class GuideJourneyTest : public StartUpFixture {
protected:
    static GameTouchManager* Touch() { return GameTouchManager::Instance(); }
    static engine::Camera* Camera() { return Touch()->mainCamera.get(); }
    static NewUserGuideView* Guide() { return Views()->GetView<NewUserGuideView>(); }
    static Map::MapLevelFindIt* Level() {
        return dynamic_cast<Map::MapLevelFindIt*>(Map::LevelManager::Instance()->currentMapBase.get());
    }
    // The screen point at the middle of a UI element.
    static Vector2 Middle(const engine::Component& c) {
        const engine::Rect r = dynamic_cast<const engine::RectTransform*>(c.transform())->worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Two fingers about `centre`, 200 px apart, spread by 12 px a frame for 20 frames.
    void Pinch(Vector2 centre) {
        auto at = [centre](float gap, float side) { return centre + Vector2{side * gap / 2, 0}; };
        engine::Input::InjectTouch(0, TouchPhase::Began, at(200, -1));
        engine::Input::InjectTouch(1, TouchPhase::Began, at(200, 1));
        Frames(1);
        float gap = 200;
        for (int i = 0; i < 20; ++i) {
            gap += 12;
            engine::Input::InjectTouch(0, TouchPhase::Moved, at(gap, -1));
            engine::Input::InjectTouch(1, TouchPhase::Moved, at(gap, 1));
            Frames(1);
        }
        engine::Input::InjectTouch(0, TouchPhase::Ended, at(gap, -1));
        engine::Input::InjectTouch(1, TouchPhase::Ended, at(gap, 1));
        Frames(1);
    }
    static engine::Collider2D* Under(Vector2 screen) {
        return engine::Physics::SphereCast(Camera()->ScreenPointToRay({screen.x, screen.y, 0}), Touch()->radius)
            .collider;
    }
    // The middle of an item's collider on screen, nearest the screen's middle, with no UI over it.
    std::optional<Vector2> ItemOnScreen() {
        std::optional<Vector2> best;
        for (engine::Collider2D* collider : runtime.FindObjectsOfType<engine::Collider2D>()) {
            if (collider->GetComponent<Map::InteractionItem>() == nullptr) continue;
            const engine::Vector3 s3 = Camera()->WorldToScreenPoint(collider->bounds().center);
            const Vector2 at{s3.x, s3.y};
            if (at.x < 100 || at.x > 980 || at.y < 300 || at.y > 1600) continue;
            if (Under(at) != collider || !engine::EventSystem::Current().RaycastAll(at).empty()) continue;
            if (!best || (at - Vector2{540, 900}).magnitude() < (*best - Vector2{540, 900}).magnitude()) best = at;
        }
        return best;
    }
};

TEST_F(GuideJourneyTest, ANewPlayerGoesThroughTheGuideByTapsAndAPinchAndThenFindsByTap) {
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    ASSERT_TRUE(RunUntil([] { return GuideShown(); }, 60)) << "the guide over the first picture";
    NewUserGuideView* guide = Guide();
    EXPECT_FALSE(GameGlobalData::LocalData().HavePassedNoviceGuidance());
    EXPECT_TRUE(ViewMgr::disableBack);
    EXPECT_TRUE(Touch()->HaveUIMask);

    // Step 1: the hole comes after 0.5 s and the first item glides under it; the tap finds it.
    engine::Button* hole = guide->tipItemFindGuide->_noviceGuidanceHighLight.get();
    ASSERT_TRUE(RunUntil([hole] { return hole->interactable(); }, 120));
    Frames(40);  // the camera's glide onto the first item
    ASSERT_EQ(guide->step(), 1);
    ASSERT_EQ(Level()->FoundItems().size(), 0u);
    StillTap(Middle(*hole));
    EXPECT_EQ(Level()->FoundItems().size(), 1u) << "the hole's tap finds the first item";
    ASSERT_EQ(guide->step(), 2);
    EXPECT_TRUE(guide->transCollectUIGuide->gameObject()->activeInHierarchy());

    // Step 2: a pinch is no zoom for the guide yet; the button's tap goes on.
    Pinch({540, 900});
    EXPECT_EQ(guide->step(), 2);
    EXPECT_TRUE(GuideShown());
    StillTap(Middle(*guide->btnCollectUIGuide));
    ASSERT_EQ(guide->step(), 3);
    EXPECT_FALSE(guide->transCollectUIGuide->gameObject()->activeInHierarchy());
    EXPECT_TRUE(guide->transScaleGuide->gameObject()->activeInHierarchy());

    // Step 3: the first pinch ends the guide, at its first move.
    const Vector2 centre{540, 900};
    engine::Input::InjectTouch(0, TouchPhase::Began, centre + Vector2{-100, 0});
    engine::Input::InjectTouch(1, TouchPhase::Began, centre + Vector2{100, 0});
    Frames(1);
    engine::Input::InjectTouch(0, TouchPhase::Moved, centre + Vector2{-120, 0});
    engine::Input::InjectTouch(1, TouchPhase::Moved, centre + Vector2{120, 0});
    Frames(1);
    engine::Input::InjectTouch(0, TouchPhase::Ended, centre + Vector2{-120, 0});
    engine::Input::InjectTouch(1, TouchPhase::Ended, centre + Vector2{120, 0});
    Frames(1);
    ASSERT_FALSE(GuideShown());
    EXPECT_TRUE(GameGlobalData::LocalData().HavePassedNoviceGuidance());
    EXPECT_NE(test_support::ReadTextFile(Data("GameGlobalData/LocalData.json")).find(R"("_havePassedNoviceGuidance":true)"),
              std::string::npos)
        << "saved at once";
    EXPECT_FALSE(ViewMgr::disableBack);
    EXPECT_TRUE(Touch()->HaveUIMask) << "the picture ignores taps for 0.1 s after the close";

    // 0.2 s later a tap on an item finds it.
    Frames(12);
    EXPECT_FALSE(Touch()->HaveUIMask);
    const std::optional<Vector2> item = ItemOnScreen();
    ASSERT_TRUE(item) << "no item on screen";
    StillTap(*item);
    EXPECT_EQ(Level()->FoundItems().size(), 2u);
}

}  // namespace
