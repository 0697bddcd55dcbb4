// The flight of a granted magnifier onto the HUD's button: pop-up, curved flight, and the end
// (timer running again, icon parked at its start with scale 0, "reward" on the button, the close
// action), twice in a row.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/UiTestSupport.h"
#include "play/hud/HudFixture.h"
#include "game/state/PropsType.h"
#include "play/props/PropsItemWidget.h"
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

TEST_F(RewardFlightTest, NumChangeShowsEveryStepAndCallsBackOnceEvenWithoutAChange) {
    auto* widget = engine::GameObject::Create("Widget")->AddComponent<PropsItemWidget>();
    widget->_num = engine::GameObject::Create("Num")->AddComponent<engine::Text>();
    widget->InitPropsItem(static_cast<int>(PropsType::Magnifier), 5);
    EXPECT_EQ(widget->_num->text, "x5");

    struct Case {
        int from, to;
        std::vector<std::string> shown;  // the texts seen, in order, without repeats
    };
    for (const Case& c : {Case{5, 1, {"x5", "x4", "x3", "x2", "x1"}}, Case{1, 1, {"x1"}}}) {
        ASSERT_EQ(widget->Num(), c.from);
        int called = 0;
        int calledAtFrame = -1;
        std::vector<std::string> shown{widget->_num->text};
        widget->NumChange(c.to, 0.5f, [&] { ++called; });
        for (int frame = 1; frame <= 45; ++frame) {
            Frames(1);
            if (shown.back() != widget->_num->text) shown.push_back(widget->_num->text);
            if (called == 1 && calledAtFrame < 0) calledAtFrame = frame;
        }
        EXPECT_EQ(shown, c.shown) << c.from << " to " << c.to;
        EXPECT_EQ(called, 1);
        EXPECT_GE(calledAtFrame, 30) << "after the duration";
        EXPECT_LE(calledAtFrame, 32);
        EXPECT_EQ(widget->Num(), c.to);
    }
}

}  // namespace
