// "ocean" played through the real app, headless, with injected input only: a new player with
// "max_lives" 3 in the cloud stand-in's values lands in ocean and closes the guide; three taps on
// open water take the HUD's three stars and open the out-of-lives popup, whose watched ad fills the
// row again while the level goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "StartUpFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "play/feedback/ClickedMiss.h"
#include "play/feedback/OutLivesView.h"
#include "play/feedback/StarTableScreen.h"
#include "play/input/GameTouchManager.h"
#include "services/ads/ADLoadingView.h"
#include "services/cloud/FirebaseUtil.h"

namespace {

using namespace ph;
using engine::TouchPhase;
using engine::Vector2;
using ph::startup_test::StartUpFixture;

class OceanEndToEndTest : public StartUpFixture {
protected:
    static GameTouchManager* Touch() { return GameTouchManager::Instance(); }
    // A still tap of three frames.
    void Tap(Vector2 at) {
        engine::Input::InjectTouch(0, TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, TouchPhase::Ended, at);
        Frames(1);
    }
    static engine::Collider2D* Under(Vector2 screen) {
        return engine::Physics::SphereCast(Touch()->mainCamera->ScreenPointToRay({screen.x, screen.y, 0}), Touch()->radius)
            .collider;
    }
    // A point of open water near the screen's middle that no interface covers.
    static std::optional<Vector2> Water() {
        std::vector<Vector2> points;
        for (float y = 400; y < 1500; y += 20)
            for (float x = 60; x < 1020; x += 20) points.push_back({x, y});
        const Vector2 middle{540, 900};
        std::sort(points.begin(), points.end(),
                  [middle](Vector2 a, Vector2 b) { return (a - middle).magnitude() < (b - middle).magnitude(); });
        for (const Vector2 p : points) {
            if (engine::EventSystem::Current().RaycastAll(p).empty() && Under(p) == nullptr) return p;
        }
        return std::nullopt;
    }
    static bool PopupShown() { return Views()->IsViewShow<OutLivesView>(); }
};

TEST_F(OceanEndToEndTest, ThreeMissesOnOpenWaterCostTheThreeLivesAndAWatchedAdGivesThemBack) {
    SetRemoteValues(R"("max_lives": 3)");
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    ASSERT_TRUE(CloseTheGuide());
    ASSERT_TRUE(RunUntil([] { return FirebaseUtil::HasFirebaseInit() && FirebaseUtil::GetMaxLives() == 3; }, 900));
    Frames(30);

    const std::optional<Vector2> water = Water();
    ASSERT_TRUE(water) << "no open water on screen";
    for (int miss = 1; miss <= 3; ++miss) {
        SCOPED_TRACE("miss " + std::to_string(miss));
        Tap(*water);
        StarTableScreen* row = StarTableScreen::Instance();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->transform()->IsChildOf(Views()->GetView<LevelView>()->transform()));
        ASSERT_EQ(row->stars.size(), 3u);
        EXPECT_EQ(row->ShownCount(), 3 - miss);
        Frames(60);  // the miss marker's pulse
        EXPECT_EQ(PopupShown(), miss == 3);
    }
    Frames(45);  // the popup's scale-in

    // The watch button, tapped: the ad plays for a second, then the row is full and the popup gone.
    const engine::Rect button =
        dynamic_cast<const engine::RectTransform*>(Views()->GetView<OutLivesView>()->button->transform())->worldRect();
    Tap({button.x + button.width / 2, button.y + button.height / 2});
    ASSERT_TRUE(Views()->IsViewShow<ADLoadingView>());
    ASSERT_TRUE(RunUntil([] { return !PopupShown() && !Views()->IsViewShow<ADLoadingView>(); }, 180));
    EXPECT_EQ(StarTableScreen::Instance()->ShownCount(), 3);
    EXPECT_TRUE(OceanLoaded()) << "the level goes on";
    EXPECT_TRUE(Touch()->isTouch);
}

}  // namespace
