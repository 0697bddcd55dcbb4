// What a start-up shows, drawn headless at 540 x 960 as the app draws it: the splash with its bar
// half full, a new player's ocean under the HUD's bar, and a returning player's home screen with
// the gallery's ocean card. Each picture is written to <build>/startup_<name>.png and checked by
// its pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "StartUpFixture.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"

namespace {

namespace fs = std::filesystem;
using namespace ph;
using ph::startup_test::StartUpFixture;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// How far apart two colours are: the largest difference of a channel.
int Distance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class StartUpScreenshotTest : public StartUpFixture {
protected:
    StartUpScreenshotTest() {
        renderer_ = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        render_.Install(player, *renderer_);
        engine::UiRenderPass::Install(render_);
        // The art drawn at the screen's size (the canvas is twice the screen: one art pixel, one
        // screen pixel, for the full-screen paintings).
        splash_ =
            *engine::Image::Load(fs::path(PH_SOURCE_DIR) / "content/resources/UI/splash_background.png");
        home_ = *engine::Image::Load(fs::path(PH_SOURCE_DIR) / "content/resources/UI/home_background.png");
        topBar_ = *engine::Image::Load(fs::path(PH_SOURCE_DIR) / "content/resources/UI/top_bar.png");
        barFill_ = *engine::Image::Load(fs::path(PH_SOURCE_DIR) / "content/resources/UI/bar_fill.png");
    }

    // The last frame, written to <build>/startup_<name>.png.
    engine::Image Shoot(const std::string& name) {
        engine::Image frame = renderer_->ReadPixels();
        const fs::path out = fs::path(PH_BUILD_DIR) / ("startup_" + name + ".png");
        EXPECT_TRUE(frame.SavePng(out));
        return frame;
    }
    // How many of the points, spread over a band of rows, match the painting at the same place.
    static int MatchingPoints(const engine::Image& frame, const engine::Image& painting, int y0, int y1) {
        int n = 0;
        for (int i = 0; i < 10; ++i) {
            const int x = 27 + 54 * i;
            const int y = y0 + (y1 - y0) * i / 9;
            n += Distance(frame.GetPixel(x, y), painting.GetPixel(x, y)) <= 8 ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer_;
    engine::RenderSystem render_;
    engine::Image splash_, home_, topBar_, barFill_;
};

TEST_F(StartUpScreenshotTest, TheSplashWithItsBarHalfFull) {
    // The cloud holds the bar at 0.9 long enough to catch it half way.
    SetCloudAnswer("available", 3);
    Start();
    ASSERT_TRUE(RunUntil([] {
        auto* splash = engine::FindObjectOfType<SplashView>();
        return splash != nullptr && splash->_slider && splash->_slider->value() >= 0.5f;
    }));
    const engine::Image frame = Shoot("splash");
    // The painting behind, above the bar and below the title.
    EXPECT_GE(MatchingPoints(frame, splash_, 330, 420), 9);
    // The bar (640 x 64 canvas units, centred 520 below the middle: screen rows 724 to 756),
    // filled on its left half with the green fill, its right half the dim track.
    const int barY = kHeight / 2 + 260;
    const engine::Color32 fill = barFill_.GetPixel(312, 30);
    EXPECT_LE(Distance(frame.GetPixel(kWidth / 2 - 120, barY + 4), fill), 40);
    EXPECT_GT(Distance(frame.GetPixel(kWidth / 2 + 120, barY + 4), fill), 60);
    // The title's white letters over the painting, about 360 units above the middle.
    int white = 0;
    for (int x = 120; x < 420; ++x) {
        const engine::Color32 p = frame.GetPixel(x, kHeight / 2 - 180);
        white += p.r > 240 && p.g > 240 && p.b > 240 ? 1 : 0;
    }
    EXPECT_GT(white, 20);
}

TEST_F(StartUpScreenshotTest, OceanUnderTheHudsBar) {
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    ASSERT_TRUE(CloseTheGuide());
    Frames(2);
    const engine::Image frame = Shoot("ocean");
    // The bar along the top: its cream away from the name and the buttons.
    const engine::Color32 cream = topBar_.GetPixel(900, 60);
    for (const int x : {150, 300, 360}) EXPECT_LE(Distance(frame.GetPixel(x, 20), cream), 6) << x;
    // The name's dark letters in the bar's middle.
    int dark = 0;
    for (int x = 200; x < 340; ++x) dark += frame.GetPixel(x, 44).r < 120 ? 1 : 0;
    EXPECT_GT(dark, 5);
    // Below it the picture, not the splash or the home painting: blue water or sky, sand.
    int picture = 0;
    for (int i = 0; i < 10; ++i) {
        const int y = 200 + 70 * i;
        const engine::Color32 p = frame.GetPixel(kWidth / 2, y);
        picture += Distance(p, splash_.GetPixel(kWidth / 2, y)) > 8 &&
                           Distance(p, home_.GetPixel(kWidth / 2, y)) > 8 &&
                           Distance(p, engine::Color32{0, 0, 0, 255}) > 8
                       ? 1
                       : 0;
    }
    EXPECT_GE(picture, 9);
}

TEST_F(StartUpScreenshotTest, HomeWithTheGallerysOceanCard) {
    WriteOldPlayer();
    Start();
    ASSERT_TRUE(RunUntil(
        [] {
            LevelItem* card = GalleryCard(ELevelType::Find_It, 0);
            return HomeShown() && card != nullptr && card->IsThumbnailShown();
        },
        900));
    Frames(2);
    const engine::Image frame = Shoot("home");
    // Frame pixels (from the top-left) of a rectangle in canvas units (from the bottom-left).
    const auto pixels = [](const engine::Component& c) {
        const engine::Rect r = dynamic_cast<const engine::RectTransform*>(c.transform())->worldRect();
        return engine::Rect{r.x / 2, (1920 - r.y - r.height) / 2, r.width / 2, r.height / 2};
    };
    const engine::Rect left = pixels(*GalleryCard(ELevelType::Find_It, 0));
    const engine::Rect right = pixels(*GalleryCard(ELevelType::Find_It, 1));
    // The home painting left of the first row and between its two cards, down both rows (between
    // the shell's top and tab bars).
    int beside = 0;
    for (int i = 0; i < 10; ++i) {
        const float x = i < 5 ? left.x * static_cast<float>(i + 1) / 6
                              : left.x + left.width + (right.x - left.x - left.width) * static_cast<float>(i - 4) / 6;
        const int y = static_cast<int>(left.y) + 60 * i;
        beside += Distance(frame.GetPixel(static_cast<int>(x), y), home_.GetPixel(static_cast<int>(x), y)) <= 8 ? 1 : 0;
    }
    EXPECT_GE(beside, 9);
    // The ocean card's thumbnail: blocks of its upper half, away from the name plate, have the
    // mean colour of the picture's blocks at the same places.
    const engine::Image thumbnail = *engine::Image::Load(fs::path(PH_SOURCE_DIR) / "content/thumbnails/ocean.png");
    const engine::Rect shown = pixels(*GalleryCard(ELevelType::Find_It, 0)->rawImgThumbnail);
    const auto mean = [](const engine::Image& image, float cx, float cy, float half) {
        int r = 0, g = 0, b = 0, n = 0;
        for (int y = static_cast<int>(cy - half); y < static_cast<int>(cy + half); ++y)
            for (int x = static_cast<int>(cx - half); x < static_cast<int>(cx + half); ++x) {
                const engine::Color32 p = image.GetPixel(x, y);
                r += p.r, g += p.g, b += p.b, ++n;
            }
        return engine::Color32{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                               static_cast<std::uint8_t>(b / n), 255};
    };
    int matching = 0;
    for (const float fx : {0.25f, 0.5f, 0.75f})
        for (const float fy : {0.2f, 0.35f, 0.5f}) {
            const engine::Color32 drawn = mean(frame, shown.x + shown.width * fx, shown.y + shown.height * fy, 10);
            const engine::Color32 art = mean(thumbnail, 450 * fx, 550 * fy, 10 * 450 / shown.width);
            matching += Distance(drawn, art) <= 24 ? 1 : 0;
        }
    EXPECT_GE(matching, 8);
    // No HUD over it.
    EXPECT_FALSE(HudShown());
}

}  // namespace
