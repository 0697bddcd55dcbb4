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
#include "play/props/PropsTrailWidget.h"
#include "play/props/RewardControl.h"

namespace {

using namespace ph;

// Adds nothing to the HUD fixture, whose `levels` holds the timer state checked below;
// RewardFlyTest builds on it as well.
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
    // InitRewardControl records the icon's position as the start, so the icon must be placed and
    // assigned before this call. Each flight parks the icon there again.
    control->InitRewardControl();
    ui_test::ExpectNear3(control->startPos(), {100, 200, 0});

    int closed = 0;
    // The second round starts from what the first one left behind, which shows that a finished
    // flight can be played again.
    for (int round = 1; round <= 2; ++round) {
        // Pausing first makes isContinue false, so that finding it true at the end of the round
        // proves the landing restarted the timer.
        levels->ADPause();
        // The trigger set by the first landing would still be set in round 2 and satisfy the check
        // below, so it is cleared before each flight.
        animator->ResetTrigger(RewardControl::Reward);
        icon->transform()->SetLocalScale({0, 0, 0});
        control->PlayRewardAni([&] { ++closed; });
        float largest = 0;
        for (int frame = 0; frame < 30; ++frame) {  // 0.5 s: the pop-up
            Frames(1);
            // The largest scale of all 30 frames is kept, so the peak counts wherever in the
            // pop-up it falls. The tolerance covers a peak lying between two frames.
            largest = std::max(largest, icon->transform()->localScale().x);
        }
        EXPECT_NEAR(largest, 1.5f, 0.02f) << round;
        Frames(16);  // 0.77 s: flying
        EXPECT_EQ(closed, round - 1);
        // 46 frames have run, so the icon is about 0.27 s into its 0.6 s flight. Start, control
        // and end lie at x 100, 300 and 500, so any progress along the curve raises x above 100.
        EXPECT_GT(icon->transform()->position().x, 100) << round;
        EXPECT_FALSE(levels->isContinue) << "the timer waits for the landing";
        Frames(30);  // 1.27 s: landed at 1.1 s
        // One more call per round: closed is round - 1 in flight and round after landing, so a
        // missing or doubled call shows up.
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
    // The item can be given as a BonusItem or, as below, as a type number and a count; both set
    // the type and the "x" text.
    widget->InitPropsItem(BonusItem(PropsType::Hourglasses, 7));
    EXPECT_EQ(widget->propsType(), static_cast<int>(PropsType::Hourglasses));
    EXPECT_EQ(widget->_num->text, "x7");
    widget->InitPropsItem(static_cast<int>(PropsType::Magnifier), 5);
    EXPECT_EQ(widget->_num->text, "x5");

    struct Case {
        int from, to;
        std::vector<std::string> shown;  // the texts seen, in order, without repeats
    };
    // The cases build on each other: the first counts from 5 down to 1, and the second starts from
    // that 1 and asks for 1 again.
    for (const Case& c : {Case{5, 1, {"x5", "x4", "x3", "x2", "x1"}}, Case{1, 1, {"x1"}}}) {
        ASSERT_EQ(widget->Num(), c.from);
        int called = 0;
        int calledAtFrame = -1;
        // The list opens with the text already on show and grows only when the text differs from
        // its last entry, so 5 to 1 gives five entries and 1 to 1 gives one.
        std::vector<std::string> shown{widget->_num->text};
        widget->NumChange(c.to, 0.5f, [&] { ++called; });
        // 45 frames are 0.75 s, which leaves about 15 frames after the 0.5 s change in which a
        // second callback would be counted.
        for (int frame = 1; frame <= 45; ++frame) {
            Frames(1);
            if (shown.back() != widget->_num->text) shown.push_back(widget->_num->text);
            if (called == 1 && calledAtFrame < 0) calledAtFrame = frame;
        }
        EXPECT_EQ(shown, c.shown) << c.from << " to " << c.to;
        EXPECT_EQ(called, 1);
        // 0.5 s is 30 frames at 60 a second; the upper bound allows two frames more.
        EXPECT_GE(calledAtFrame, 30) << "after the duration";
        EXPECT_LE(calledAtFrame, 32);
        EXPECT_EQ(widget->Num(), c.to);
    }
}

// A reward widget at the world origin with its icon and count; its trail icons are copies of the
// common pool's shipped "PropsTrailWidget" template.
class RewardFlyTest : public RewardFlightTest {
protected:
    RewardFlyTest() {
        PropsTrailWidget::Register();
        widget = engine::RectTransform::Create("Widget")->gameObject()->AddComponent<PropsItemWidget>();
        // With the widget at the origin, an x above 0 tells that a trail icon has left it.
        widget->transform()->SetPosition({0, 0, 0});
        widget->_icon = engine::RectTransform::Create("Icon", widget->transform())->gameObject()->AddComponent<engine::ui::Image>();
        widget->_num = engine::RectTransform::Create("Num", widget->transform())->gameObject()->AddComponent<engine::Text>();
    }
    // The trail icons under the widget, in the order they were taken.
    std::vector<PropsTrailWidget*> Trails() const { return widget->GetComponentsInChildren<PropsTrailWidget>(); }

    PropsItemWidget* widget = nullptr;
};

TEST_F(RewardFlyTest, FiveCurvedIconsLeaveEveryFifthOfTheDurationAndTheLastLandingCallsBack) {
    int called = 0;
    widget->CurveFlyCollectProps({500, 500, 0}, {250, 0, 0}, 5, 1.0f, [&] { ++called; });
    // The list is taken right after the call, while the icons still hang under the widget. They
    // move to another parent when they go back to the pool, but the pointers stay usable because
    // pooled objects are kept.
    const std::vector<PropsTrailWidget*> trails = Trails();
    ASSERT_EQ(trails.size(), 5u);
    EXPECT_FALSE(widget->_icon->gameObject()->activeSelf()) << "all five taken at the start";
    EXPECT_FALSE(widget->_num->gameObject()->activeSelf());
    // -1 stands for "not yet", so only the first frame in which an icon has moved is stored.
    std::vector<double> started(5, -1);
    double calledAt = -1;
    // 150 frames are 2.5 s, past the last landing at 1.8 s and the return to the pool 0.3 s later.
    for (int frame = 1; frame <= 150; ++frame) {
        Frames(1);
        const double now = frame / 60.0;
        for (std::size_t i = 0; i < trails.size(); ++i) {
            if (started[i] < 0 && trails[i]->transform()->position().x > 0.01f) started[i] = now;
        }
        if (called > 0 && calledAt < 0) calledAt = now;
    }
    // Five icons over 1.0 s leave 0.2 s apart, at 0, 0.2, 0.4, 0.6 and 0.8 s. The last flies for
    // 1.0 s and lands at 1.8 s, when the callback is due.
    for (std::size_t i = 0; i < started.size(); ++i) EXPECT_NEAR(started[i], 0.2 * i, 0.04) << "icon " << i;
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(calledAt, 1.8, 0.04);
    for (PropsTrailWidget* trail : trails) {
        EXPECT_FALSE(trail->gameObject()->activeSelf()) << "back in the pool 0.3 s after landing";
        EXPECT_NE(trail->transform()->parent(), widget->transform());
    }
}

TEST_F(RewardFlyTest, StraightTrailsGoBackOneSecondAfterLandingAndNoIconsCallBackAtOnce) {
    int called = 0;
    widget->LineFlyCollectProps({300, 0, 0}, 3, 1.0f, [&] { ++called; });
    const std::vector<PropsTrailWidget*> trails = Trails();
    ASSERT_EQ(trails.size(), 3u);
    // They land at 1, 1.33 and 1.67 s and go back at 2, 2.33 and 2.67 s.
    Frames(114);  // 1.9 s
    EXPECT_EQ(called, 1);
    // The first icon landed at 1 s but goes back only at 2 s, so at 1.9 s its object is still
    // active while its image is off.
    EXPECT_TRUE(trails[0]->gameObject()->activeSelf());
    EXPECT_FALSE(trails[0]->icon->enabled()) << "its image is off once it lands";
    Frames(12);  // 2.1 s
    EXPECT_FALSE(trails[0]->gameObject()->activeSelf());
    // At 2.1 s only the first icon is due back; the second follows at 2.33 s, so each one returns
    // by its own landing time.
    EXPECT_TRUE(trails[1]->gameObject()->activeSelf());
    Frames(42);  // 2.8 s
    for (PropsTrailWidget* trail : trails) EXPECT_FALSE(trail->gameObject()->activeSelf());
    EXPECT_EQ(called, 1);

    // With zero or a negative number there is no landing to wait for, so the callback has to come
    // inside the call itself, before any frame runs.
    for (const int nums : {0, -2}) {
        int now = 0;
        widget->CurveFlyCollectProps({1, 1, 0}, {0, 1, 0}, nums, 1.0f, [&] { ++now; });
        EXPECT_EQ(now, 1) << nums;
    }
    EXPECT_TRUE(Trails().empty()) << "nothing flies";
}

}  // namespace
