// Hit testing and pointer events: what is under a point, clicks through injected input, buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// Each object in this scene stands for one rule of hit testing, and the ranges are world
// coordinates on a canvas whose centre is (540, 960). Moving or resizing an object shifts which
// probe points in the test below fall inside it, so the two must change together.
class HitTest : public ui_test::UiTest {
protected:
    HitTest() {
        engine::RectTransform* c0 = MakeCanvas("Canvas0", 0);
        // Back is made before Front on the same canvas, and that sibling order decides which of
        // them is reported first where they overlap, at x 540..840.
        ImageBox("Back", c0, {0, 0}, {600, 600});     // x 240..840, y 660..1260
        ImageBox("Front", c0, {200, 0}, {400, 400});  // x 540..940, y 760..1160
        // Covers x 240..440, y 860..1060, wholly on top of Back, so a probe at (300, 960) passes
        // through it and must report Back alone.
        ImageBox("Ghost", c0, {-200, 0}, {200, 200})->raycastTarget = false;
        engine::RectTransform* shy = Box("Shy", c0, {0, -500}, {200, 200});
        // The switch sits on the parent and not on the image, so ShyImage can go unhit only if the
        // hit test looks at the groups above a graphic.
        shy->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
        ImageBox("ShyImage", shy, {0, 0}, {200, 200});  // x 440..640, y 360..560
        engine::RectTransform* bold = Box("Bold", shy, {0, 0}, {100, 100});
        auto* boldGroup = bold->gameObject()->AddComponent<engine::CanvasGroup>();
        // Without this flag the outer group's blocksRaycasts = false would reach BoldImage too,
        // and the probe at (540, 460) would find nothing.
        boldGroup->ignoreParentGroups = true;
        ImageBox("BoldImage", bold, {0, 0}, {100, 100});                      // x 490..590, y 410..510
        engine::RectTransform* mask = Box("Mask", c0, {0, 500}, {200, 200});  // x 440..640, y 1360..1560
        mask->gameObject()->AddComponent<engine::RectMask2D>();
        // Three times as wide as its mask: the image spans x 240..840 but may be hit just at
        // 440..640, so (700, 1460) lies on the image and still misses.
        ImageBox("Overflow", mask, {0, 0}, {600, 200});
        ImageBox("Hidden", c0, {0, 800}, {200, 200})->gameObject()->SetActive(false);

        // The canvases get the sorting orders 0, 5 and 2. Top straddles the right edge of Back,
        // which lets one point touch three graphics on two canvases.
        ImageBox("Top", MakeCanvas("Canvas1", 5), {300, 0}, {100, 100});  // x 790..890, y 910..1010
        engine::RectTransform* c2 = MakeCanvas("Canvas2", 2);
        // MakeCanvas supplies a raycaster, so it has to be taken off again, and at once, before a
        // test sends its first query.
        engine::DestroyImmediate(c2->gameObject()->GetComponent<engine::GraphicRaycaster>());
        // Ends at x 190, left of where Back begins at 240, so a probe at (140, 960) has no other
        // graphic to fall on.
        ImageBox("Unhittable", c2, {-400, 0}, {100, 100});  // x 90..190
    }

    // Keeps the order in which RaycastAll returns the hits, so comparing the result checks both
    // which objects are hit and which is on top. A miss gives an empty list.
    static std::vector<std::string> NamesAt(Vector2 p) {
        std::vector<std::string> names;
        for (const auto& hit : engine::EventSystem::Current().RaycastAll(p))
            names.push_back(hit.gameObject->name());
        return names;
    }
};

// All probes read the same unchanged scene, so the cases are independent and may stand in any
// order.
TEST_F(HitTest, TheTopmostTargetComesFirstAndGroupsMasksAndSwitchesAreHonoured) {
    struct Case {
        const char* what;
        Vector2 point;
        std::vector<std::string> hits;
    };
    // Two points sit close to a boundary. (840, 960) is exactly on the right edge of Back and
    // still expects Back, so that edge counts as inside; (600, 1170) is 10 above Front's top edge
    // at 1160 and expects Back alone.
    const std::vector<Case> cases{
        {"a graphic that is no target lets the one below be hit", {300, 960}, {"Back"}},
        {"the later sibling is on top", {600, 960}, {"Front", "Back"}},
        {"a higher sorting order is on top", {840, 960}, {"Top", "Front", "Back"}},
        {"a canvas without a raycaster takes no hits", {140, 960}, {}},
        {"just past an edge", {600, 1170}, {"Back"}},
        {"a group that does not block raycasts", {460, 380}, {}},
        {"a group that ignores its parents blocks again", {540, 460}, {"BoldImage"}},
        {"inside the mask", {540, 1460}, {"Overflow"}},
        {"outside the mask", {700, 1460}, {}},
        {"an inactive object", {540, 1760}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NamesAt(c.point), c.hits);
    }
}

// Records the pointer events an object gets.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // One word per callback in order of arrival. Repeats are kept, so two moves during a drag show
    // up as two "drag" entries.
    std::vector<std::string> events;
    void OnPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(engine::PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(engine::PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(engine::PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { events.push_back("end"); }
};

// The members are initialised in the order they are declared, and each uses an earlier one: the
// canvas holds the image, and the image holds the label and the recorder. Reordering them would
// read a pointer before it is set.
class PointerEventTest : public ui_test::UiTest {
protected:
    engine::RectTransform* canvas = MakeCanvas();
    // x 440..640, y 860..1060; its child label covers its middle.
    engine::ui::Image* image = ImageBox("Target", canvas, {0, 0}, {200, 200});
    // Covers x 490..590, y 935..985 and has no handlers of its own, so a touch there reaches the
    // recorder by way of the parent.
    engine::ui::Image* label = ImageBox("Label", image->transform(), {0, 0}, {100, 50});
    Recorder* recorder = image->gameObject()->AddComponent<Recorder>();
};

TEST_F(PointerEventTest, GesturesGiveTheirEventsInOrderToTheNearestHandler) {
    using Events = std::vector<std::string>;
    struct Case {
        const char* what;
        Vector2 from;
        std::vector<Vector2> path;
        Events events;
    };
    // The wobble moves about 5 units and stays a click, while the first step of the drag is 30
    // units and gives "begin" and "drag" in the same frame. When the finger lifts at (900, 960),
    // outside the target, "up" and "end" still go to the object that was pressed, but no click
    // follows.
    const std::vector<Case> cases{
        {"a tap on the child label bubbles up", {540, 960}, {}, {"enter", "down", "up", "click", "exit"}},
        {"a small wobble still clicks", {540, 960}, {{545, 962}}, {"enter", "down", "up", "click", "exit"}},
        {"a drag on an object that also takes clicks ends in a click on it",
         {500, 960},
         {{530, 960}, {560, 960}},
         {"enter", "down", "begin", "drag", "drag", "up", "click", "end", "exit"}},
        {"leaving before lifting",
         {540, 960},
         {{900, 960}},
         {"enter", "down", "exit", "begin", "drag", "up", "end"}},
        {"coming in from outside", {900, 960}, {{540, 960}}, {"enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One recorder serves all cases, so the events of the case before must go first.
        recorder->events.clear();
        Input::InjectTouch(0, TouchPhase::Began, c.from);
        // Every injected phase gets a frame of its own; the event system turns input into
        // callbacks while frames run.
        Frames(1);
        Vector2 last = c.from;
        for (Vector2 p : c.path) {
            Input::InjectTouch(0, TouchPhase::Moved, p);
            Frames(1);
            // The finger is lifted where it last was. With an empty path that is the starting
            // point, which makes the gesture a plain tap.
            last = p;
        }
        Input::InjectTouch(0, TouchPhase::Ended, last);
        // The second frame gives a callback that comes a frame late the chance to land in the list
        // before it is compared.
        Frames(2);
        if (std::string(c.what) == "coming in from outside") {
            // It entered, then left when the finger lifted; it never went down on it.
            EXPECT_EQ(recorder->events, (Events{"enter", "exit"}));
        } else {
            EXPECT_EQ(recorder->events, c.events);
        }
    }
}

// Without an argument the query is true as soon as one pointer is over a target; with a finger
// number it answers for that finger. Finger 0 is on the label and finger 1 at (100, 100), off the
// target, so the two forms can be told apart.
TEST_F(PointerEventTest, TheOverUiQueryFollowsTouchesAndTheMouse) {
    auto& events = engine::EventSystem::Current();
    EXPECT_FALSE(events.IsPointerOverGameObject());
    Input::InjectTouch(0, TouchPhase::Began, {540, 960});
    Input::InjectTouch(1, TouchPhase::Began, {100, 100});
    Frames(1);
    EXPECT_TRUE(events.IsPointerOverGameObject());
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    EXPECT_FALSE(events.IsPointerOverGameObject(1));
    Input::InjectTouch(0, TouchPhase::Ended, {540, 960});
    Input::InjectTouch(1, TouchPhase::Ended, {100, 100});
    Frames(2);
    EXPECT_FALSE(events.IsPointerOverGameObject());
    // The mouse hovering over a target counts when no finger is down.
    Input::InjectMouseMove({450, 870});
    Frames(1);
    EXPECT_TRUE(events.IsPointerOverGameObject());
    Input::InjectMouseMove({10, 10});
    Frames(1);
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

class ButtonTest : public ui_test::UiTest {
protected:
    // Runs after the member initialisers, so the image already exists. The listeners capture this
    // and count into the fixture; every test gets a new fixture and starts from zero.
    ButtonTest() {
        button = image->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        button->onPointerDown.AddListener([this](const engine::PointerEventData&) { ++downs; });
        button->colors.disabledColor = {0.25f, 0.5f, 0.75f, 1};
    }

    engine::RectTransform* canvas = MakeCanvas();
    engine::ui::Image* image = ImageBox("OK", canvas, {0, 0}, {200, 100});  // x 440..640, y 910..1010
    engine::Button* button = nullptr;
    int clicks = 0;
    int downs = 0;
};

// The downs add up to 3: the first tap, the gesture that begins on the button, and the mouse
// press. The tap at (100, 100) and the gesture that begins at (900, 960) add none.
TEST_F(ButtonTest, AClickIsDownAndUpOnTheSameButton) {
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    Gesture({540, 960}, {{900, 960}});
    EXPECT_EQ(clicks, 1) << "lifted elsewhere";
    Gesture({900, 960}, {{540, 960}});
    EXPECT_EQ(clicks, 1) << "went down elsewhere";
    // The mouse's left button is finger 0.
    Input::InjectMouseButton(0, true, {600, 1000});
    Frames(1);
    Input::InjectMouseButton(0, false, {600, 1000});
    Frames(1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 3);
}

// The steps build on each other, so the counts run through the whole test: one click before the
// button is disabled, none while it or the group is off, and the second after the group is
// switched on again.
TEST_F(ButtonTest, TheTintFollowsTheStateAndADisabledButtonDoesNotClick) {
    using State = engine::Selectable::SelectionState;
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    Input::InjectTouch(0, TouchPhase::Began, {540, 960});
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), State::Pressed);
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    Input::InjectTouch(0, TouchPhase::Ended, {540, 960});
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), State::Normal) << "a finger leaves when it lifts";
    EXPECT_EQ(clicks, 1);

    // Its own switch, then a group above it.
    button->SetInteractable(false);
    // No frame runs between the setter and this check, so SetInteractable has to apply the tint
    // itself.
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 2) << "listeners still hear the pointer go down";
    button->SetInteractable(true);
    Frames(1);
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    // The group's flag is a plain field and the button is not told of the change, so a frame
    // passes before its state is read.
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), State::Disabled);
    button->SetDisabledColor({1, 0, 0, 1});
    // Changing the disabled colour while the button is disabled must show at once, again without a
    // frame in between.
    EXPECT_EQ(image->tint(), (engine::Color{1, 0, 0, 1}));
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);

    // The mouse hovering highlights; it stays tracked after a click.
    Input::InjectMouseMove({540, 960});
    Frames(1);
    EXPECT_EQ(image->tint(), button->colors.highlightedColor);
    Input::InjectMouseMove({10, 10});
    Frames(1);
    EXPECT_EQ(image->tint(), button->colors.normalColor);
}

// The listeners run in the order they were added: the fixture's counter, the one that throws, then
// the one counting in after. The last shows that the exception did not end the round.
TEST_F(ButtonTest, ACallbackThatThrowsIsReportedAndTheOthersStillRun) {
    // Announced before the tap, since the tap is what makes the error appear.
    console.ExpectError("A user-interface callback failed: boom");
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    int after = 0;
    button->onClick.AddListener([&after] { ++after; });
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 1);
    // An assertion that stops the test, because front() on an empty list would be undefined.
    ASSERT_EQ(console.Errors().size(), 1u);
    EXPECT_NE(console.Errors().front().find("boom"), std::string::npos);
}

}  // namespace
