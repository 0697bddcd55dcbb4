// The flight of a granted magnifier onto the HUD's button: pop-up, curved flight, and the end
// (timer running again, icon parked at its start with scale 0, "reward" on the button, the close
// action), twice in a row.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/UiTestSupport.h"
#include "play/hud/HudFixture.h"
#include "play/props/RewardControl.h"

namespace {

using namespace ph;

class RewardFlightTest : public hud_test::HudFixture {};

TEST_F(RewardFlightTest, PlayRewardAniTwiceEachEndsParkedWithTheTriggerAndTheCloseAction) {
    auto* control = engine::GameObject::Create("Reward")->AddComponent<RewardControl>();
    auto* icon = engine::GameObject::Create("Icon");
    icon->transform()->SetPosition({100, 200, 0});
    auto* middle = engine::GameObject::Create("Control");
    middle->transform()->SetPosition({300, 600, 0});
    auto* button = engine::GameObject::Create("MagnifierButton");
    button->transform()->SetPosition({500, 100, 0});
    auto* animator = button->AddComponent<engine::Animator>();
    animator->AddState("idle", 1, true);
    control->startPoint = icon->transform();
    control->controlPoint = middle->transform();
    control->endPoint = button->transform();
    control->InitRewardControl();
    ui_test::ExpectNear3(control->startPos(), {100, 200, 0});

    int closed = 0;
    for (int round = 1; round <= 2; ++round) {
        levels->ADPause();
        animator->ResetTrigger(RewardControl::Reward);
        icon->transform()->SetLocalScale({0, 0, 0});
        control->PlayRewardAni([&] { ++closed; });
        float largest = 0;
        for (int frame = 0; frame < 30; ++frame) {  // 0.5 s: the pop-up
            Frames(1);
            largest = std::max(largest, icon->transform()->localScale().x);
        }
        EXPECT_NEAR(largest, 1.5f, 0.02f) << round;
        Frames(16);  // 0.77 s: flying
        EXPECT_EQ(closed, round - 1);
        EXPECT_GT(icon->transform()->position().x, 100) << round;
        EXPECT_FALSE(levels->isContinue) << "the timer waits for the landing";
        Frames(30);  // 1.27 s: landed at 1.1 s
        EXPECT_EQ(closed, round) << round;
        ui_test::ExpectNear3(icon->transform()->position(), {100, 200, 0}, 1e-3f, "parked at the start");
        ui_test::ExpectNear3(icon->transform()->localScale(), {0, 0, 0});
        EXPECT_TRUE(animator->IsTriggerSet(RewardControl::Reward)) << round;
        EXPECT_TRUE(levels->isContinue) << round;
    }
}

}  // namespace
