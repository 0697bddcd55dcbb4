// The new-picture popup over the home shell and the first-level guide's first step over "ocean",
// drawn headless at 540 x 960 as the app draws them after a real start-up. Each picture goes to
// <build>/popups_<name>.png and is checked by its pixels.
//   new_picture: a returning player who passed "ocean", garden announced (its thumbnail a plain
//     green picture): the home painting dimmed around the popup, the thumbnail in its gold frame,
//     the white bold name on the ribbon, the description's highlighted words in the highlight red.
//   guide_step1: a new player's first launch: the picture dark except the hole over the first
//     item, the yellow arrow, the pointing hand and the step's panel with its text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/NewPictureFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "play/props/TipShaderController.h"
#include "screens/home/NewMapPopupWindows.h"

namespace {

namespace fs = std::filesystem;
using namespace ph;
using engine::Color32;
using engine::Vector2;
using ph::startup_test::NewPictureFixture;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const Color32 kThumbnail{40, 160, 60, 255};

int Distance(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class HomePopupsScreenshotTest : public NewPictureFixture {
protected:
    HomePopupsScreenshotTest() {
        renderer_ = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        render_.Install(player, *renderer_);
        engine::UiRenderPass::Install(render_);
    }
    ~HomePopupsScreenshotTest() override { engine::Time::SetTimeScale(1); }

    // Draws a frame; with a name, writes it to <build>/popups_<name>.png.
    engine::Image Shoot(const std::string& name = "") {
        Frames(1);
        engine::Image frame = renderer_->ReadPixels();
        if (!name.empty()) EXPECT_TRUE(frame.SavePng(fs::path(PH_BUILD_DIR) / ("popups_" + name + ".png")));
        return frame;
    }
    // The output pixel of a canvas point (y up).
    static Color32 At(const engine::Image& frame, Vector2 p) {
        return frame.GetPixel(std::clamp(static_cast<int>(p.x / 2), 0, kWidth - 1),
                              std::clamp(kHeight - 1 - static_cast<int>(p.y / 2), 0, kHeight - 1));
    }
    static engine::Rect RectOf(const engine::Component& c) {
        return dynamic_cast<const engine::RectTransform*>(c.transform())->worldRect();
    }
    // How many points on a 4-unit grid over `r` satisfy `want`.
    template <typename Want>
    static int Count(const engine::Image& frame, const engine::Rect& r, Want want) {
        int n = 0;
        for (float x = r.x; x < r.x + r.width; x += 4)
            for (float y = r.y; y < r.y + r.height; y += 4) n += want(At(frame, {x, y})) ? 1 : 0;
        return n;
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer_;
    engine::RenderSystem render_;
};

TEST_F(HomePopupsScreenshotTest, TheNewPicturePopupOverTheHomeShell) {
    WritePlayerPastOcean();
    WriteNewPictureRecord(R"({"scheduleIndex": -1, "tabLevel": 2})");
    PutGardenOnTheDevice(kThumbnail);
    Start();
    ASSERT_TRUE(RunUntil([] {
        return Views() != nullptr && Views()->IsViewShow<NewMapPopupWindows>() &&
               Views()->GetView<NewMapPopupWindows>()->RawImage_->texture != nullptr;
    }, 900));
    Frames(60);  // the show's scale-in
    NewMapPopupWindows* popup = Views()->GetView<NewMapPopupWindows>();
    // Also the home painting without the popup, for the mask's dimming.
    popup->gameObject()->SetActive(false);
    const engine::Image home = Shoot();
    popup->gameObject()->SetActive(true);
    const engine::Image frame = Shoot("new_picture");

    // Around the panel the home screen shows through the mask, dimmed to 40 %.
    for (const Vector2 p : {Vector2{40, 960}, Vector2{1040, 700}, Vector2{540, 120}}) {
        const Color32 under = At(home, p);
        const Color32 dim{static_cast<std::uint8_t>(under.r * 0.4f), static_cast<std::uint8_t>(under.g * 0.4f),
                          static_cast<std::uint8_t>(under.b * 0.4f), 255};
        EXPECT_LE(Distance(At(frame, p), dim), 3) << p.x << ", " << p.y;
    }
    // The thumbnail fills the frame's window; the frame's rim is gold.
    const engine::Rect thumb = RectOf(*popup->RawImage_);
    EXPECT_LE(Distance(At(frame, {thumb.x + thumb.width / 2, thumb.y + thumb.height / 2}), kThumbnail), 6);
    EXPECT_GT(Count(frame, thumb, [](Color32 c) { return Distance(c, kThumbnail) <= 6; }),
              static_cast<int>(thumb.width * thumb.height / 16 * 0.9f));
    const Color32 rim = At(frame, {thumb.x - 4, thumb.y + thumb.height / 2});
    EXPECT_GT(rim.r, 200);
    EXPECT_GT(rim.g, 140);
    EXPECT_LT(rim.b, 110);
    // The name in white bold letters on the red ribbon.
    const engine::Rect title = RectOf(*popup->titleText);
    EXPECT_GT(Count(frame, title, [](Color32 c) { return c.r > 235 && c.g > 235 && c.b > 235; }), 30);
    // The description's highlighted words in the highlight red, the rest in dark brown.
    const engine::Rect description = RectOf(*popup->descriptionText);
    EXPECT_GT(Count(frame, description, [](Color32 c) { return Distance(c, {0xf8, 0x59, 0x59, 255}) <= 30; }), 15);
    EXPECT_GT(Count(frame, description, [](Color32 c) { return c.r < 110 && c.g < 90 && c.b < 80; }), 15);
}

TEST_F(HomePopupsScreenshotTest, TheGuidesFirstStepOverOcean) {
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown() && GuideShown(); }, 900));
    NewUserGuideView* guide = Views()->GetView<NewUserGuideView>();
    engine::Button* hole = guide->tipItemFindGuide->_noviceGuidanceHighLight.get();
    ASSERT_TRUE(RunUntil([hole] { return hole->interactable(); }, 120));
    Frames(60);  // the camera's glide onto the first item
    engine::Time::SetTimeScale(0);
    const engine::Image step1 = Shoot("guide_step1");
    // The same frame without the guide: the picture as it is.
    guide->gameObject()->SetActive(false);
    const engine::Image plain = Shoot();
    guide->gameObject()->SetActive(true);

    // The hole keeps the picture's colours; away from the guide's parts the picture is dark.
    const engine::Rect r = RectOf(*hole);
    const Vector2 middle{r.x + r.width / 2, r.y + r.height / 2};
    for (const Vector2 p : {middle, middle + Vector2{-60, 0}, middle + Vector2{0, -60}})
        EXPECT_LE(Distance(At(step1, p), At(plain, p)), 1) << p.x << ", " << p.y;
    auto dark = [](Color32 c) {
        auto part = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 0.34f + 0.5f); };
        return Color32{part(c.r), part(c.g), part(c.b), 255};
    };
    for (const Vector2 p : {Vector2{60, 960}, Vector2{1020, 400}, Vector2{200, 1700}})
        EXPECT_LE(Distance(At(step1, p), dark(At(plain, p))), 2) << p.x << ", " << p.y;
    // The yellow arrow, the hand's skin, the panel's text.
    EXPECT_LE(Distance(At(step1, guide->rectItemFindGuideArrow->position().xy()), {255, 212, 64, 255}), 12);
    EXPECT_LE(Distance(At(step1, guide->hand->position().xy() + Vector2{0, -40}), {255, 222, 186, 255}), 12);
    const engine::Rect text = RectOf(*guide->txtItemFind);
    EXPECT_GT(Count(step1, text, [](Color32 c) { return c.r < 120 && c.g < 120; }), 40) << "the step's text";
}

}  // namespace
