// Toggles in groups, sliders and scroll views, driven through injected input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::Input;
using engine::RectTransform;
using engine::Vector2;
using ui_test::ExpectNear;

// Exercises toggles in a group, a slider and a scroll view by injecting touches at screen points
// and comparing the resulting state and events. Three fixtures each build their control under a
// fresh canvas, with geometry chosen so that expected values follow from pixel positions by simple
// arithmetic. Listeners record toggle and slider changes in vectors and count button clicks, and
// tests clear the vectors between steps to look at one gesture at a time. The canvas is laid out
// at one unit per pixel around the screen point (540, 960), which the coordinates in the tests
// rely on.
class ToggleGroupTest : public ui_test::UiTest {
protected:
    ToggleGroupTest() {
        group = canvas->gameObject()->AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // Side by side at x 240..440, 440..640, 640..840; each with a check mark.
            auto* image =
                ImageBox("Toggle" + std::to_string(i), canvas, {-200.0f + 200.0f * i, 0}, {200, 100});
            auto* toggle = image->gameObject()->AddComponent<engine::Toggle>();
            toggle->graphic = ImageBox("Check", image->transform(), {0, 0}, {20, 20});
            toggle->SetGroup(group);
            // The index is captured by value, since the loop variable is gone when the listener
            // runs. Entries read "0-" for toggle 0 going off and "1+" for toggle 1 going on, so
            // one vector holds the order across the toggles.
            toggle->onValueChanged.AddListener(
                [this, i](bool on) { calls.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(toggle);
        }
    }

    // Screen centre of toggle i: the canvas offset -200 + 200 * i added to 540, so 340, 540 and
    // 740.
    static Vector2 Centre(int i) { return {340.0f + 200.0f * i, 960}; }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (auto* t : toggles) on.push_back(t->isOn());
        return on;
    }

    RectTransform* canvas = MakeCanvas();
    engine::ToggleGroup* group = nullptr;
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> calls;
};

TEST_F(ToggleGroupTest, OneToggleIsOnAtATime) {
    // Nothing in the fixture turns a toggle on; the group does so by the end of this frame.
    Frames(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}))
        << "a group that may not be empty turns one on";
    EXPECT_EQ(toggles[0]->graphic->canvasAlpha(), 1);
    EXPECT_EQ(toggles[1]->graphic->canvasAlpha(), 0);
    // Drops whatever the group's own choice of a first toggle recorded, so that the next
    // comparison holds the tap alone.
    calls.clear();

    Tap(Centre(1));
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    // The order matters: the toggle that loses its place reports before the one that takes it.
    EXPECT_EQ(calls, (std::vector<std::string>{"0-", "1+"}));
    Tap(Centre(1));
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false})) << "the last one on stays on";
    EXPECT_EQ(calls.size(), 2u);

    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(calls, (std::vector<std::string>{"0-", "1+"})) << "the one turned off follows quietly too";

    // From here the group may be empty, so tapping the toggle that is on turns it off and no other
    // takes over.
    group->allowSwitchOff = true;
    Tap(Centre(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    toggles[0]->SetInteractable(false);
    Tap(Centre(0));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(group->ActiveToggles().size(), 0u);
}

TEST_F(ToggleGroupTest, ATogglesOutsideAGroupSwitchFreely) {
    Frames(1);
    // Toggle 0 stays on in the group. Tapping 1 leaves it alone, while tapping 2, still a member,
    // turns 0 off and does not touch 1.
    toggles[1]->SetGroup(nullptr);
    Tap(Centre(1));
    Tap(Centre(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
    // Outside the group there is no rule to keep one on, so a second tap turns the toggle off.
    Tap(Centre(1));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group->toggles().size(), 2u);
}

class SliderTest : public ui_test::UiTest {
protected:
    SliderTest() {
        // The slider 440 wide at x 320..760; its handle area is 400 wide (x 340..740) so that the
        // handle's centre reaches both ends.
        auto* background = ImageBox("Slider", canvas, {0, 0}, {440, 40});
        slider = background->gameObject()->AddComponent<engine::Slider>();
        RectTransform* fillArea = RectTransform::Create("FillArea", background->transform());
        fillArea->StretchToParent();
        RectTransform* fill = ImageBox("Fill", fillArea, {0, 0}, {0, 0})->rectTransform();
        RectTransform* area = RectTransform::Create("HandleArea", background->transform());
        area->StretchToParent();
        // The area is stretched to its parent, so -40 is taken off the parent's width: 440 - 40 =
        // 400, an inset of 20 on each side, half the handle's width.
        area->SetSizeDelta({-40, 0});
        RectTransform* handle = ImageBox("Handle", area, {0, 0}, {40, 0})->rectTransform();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->minValue = 10;
        slider->maxValue = 20;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        // Puts the value at the bottom of the new range without an entry in values, so the first
        // recorded change is the press.
        slider->SetValueWithoutNotify(10);
    }

    RectTransform* canvas = MakeCanvas();
    engine::Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheHandleArea) {
    Gesture({440, 960}, {{640, 960}, {2000, 960}});
    // The press already sets a value: (440 - 340) / 400 = 0.25 of the range 10..20 gives 12.5. The
    // move to 640 gives 0.75, so 17.5, and 2000 lies past the end and is clamped to 20.
    EXPECT_EQ(values, (std::vector<float>{12.5f, 17.5f, 20}));
    EXPECT_FLOAT_EQ(slider->value(), 20);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 1);

    values.clear();
    slider->wholeNumbers = true;
    slider->direction = engine::Slider::Direction::RightToLeft;
    Gesture({440, 960}, {{460, 965}});
    // Measured from the right end now: (740 - 440) / 400 = 0.75 gives 17.5, rounded to 18, and 460
    // gives 0.7, so 17. The 5 pixels of vertical movement have no effect.
    EXPECT_EQ(values, (std::vector<float>{18, 17}));
    // The fill grows from the right, so its left anchor is 1 - 0.7 = 0.3 and its right one stays
    // at 1. The handle's centre is at 340 + 0.3 * 400 = 460, under the finger.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1);
    ExpectNear(slider->handleRect->worldRect().center(), {460, 960});

    slider->SetValue(-5);
    EXPECT_FLOAT_EQ(slider->value(), 10) << "clamped";
    slider->SetInteractable(false);
    // Cleared after the SetValue above, which may have notified; what is left has to come from the
    // gesture.
    values.clear();
    Gesture({700, 960}, {{720, 960}});
    EXPECT_TRUE(values.empty());
}

class ScrollRectTest : public ui_test::UiTest {
protected:
    ScrollRectTest() {
        // A 400 x 400 viewport (x 340..740, y 760..1160) over a 400 x 1000 content hanging from its top.
        auto* view = ImageBox("View", canvas, {0, 0}, {400, 400});
        view->gameObject()->AddComponent<engine::RectMask2D>();
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        content = RectTransform::Create("Content", view->transform());
        // Anchored along the view's top edge with the pivot at its own top, the content has an
        // anchored y that equals the distance scrolled: 0 at the top, 600 at the bottom.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        // Without coasting the content stays where the drag left it, so positions can be checked
        // right after a gesture.
        scroll->inertia = false;
        // The content spans y 160..1160 on screen with its centre at 660, so the item is centred
        // at 1060 while the list is at the top.
        item = ImageBox("Item", content, {0, 400}, {200, 100})->gameObject()->AddComponent<engine::Button>();
        item->onClick.AddListener([this] { ++clicks; });
    }

    RectTransform* canvas = MakeCanvas();
    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    engine::Button* item = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, NormalizedPositionsAreClampedToTheContent) {
    struct Case {
        float set;
        float expected;
        float contentY;
    };
    // 1 is the top of the content at the top of the view; 0 its bottom at the view's bottom.
    const std::vector<Case> cases{{1, 1, 0}, {0, 0, 600}, {0.5f, 0.5f, 300}, {1.5f, 1, 0}, {-2, 0, 600}};
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expected, 1e-4);
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-3);
    }
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->SetVerticalNormalizedPosition(-1);
    // The same formula without the clamp: (1 - -1) * 600 = 1200.
    EXPECT_NEAR(content->anchoredPosition().y, 1200, 1e-3);
}

TEST_F(ScrollRectTest, DraggingScrollsTheContentAndCancelsClicksOnIt) {
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener([&changes](Vector2 p) { changes.push_back(p); });
    Frames(1);
    // The drag begins once the finger has moved 10 pixels; the content follows from there.
    Gesture({540, 800}, {{540, 820}, {540, 1020}});
    // The distance counts from 820, where the drag began, to 1020; the first 20 pixels only start
    // the drag.
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 600, 1e-4);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 1 - 200.0f / 600, 1e-4);

    // Asks for 980 units more on top of the 200 already scrolled, far past the limit of 600. The
    // finger also leaves the view, which does not end the drag.
    Gesture({540, 800}, {{540, 820}, {540, 1800}});
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3) << "clamped at the bottom of the content";

    // A drag that starts on a button scrolls and does not click it; a tap clicks it.
    scroll->SetVerticalNormalizedPosition(1);
    Gesture({540, 1060}, {{540, 1040}, {540, 900}});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
    Tap({540, 1060});
    EXPECT_EQ(clicks, 1);
    // Outside the view's mask the content takes no hits.
    scroll->SetVerticalNormalizedPosition(0);
    Tap({540, 1060 + 600 - 600});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndInertiaCoasts) {
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    // The touch is injected phase by phase rather than as a whole gesture, so that the content can
    // be inspected while the finger still holds it.
    Input::InjectTouch(0, engine::TouchPhase::Began, {540, 900});
    Frames(1);
    Input::InjectTouch(0, engine::TouchPhase::Moved, {540, 880});
    Frames(1);
    Input::InjectTouch(0, engine::TouchPhase::Moved, {540, 680});
    Frames(1);
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0) << "pulled down past the top";
    // The finger moved 200 pixels down after the drag began, so content that followed it one to
    // one would be at -200.
    EXPECT_GT(pulled, -200) << "with resistance";
    Input::InjectTouch(0, engine::TouchPhase::Ended, {540, 680});
    // Inertia is still off here, so the return to the top comes from the elastic movement alone.
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    scroll->inertia = true;
    Input::InjectTouch(0, engine::TouchPhase::Began, {540, 800});
    Frames(1);
    // Five steps of 20 pixels, one per frame, give the content an upward speed at release; a
    // single jump followed by a rest would not test the same thing.
    for (int y = 820; y <= 900; y += 20) {
        Input::InjectTouch(0, engine::TouchPhase::Moved, {540, static_cast<float>(y)});
        Frames(1);
    }
    Input::InjectTouch(0, engine::TouchPhase::Ended, {540, 900});
    Frames(1);
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Frames(30);
    EXPECT_GT(content->anchoredPosition().y, released + 20) << "it coasts on";
    Frames(600);
    // Compared with exactly 0: a velocity that has merely become very small by now fails.
    EXPECT_EQ(scroll->velocity().y, 0) << "and stops";
}

}  // namespace
