// A view shown through the view manager with its scale animation, drawn headless: its image, text
// and button are on screen, and a tap on the button runs its handler.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/ui/UiTestSupport.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/ViewLayers.h"
#include "framework/views/ViewMgr.h"
#include "game/state/GameQuality.h"

namespace ph {

// A popup: a blue panel with a title and a green button.
class ShotView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute() { return {"Views/ShotView", false}; }
    std::string ClassName() const override { return "ShotView"; }
    std::string ViewName() const override { return "shot_view"; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    EViewClose ViewClose() const override { return EViewClose::Scale; }

    // Counts the runs of the button's handler, so that a tap that hits twice or misses shows up.
    int clicks = 0;

protected:
    // The template brings only a root of 800 x 600 with this component; everything visible is
    // added here, once per instance.
    void OnInitView() override {
        auto* panel = gameObject()->AddComponent<engine::ui::Image>();
        panel->color = {0, 0, 1, 1};
        auto* title = engine::RectTransform::Create("Title", transform());
        title->SetSizeDelta({700, 150});
        // Offsets count from the panel's centre, upwards. On the quarter-size screen 180 becomes
        // 45, so the title is centred at y = 240 + 45 = 285.
        title->SetAnchoredPosition({0, 180});
        auto* text = title->gameObject()->AddComponent<engine::Text>();
        text->text = "Found it!";
        text->fontSize = 90;
        text->color = {1, 1, 1, 1};
        text->alignment = engine::TextAnchor::MiddleCenter;
        auto* button = engine::RectTransform::Create("OkButton", transform());
        button->SetSizeDelta({400, 120});
        button->SetAnchoredPosition({0, -200});
        button->gameObject()->AddComponent<engine::ui::Image>()->color = {0, 1, 0, 1};
        button->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
    }
};

namespace {

class ViewScreenshotTest : public ui_test::UiTest {
protected:
    ViewScreenshotTest() {
        // 270 x 480 is a quarter of 1080 x 1920 on both sides, which keeps the image small and the
        // expected pixel positions easy to work out. The renderer has to be given the same size.
        engine::Screen::SetSize(270, 480);
        renderer = engine::OffscreenRenderer::Create({270, 480});
        system.Install(player, *renderer);
        // The UI pass is added to the render system, which therefore has to be installed on the
        // renderer first.
        engine::UiRenderPass::Install(system);
        engine::TweenManager::Install(player);
        engine::ComponentRegistry::Instance().Register<ShotView>("ShotView");
        ViewMgr::RegisterViewClass<ShotView>();
        // Answers every key with the same template and at once, so the view exists as soon as
        // ShowView() returns.
        ViewMgr::SetTemplateLoader([](const std::string&, auto done) {
            auto p = std::make_shared<engine::Prefab>();
            p->tree = {{"name", "ShotView"},
                       {"transform", {{"type", "RectTransform"}, {"sizeDelta", {{"x", 800}, {"y", 600}}}}},
                       {"components", {{{"type", "ShotView"}}}}};
            done(p);
        });
        GameQuality::SetQuality(EGameQuality::LOW);
    }
    ~ViewScreenshotTest() override { GameQuality::ResetForTests(); }

    // Reads a pixel with y counted from the bottom, as the UI and Tap() do, while the image counts
    // its rows from the other end: with 480 rows, y = 0 reads row 479.
    engine::Color32 At(int x, int y) const { return frame.GetPixel(x, frame.height() - 1 - y); }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
    engine::Image frame;
};

TEST_F(ViewScreenshotTest, AShownViewIsDrawnAndItsButtonTakesATap) {
    engine::ViewLayers* layers = engine::ViewLayers::Build();
    auto* mgr = engine::GameObject::Create("ViewRoot")->AddComponent<ViewMgr>();
    mgr->AttachLayers(*layers);
    mgr->InitViewMgr();
    mgr->ShowView<ShotView>();
    ShotView* view = mgr->GetView<ShotView>();
    ASSERT_NE(view, nullptr);

    // The probe at (40, 300) lies about 95 pixels left of the centre at 135, and the full panel
    // reaches 100, so it turns blue only once the scale is near 0.95.
    Frames(10);  // mid-animation: scaled down, the corners of the panel are not covered yet
    frame = renderer->ReadPixels();
    EXPECT_NE(At(40, 300), (engine::Color32{0, 0, 255, 255}));

    // Together with the first 10 frames this makes 50, more than the 36 frames that the scale
    // animation takes.
    Frames(40);
    EXPECT_FALSE(view->IsPlayingAnimation());
    frame = renderer->ReadPixels();
    const auto shot = std::filesystem::path(PH_BUILD_DIR) / "view-screenshot.png";
    EXPECT_TRUE(renderer->SaveScreenshot(shot.string()));
    // The canvas is a quarter of the 1080 x 1920 reference: the 800 x 600 panel covers
    // x 35..235, y 165..315, the button x 85..185, y 175..205.
    EXPECT_EQ(At(40, 300), (engine::Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(135, 190), (engine::Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(10, 10), (engine::Color32{0, 0, 0, 255}));
    // Counts white pixels in the title's area. Red and blue are both high only in white: the panel
    // has no red, and the button has neither.
    int textPixels = 0;
    for (int x = 60; x < 210; ++x) {
        for (int y = 270; y < 300; ++y) textPixels += At(x, y).r > 200 && At(x, y).b > 200 ? 1 : 0;
    }
    // The area has 150 x 30 = 4500 pixels; the low bound proves that letters were drawn without
    // depending on their exact shapes.
    EXPECT_GT(textPixels, 20) << "the title's white letters";

    Tap({135, 190});
    EXPECT_EQ(view->clicks, 1);
    // At y = 250 the tap is above the button, which ends at 205, and inside the panel, which ends
    // at 315. The count must stay at 1.
    Tap({135, 250});  // on the panel, off the button
    EXPECT_EQ(view->clicks, 1);
}

}  // namespace
}  // namespace ph
