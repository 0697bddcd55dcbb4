// The magnifier circle: where it centres, how often it follows, the HUD's magnifier button while
// it shows, and a target destroyed under it.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/objects/Runtime.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/UiTestSupport.h"
#include "framework/core/CoroutineTools.h"
#include "play/hud/HudFixture.h"
#include "play/props/UseMagnifier.h"

namespace {

using namespace ph;
using render_test::kGreen;
using render_test::Solid;
using render_test::SpriteObject;

// A HUD that records what its magnifier button was told.
class RecordingHud : public LevelViewBase {
public:
    std::vector<bool> told;
    // Every call is stored in order, so the comparisons below also catch a repeated or a missing
    // call, not just a wrong last state.
    void SetDisableADButton(bool isInteracbable) override { told.push_back(isInteracbable); }
};

class UseMagnifierTest : public hud_test::HudFixture {
protected:
    UseMagnifierTest() {
        // The circle starts hidden, so a test that finds it active knows that ShowCircle turned it
        // on.
        circle = engine::GameObject::Create("MagnifierCircle")->AddComponent<UseMagnifier>();
        circle->gameObject()->SetActive(false);
    }
    UseMagnifier* circle = nullptr;
};

TEST_F(UseMagnifierTest, TheCentreIsTheOwnPositionWithoutSpritesElseTheMiddleOfTheirBox) {
    auto* bare = engine::GameObject::Create("Bare");
    bare->transform()->SetPosition({1.5f, -2, 4});
    ui_test::ExpectNear(UseMagnifier::GetCenterPoint(*bare->transform()), {1.5f, -2});

    // Two 1 x 1 sprites side by side, x -1.5..-0.5 and 2.5..3.5, y 0..1 and 1..2.
    auto* pair = engine::GameObject::Create("Pair");
    SpriteObject(Solid(kGreen), {-1, 0.5f, 0})->transform()->SetParent(pair->transform());
    SpriteObject(Solid(kGreen), {3, 1.5f, 0})->transform()->SetParent(pair->transform());
    // The common box runs from x -1.5 to 3.5 and from y 0 to 2, so its middle is (1, 1), while the
    // parent itself stays at the origin.
    ui_test::ExpectNear(UseMagnifier::GetCenterPoint(*pair->transform()), {1, 1});
    EXPECT_FALSE(UseMagnifier::isOnePicture(*pair->transform()));
}

TEST_F(UseMagnifierTest, TheCircleFollowsOnThe1st5thAnd9thFrameAndPulses) {
    auto* target = SpriteObject(Solid(kGreen), {2, 3, 5});
    circle->ShowCircle(target->transform());
    EXPECT_TRUE(circle->IsShowing);
    EXPECT_TRUE(circle->gameObject()->activeSelf());
    std::vector<int> moves;
    for (int frame = 1; frame <= 9; ++frame) {
        // The target's x is the frame number, so the circle's x tells in which frame it last
        // followed. In frames 2 to 4 it still reads 1 and does not match.
        target->transform()->SetPosition({static_cast<float>(frame), 0, 0});
        Frames(1);
        if (circle->transform()->position().x == static_cast<float>(frame)) moves.push_back(frame);
    }
    // One follow in four frames: the first at once, then 1 + 4 = 5 and 5 + 4 = 9.
    EXPECT_EQ(moves, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(circle->transform()->position().z, 0);

    // The pulse: down to `narrow` in 0.618 s, back up, and down again.
    std::optional<float> lowest;
    std::optional<float> highestAfter;
    for (int i = 0; i < 120; ++i) {  // 2 s at the fixture's frame time or more
        Frames(1);
        const float s = circle->transform()->localScale().x;
        if (!lowest || s < *lowest) lowest = s;
        // The high point counts only once the scale has dropped below 0.71. Otherwise the full
        // size at the start would pass for the way back up.
        if (lowest && *lowest < 0.71f && (!highestAfter || s > *highestAfter)) highestAfter = s;
    }
    EXPECT_NEAR(*lowest, 0.7f, 0.02f);
    EXPECT_NEAR(*highestAfter, 1.0f, 0.02f);
}

TEST_F(UseMagnifierTest, ResetPosHidesAndGivesTheHudsButtonBack) {
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<RecordingHud>();
    // The circle reaches the HUD through root->LevelViewBase, so it must be set before ShowCircle,
    // which turns the magnifier button off.
    root->LevelViewBase = hud;
    auto* target = SpriteObject(Solid(kGreen), {0, 0, 0});
    // The count before the show is the baseline, so update functions registered by others do not
    // matter.
    const int before = CoroutineTools::Instance()->UpdateFunctionCount();
    circle->ShowCircle(target->transform());
    EXPECT_EQ(hud->told, (std::vector<bool>{false}));
    circle->ResetPos();
    EXPECT_EQ(hud->told, (std::vector<bool>{false, true}));
    EXPECT_FALSE(circle->IsShowing);
    EXPECT_FALSE(circle->gameObject()->activeSelf());
    // A frame and an explicit refresh come before the comparison, so that the count reflects the
    // follower's removal.
    Frames(1);
    CoroutineTools::Instance()->RefreshUpdateFunctionCount();
    EXPECT_EQ(CoroutineTools::Instance()->UpdateFunctionCount(), before) << "no longer following";

    // With no HUD it only hides.
    engine::Destroy(hud->gameObject());
    Frames(1);
    circle->ShowCircle(target->transform());
    circle->ResetPos();
    EXPECT_FALSE(circle->gameObject()->activeSelf());
}

TEST_F(UseMagnifierTest, ATargetDestroyedWhileShownEndsTheCircle) {
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<RecordingHud>();
    root->LevelViewBase = hud;
    auto* target = SpriteObject(Solid(kGreen), {4, 4, 0});
    circle->ShowCircle(target->transform());
    // The first frame is a following one and puts the circle at the target's centre, (4, 4).
    Frames(1);
    engine::Destroy(target->gameObject());
    // Nobody calls ResetPos here. Frames 2 and 3 are not following frames, yet the circle must
    // notice the loss in them, hide itself and give the button back.
    Frames(2);
    EXPECT_FALSE(circle->IsShowing);
    EXPECT_FALSE(circle->gameObject()->activeSelf());
    EXPECT_EQ(hud->told, (std::vector<bool>{false, true}));
    // The circle keeps the last centre it followed and does not jump elsewhere when the target is
    // gone.
    ui_test::ExpectNear(circle->transform()->position().xy(), {4, 4});
}

}  // namespace
