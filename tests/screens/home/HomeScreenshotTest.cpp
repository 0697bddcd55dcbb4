#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "screens/home/HomeFixture.h"

namespace ph::home_test {
namespace {

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The home shell drawn headless at half the canvas's resolution (540 x 960 for 1080 x 1920); the
// pictures are kept under the build folder for a look ("home-main.png", "home-store.png").
class HomeScreenshotTest : public HomeFixture {
protected:
    HomeScreenshotTest() {
        renderer = engine::OffscreenRenderer::Create({540, 960}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
    }
    static engine::Image Art(const char* name) {
        const auto file = std::filesystem::path(engine::Application::resourcesPath()) / "UI" / name;
        std::optional<engine::Image> image = engine::Image::Load(file);
        EXPECT_TRUE(image.has_value()) << file;
        return image ? *image : engine::Image();
    }
    engine::Image Shoot(const std::string& name) {
        Frames(2);
        engine::Image frame = renderer->ReadPixels();
        EXPECT_TRUE(frame.SavePng(std::filesystem::path(PH_BUILD_DIR) / (name + ".png")));
        return frame;
    }
    // A rectangle of the 1080 x 1920 screen (origin bottom-left) on the frame (half size, from the top).
    static engine::Rect OnFrame(engine::Rect r) {
        return {r.x / 2, (1920 - r.y - r.height) / 2, r.width / 2, r.height / 2};
    }
    // Pixels of a label's rectangle near a colour.
    static int InkIn(const engine::Image& frame, const engine::Text& label, engine::Color32 ink) {
        // The middle of the rectangle: its ends reach the tab bar's outline at the screen's sides.
        const engine::Rect r = OnFrame(label.rectTransform()->worldRect());
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x + r.width * 0.15f); x < static_cast<int>(r.x + r.width * 0.85f); ++x)
                count += Near(frame.GetPixel(x, y), ink, 24) ? 1 : 0;
        return count;
    }
    // The checks both tabs share: the tab bar's orange band across the screen above the icons, the
    // coin pill's dark body over the top bar, and the selected tab's label in dark ink while the
    // others are grey.
    void CheckFrame(const engine::Image& frame, int selectedTab) {
        // The bar's band: 214..226 units from the bottom on the canvas, 220 → frame row 850.
        const engine::Color32 orange{240, 160, 64, 255};
        int band = 0;
        for (int x = 30; x < 510; x += 4) band += Near(frame.GetPixel(x, 850), orange, 6) ? 1 : 0;
        EXPECT_EQ(band, 120) << "the tab bar's band runs across the screen";

        // The pill's body at canvas (310, 1920 - 100 + 16): the pill's dark at 200/255 over the top bar.
        const engine::Image top = Art("top_bar.png");
        const engine::Color32 under = top.GetPixel(310, 84);
        auto blend = [](int over, int below) { return (over * 200 + below * 55 + 127) / 255; };
        const engine::Color32 pill{static_cast<std::uint8_t>(blend(58, under.r)), static_cast<std::uint8_t>(blend(46, under.g)),
                                   static_cast<std::uint8_t>(blend(44, under.b)), 255};
        EXPECT_TRUE(Near(frame.GetPixel(155, 42), pill, 8)) << "the coin pill";

        const engine::Color32 dark{51, 51, 51, 255};
        const engine::Color32 grey{153, 153, 153, 255};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const engine::Text& label = *Home()->Bottom_Text[static_cast<std::size_t>(i)];
            if (i == selectedTab) {
                EXPECT_GT(InkIn(frame, label, dark), 40);
            } else {
                EXPECT_GT(InkIn(frame, label, grey), 40);
                EXPECT_EQ(InkIn(frame, label, dark), 0);
            }
        }
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

TEST_F(HomeScreenshotTest, TheMainTabShowsTheBarsTheCardAndTheSelectedLabel) {
    ASSERT_NE(renderer, nullptr);
    ShowHome();
    const engine::Image frame = Shoot("home-main");
    ASSERT_EQ(frame.width(), 540);
    CheckFrame(frame, BackgroundView::kMainTab);
    // The painting beside the card, halfway down.
    const engine::Image painting = Art("home_background.png");
    int matching = 0;
    for (int x = 10; x < 130; x += 12) matching += Near(frame.GetPixel(x, 500), painting.GetPixel(x, 500), 8) ? 1 : 0;
    EXPECT_GE(matching, 9);
}

TEST_F(HomeScreenshotTest, TheStoreTabShowsItsTwoRows) {
    ASSERT_NE(renderer, nullptr);
    ShowHome({true, BackgroundView::kStoreTab});
    const engine::Image frame = Shoot("home-store");
    CheckFrame(frame, BackgroundView::kStoreTab);
    // Each row's plate: its white inside at the plate's centre-left, between icon and title.
    const engine::Color32 white{255, 255, 255, 255};
    for (ProductCategoryView* row : {Home()->fragStore->hintProds.get(), Home()->fragStore->hourglassProds.get()}) {
        const engine::Rect r = OnFrame(dynamic_cast<engine::RectTransform*>(row->transform())->worldRect());
        const int x = static_cast<int>(r.x + r.width * 0.3f);
        const int y = static_cast<int>(r.y + r.height / 2);  // between the name and the count
        EXPECT_TRUE(Near(frame.GetPixel(x, y), white, 6)) << row->gameObject()->name();
        // The green buy button at the row's right.
        const engine::Rect b = OnFrame(dynamic_cast<engine::RectTransform*>(row->exchangeBtn->transform())->worldRect());
        const engine::Color32 at = frame.GetPixel(static_cast<int>(b.x + 8), static_cast<int>(b.y + b.height / 2));
        EXPECT_GT(at.g, at.r + 40) << "green";
    }
}

}  // namespace
}  // namespace ph::home_test
