// The spotlight overlay's controller: the hole over a target, the defaults of a show, and the reset.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/data/ObjectTree.h"
#include "engine/ui/UiTestSupport.h"
#include "play/props/TipShaderController.h"

namespace {

using ph::GamePlay::TipShaderController;

// One guide object carries the controller and is also its _parent, so hiding the root hides the
// overlay and the hole button with it. The target lies outside it, directly under the canvas.
class TipShaderControllerTest : public ui_test::UiTest {
protected:
    TipShaderControllerTest() {
        canvas = MakeCanvas();
        // With a constant pixel size the canvas is not scaled to the screen, so the sizes and
        // offsets given here can be compared directly with the material's values.
        canvas->gameObject()->GetComponent<engine::CanvasScaler>()->uiScaleMode =
            engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        // The rect is updated by hand after the change of mode, because these tests read positions
        // without running a frame.
        canvas->GetComponent<engine::Canvas>()->UpdateRect();
        engine::RectTransform* parent = Box("Guide", canvas, {0, 0}, {1080, 1920});
        overlay = ImageBox("Overlay", parent, {0, 0}, {1080, 1920});
        button = Box("HoleButton", parent, {0, 0}, {10, 10})->gameObject()->AddComponent<engine::Button>();
        controller = parent->gameObject()->AddComponent<TipShaderController>();
        controller->_parent = parent->gameObject();
        controller->_img = overlay;
        controller->_noviceGuidanceHighLight = button;
        controller->levelViewRect = canvas;
        // Every test starts from the reset state: no hole, the image off and the button not
        // interactable.
        controller->ResetMat();
        target = Box("Target", canvas, {120, -300}, {200, 100});
    }
    engine::RectTransform* canvas = nullptr;
    engine::ui::Image* overlay = nullptr;
    engine::Button* button = nullptr;
    TipShaderController* controller = nullptr;
    engine::RectTransform* target = nullptr;
};

TEST_F(TipShaderControllerTest, AHoleOfHalfTheWidthPlusTenAtTheTargetsCentre) {
    // _highLight is the target used when a show is given none.
    controller->_highLight = target;
    for (const bool byDefault : {true, false}) {
        // Closing first clears the hole of the previous pass, so the second pass cannot succeed on
        // values left by the first.
        controller->CloseTip();
        if (byDefault) {
            // Two nulls select the defaults: imgTarget becomes _highLight, and the centre is still
            // given in the canvas's coordinates.
            controller->ShowNoviceGuidanceHighLight(nullptr, nullptr);
        } else {
            controller->ShowNoviceGuidanceHighLight(target, canvas);
        }
        EXPECT_EQ(controller->imgTarget(), target);
        // The radius comes from the width alone: 200 / 2 + 10 = 110. The height of 100 plays no
        // part.
        EXPECT_NEAR(overlay->materialValues().GetFloat("_Slider"), 110, 0.01f) << byDefault;
        const engine::Vector4 centre = overlay->materialValues().GetVector("_Center");
        ui_test::ExpectNear({centre.x, centre.y}, {120, -300});
        EXPECT_TRUE(overlay->enabled());
        // A black overlay at alpha 0.66 lets 1 - 0.66 = 0.34 of the picture's colour through
        // outside the hole.
        EXPECT_NEAR(overlay->color.a, 0.66f, 1e-4f);
        EXPECT_EQ(overlay->material, engine::ui::Image::Material::Spotlight);
        EXPECT_TRUE(button->interactable());
        EXPECT_TRUE(controller->gameObject()->activeSelf());
    }
}

TEST_F(TipShaderControllerTest, ResetMatZeroesTheValuesAndTurnsOffTheImageAndTheButton) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    controller->ShowNoviceGuidanceHighLight(target, canvas);
    controller->ResetMat();
    EXPECT_EQ(overlay->materialValues().GetFloat("_Slider"), 0);
    EXPECT_EQ(overlay->materialValues().GetVector("_Center"), (engine::Vector4{0, 0, 0, 0}));
    EXPECT_FALSE(overlay->enabled());
    EXPECT_FALSE(button->interactable());
    // Invoke calls the listeners directly, whether or not the button is interactable, so a count
    // of 0 means that the listener was removed and not merely blocked.
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 0) << "the listeners are gone";

    // ShowScaleHighLight moves the hole only; CloseTip also hides the root.
    controller->ShowScaleHighLight(canvas, target);
    // ShowScaleHighLight turns the image on again but leaves the button as ResetMat left it. It
    // takes the canvas first and the target second, the other way round from
    // ShowNoviceGuidanceHighLight.
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(overlay->enabled());
    controller->CloseTip();
    EXPECT_FALSE(controller->gameObject()->activeSelf());
}

TEST_F(TipShaderControllerTest, AnimTipIsTheLayoutsTipAnimationInEveryCopy) {
    // The tree names its components by type, so the controller must be registered before Build can
    // create one.
    TipShaderController::Register();
    // _animTip refers to its Animator by the name of the object holding it. That object is a
    // child, listed after the reference.
    const nlohmann::json tree = nlohmann::json::parse(R"({
        "name": "Spotlight",
        "components": [{"type": "TipShaderController", "_animTip": {"ref": "Tip"}}],
        "children": [{"name": "Tip", "components": [{"type": "Animator"}]}]
    })");
    engine::GameObject* built = engine::ObjectTree::Build(tree);
    ASSERT_NE(built, nullptr);
    auto* spotlight = built->GetComponent<TipShaderController>();
    ASSERT_NE(spotlight->AnimTip(), nullptr);
    EXPECT_EQ(spotlight->AnimTip()->gameObject()->name(), "Tip");
    // Writing the built object gives the same name back, so the link survives a round trip through
    // the layout.
    EXPECT_EQ(engine::ObjectTree::Write(*built)["components"][0]["_animTip"]["ref"], "Tip");

    // Instantiate has to point the link at the copy's own child; if it kept the source's, playing
    // the copy's tip would animate the first layout.
    auto* copy = engine::Instantiate(*spotlight);
    ASSERT_NE(copy->AnimTip(), nullptr);
    EXPECT_NE(copy->AnimTip(), spotlight->AnimTip()) << "a copy of the layout plays its own tip";
    EXPECT_EQ(copy->AnimTip()->transform()->parent(), copy->transform());
    EXPECT_EQ(controller->AnimTip(), nullptr) << "a layout without one";
}

}  // namespace
