// User-interface templates: built from JSON with references between their parts, written back
// the same, and bad fields reported with where they are.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/RenderTestSupport.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/core/Application.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using nlohmann::json;

// Builds object trees from JSON and checks them from both sides: pointers and layout on the live
// objects, and the JSON that Write gives back. One large tree goes through Build, Write, a second
// Build and Instantiate in turn, so each step starts from the result of an earlier one. The small
// helpers keep the nested literals readable by adding the transform type and spelling out vectors.
// The fixture points the static resources path at the test's own directory and empties the static
// sprite cache on both sides of a test. Bad fields go through a prefab instead, since its path
// must show up in the error.
json Rect(json fields = json::object()) {
    fields["type"] = "RectTransform";
    return fields;
}

// The floats widen to double inside the JSON. The values used here, such as -40 and 0.5f, are
// exact in binary, so an equality check against V(-40, -40) needs no tolerance.
json V(float x, float y) {
    return {{"x", x}, {"y", y}};
}

// A settings screen: a canvas with a panel holding a button, a scroll view, a slider and a toggle.
json ScreenTree() {
    // In this library's brace syntax a list made up of two-item lists that start with a string
    // becomes an object, and other lists become arrays. That is why a lone component sits in an
    // extra pair of braces: it keeps "components" an array of one object. References are paths
    // below the root, without the root's own name. Two siblings are both called Row, which is
    // harmless because no reference path leads to them.
    return {
        {"name", "Settings"},
        {"transform", Rect()},
        {"components",
         {{{"type", "Canvas"}, {"sortingOrder", 3}},
          {{"type", "CanvasScaler"}, {"matchWidthOrHeight", 0.5}},
          {{"type", "GraphicRaycaster"}},
          {{"type", "ToggleGroup"}, {"allowSwitchOff", true}}}},
        {"children",
         {{{"name", "Panel"},
           {"transform", Rect({{"anchorMin", V(0, 0)}, {"anchorMax", V(1, 1)}, {"sizeDelta", V(-40, -40)}})},
           {"components", {{{"type", "Image"}, {"color", {{"r", 0.2}, {"g", 0.3}, {"b", 0.4}, {"a", 1}}}}}},
           {"children",
            {{{"name", "OK"},
              {"transform", Rect({{"anchoredPosition", V(0, -100)}, {"sizeDelta", V(300, 100)}})},
              {"components",
               {{{"type", "Image"}, {"imageType", 1}, {"fillAmount", 0.5}},
                {{"type", "Button"},
                 {"targetGraphic", {{"ref", "Panel/OK/Label"}, {"component", "Text"}}},
                 {"colors", {{"disabledColor", {{"r", 0.1}, {"g", 0.2}, {"b", 0.3}, {"a", 0.4}}}}}}}},
              {"children",
               {{{"name", "Label"},
                 {"transform",
                  Rect({{"anchorMin", V(0, 0)}, {"anchorMax", V(1, 1)}, {"sizeDelta", V(0, 0)}})},
                 {"components", {{{"type", "Text"}, {"text", "OK"}, {"fontSize", 50}, {"alignment", 4}}}}}}}},
             {{"name", "Scroll"},
              {"transform", Rect({{"sizeDelta", V(400, 400)}})},
              {"components",
               {{{"type", "Image"}},
                {{"type", "RectMask2D"}},
                {{"type", "ScrollRect"},
                 {"content", {{"ref", "Panel/Scroll/Content"}}},
                 {"viewport", {{"ref", "Panel/Scroll"}}},
                 {"horizontal", false},
                 {"movementType", 2}}}},
              {"children",
               {{{"name", "Content"},
                 {"transform", Rect({{"anchorMin", V(0, 1)},
                                     {"anchorMax", V(1, 1)},
                                     {"pivot", V(0.5f, 1)},
                                     {"sizeDelta", V(0, 0)}})},
                 {"components",
                  {{{"type", "VerticalLayoutGroup"},
                    {"spacing", 10},
                    {"padding", {{"left", 5}, {"right", 5}, {"top", 5}, {"bottom", 5}}}},
                   {{"type", "ContentSizeFitter"}, {"verticalFit", 2}}}},
                 {"children",
                  {{{"name", "Row"}, {"transform", Rect({{"sizeDelta", V(300, 80)}})}},
                   {{"name", "Row"}, {"transform", Rect({{"sizeDelta", V(300, 80)}})}}}}}}}},
             {{"name", "Volume"},
              {"transform", Rect({{"sizeDelta", V(400, 40)}})},
              {"components",
               {{{"type", "Slider"},
                 {"fillRect", {{"ref", "Panel/Volume/Fill"}}},
                 {"handleRect", {{"ref", "Panel/Volume/Handle"}}},
                 {"value", 0.25}}}},
              {"children",
               {{{"name", "Fill"}, {"transform", Rect()}, {"components", {{{"type", "Image"}}}}},
                {{"name", "Handle"}, {"transform", Rect()}, {"components", {{{"type", "Image"}}}}}}}},
             {{"name", "Sound"},
              {"transform", Rect()},
              {"components",
               {{{"type", "Image"}},
                {{"type", "Toggle"},
                 {"isOn", true},
                 {"group", {{"ref", ""}}},
                 {"graphic", {{"ref", "Panel/Sound/Check"}}}}}},
              {"children",
               {{{"name", "Check"}, {"transform", Rect()}, {"components", {{{"type", "Image"}}}}}}}},
             {{"name", "Muted"},
              {"active", false},
              {"transform", Rect()},
              {"components",
               {{{"type", "CanvasGroup"}, {"alpha", 0.5}, {"interactable", false}},
                {{"type", "AspectRatioFitter"}, {"aspectMode", 1}, {"aspectRatio", 2}},
                {{"type", "LayoutElement"}, {"preferredWidth", 10}},
                {{"type", "RawImage"}, {"uvRect", {{"x", 0.5}, {"y", 0}, {"width", 0.5}, {"height", 1}}}},
                {{"type", "GridLayoutGroup"}, {"cellSize", V(10, 20)}}}}}}}}}}};
}

// Fixture for templates that may load sprites from disk. It changes static engine state, so
// whatever the constructor sets, the destructor has to put back for the tests that follow.
class UiTemplateTest : public ui_test::UiTest {
protected:
    UiTemplateTest() {
        engine::Application::SetResourcesPath(dataDir.path() / "resources");
        // The cache is reached through static calls and so can outlive a test. Emptying it makes a
        // key such as "UI/coin" load from this directory, not from an earlier one.
        engine::SpriteResolver::ClearCache();
    }
    ~UiTemplateTest() override {
        // Runs before the base fixture is torn down, so sprites loaded by this test are dropped
        // from the cache first.
        engine::SpriteResolver::ClearCache();
        engine::Application::SetResourcesPath({});
    }
};

// The key is the path below the resources directory without its extension: "UI/coin" finds
// resources/UI/coin.png. Writing the object must give back that key, so a loaded sprite has to
// remember where it came from.
TEST_F(UiTemplateTest, ImagesNameTheirSpritesByKey) {
    render_test::WritePng(dataDir.path() / "resources" / "UI" / "coin.png", render_test::kGreen, 30, 20);
    const json tree{{"name", "Coin"},
                    {"transform", Rect()},
                    {"components", {{{"type", "Image"}, {"sprite", "UI/coin"}}}}};
    engine::GameObject* coin = engine::ObjectTree::Build(tree);
    ASSERT_NE(coin, nullptr);
    auto* image = coin->GetComponent<engine::ui::Image>();
    ASSERT_NE(image->sprite, nullptr);
    // 30 is the pixel width of the file written above, so this passes only when the picture itself
    // was read.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 30);
    EXPECT_EQ(engine::ObjectTree::Write(*coin)["components"][0]["sprite"], "UI/coin");
    EXPECT_TRUE(console.Errors().empty());
}

// Checks the built objects first, then the layout, then the written JSON and finally a live copy.
// The order matters for the slider, whose fill is inspected before any canvas update has run.
TEST_F(UiTemplateTest, AScreenBuildsWithItsReferencesAndWritesBackTheSame) {
    engine::GameObject* root = engine::ObjectTree::Build(ScreenTree());
    ASSERT_NE(root, nullptr);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(console.Errors().empty()) << console.Errors().front();
    engine::Transform* t = root->transform();
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder, 3);

    auto* button = t->Find("Panel/OK")->gameObject()->GetComponent<engine::Button>();
    auto* label = t->Find("Panel/OK/Label")->gameObject()->GetComponent<engine::Text>();
    ASSERT_NE(button, nullptr);
    // The reference names a component as well as an object, so it must resolve to the Text on the
    // label and not to its transform.
    EXPECT_EQ(button->targetGraphic.get(), label);
    EXPECT_FLOAT_EQ(button->colors.disabledColor.a, 0.4f);
    EXPECT_EQ(label->fontSize, 50);
    // Enumerations are stored as numbers: alignment 4 must arrive as MiddleCenter, and likewise
    // imageType 1 as Filled and movementType 2 as Clamped below.
    EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleCenter);
    auto* okImage = t->Find("Panel/OK")->gameObject()->GetComponent<engine::ui::Image>();
    EXPECT_EQ(okImage->type, engine::ui::Image::Type::Filled);

    auto* scroll = t->Find("Panel/Scroll")->gameObject()->GetComponent<engine::ScrollRect>();
    EXPECT_EQ(scroll->content.get(), t->Find("Panel/Scroll/Content"));
    EXPECT_EQ(scroll->viewport.get(), t->Find("Panel/Scroll"));
    EXPECT_EQ(scroll->movementType, engine::ScrollRect::MovementType::Clamped);

    auto* slider = t->Find("Panel/Volume")->gameObject()->GetComponent<engine::Slider>();
    EXPECT_EQ(slider->fillRect.get(), t->Find("Panel/Volume/Fill"));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.25f) << "the fill shows the value from the start";

    auto* toggle = t->Find("Panel/Sound")->gameObject()->GetComponent<engine::Toggle>();
    // The group sits on the root, above the toggle that refers to it. As the toggle is built with
    // isOn set, the group must already count it as its one active toggle.
    EXPECT_EQ(toggle->group(), root->GetComponent<engine::ToggleGroup>());
    EXPECT_EQ(root->GetComponent<engine::ToggleGroup>()->ActiveToggles().size(), 1u);

    // Laid out by the canvas: the panel inside the margin, the content sized to its rows.
    engine::Canvas::ForceUpdateCanvases();
    // The panel stretches over the 1080 x 1920 canvas with a size delta of -40 on both axes: 1080
    // - 40 = 1040 and 1920 - 40 = 1880.
    ui_test::ExpectNear(static_cast<engine::RectTransform*>(t->Find("Panel"))->size(), {1040, 1880});
    // The width comes from stretching across the 400 wide scroll view. The height is top padding,
    // row, spacing, row and bottom padding: 5 + 80 + 10 + 80 + 5 = 180.
    ui_test::ExpectNear(scroll->content->size(), {400, 5 + 80 + 10 + 80 + 5});

    const json written = engine::ObjectTree::Write(*root);
    EXPECT_EQ(written["children"][0]["transform"]["sizeDelta"], V(-40, -40));
    // Component 1 is the Button, after the Image. The expected value is wrapped in parentheses
    // because the macro would otherwise split it at the commas between the braces.
    EXPECT_EQ(written["children"][0]["children"][0]["components"][1]["targetGraphic"],
              (json{{"ref", "Panel/OK/Label"}, {"component", "Text"}}));
    engine::GameObject* again = engine::ObjectTree::Build(written);
    ASSERT_NE(again, nullptr);
    // Compared with the first written tree and not with ScreenTree(), so Write is free to spell
    // fields differently from the source as long as Build and Write agree.
    EXPECT_EQ(engine::ObjectTree::Write(*again), written);
    EXPECT_TRUE(console.Errors().empty());

    // A live copy's references point into the copy.
    engine::GameObject* copy = engine::Instantiate(*root);
    auto* copiedScroll =
        copy->transform()->Find("Panel/Scroll")->gameObject()->GetComponent<engine::ScrollRect>();
    // The original, the rebuilt screen and the copy are all alive here with equal names, so only
    // comparing pointers shows which tree the reference leads into.
    EXPECT_EQ(copiedScroll->content.get(), copy->transform()->Find("Panel/Scroll/Content"));
}

TEST_F(UiTemplateTest, ABadFieldIsReportedWithTheTemplateTheObjectAndTheField) {
    // One broken component per case: a label for the trace, the JSON to build and the field name
    // the error must contain.
    struct Case {
        const char* what;
        json component;
        const char* field;
    };
    // For the nested colour the expected name is the inner field, pressedColor, and not the colors
    // object around it.
    const std::vector<Case> cases{
        {"a text where a number belongs", {{"type", "Image"}, {"fillAmount", "lots"}}, "fillAmount"},
        {"a colour that is not one", {{"type", "Text"}, {"color", 5}}, "color"},
        {"a nested colour that is not one",
         {{"type", "Button"}, {"colors", {{"pressedColor", "grey"}}}},
         "pressedColor"},
        {"a vector that is not one", {{"type", "GridLayoutGroup"}, {"cellSize", 3}}, "cellSize"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the error of the previous case, which would otherwise break the count of exactly
        // one below.
        console.Clear();
        console.ExpectError(std::string("Field ") + c.field);
        engine::Prefab prefab;
        prefab.name = "Popup";
        prefab.path = "Screens/Popup";
        // The broken component sits on a child, so the error has to give the object's path,
        // Popup/Body, and not just the name of the root.
        prefab.tree = {
            {"name", "Popup"},
            {"transform", Rect()},
            {"children", {{{"name", "Body"}, {"transform", Rect()}, {"components", {c.component}}}}}};
        engine::GameObject* made = engine::Instantiate(prefab);
        ASSERT_NE(made, nullptr) << "a bad field does not stop the build";
        // A fatal check, because front() below needs an error to be there. It also ends the test,
        // so later cases do not run after it fails.
        ASSERT_EQ(console.Errors().size(), 1u);
        const std::string error = console.Errors().front();
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find("Popup/Body"), std::string::npos) << error;
        EXPECT_NE(error.find("Screens/Popup"), std::string::npos) << error;
        // Removes the object at once, so the next case does not start with this Popup still
        // around.
        engine::DestroyImmediate(made);
    }
}

}  // namespace
