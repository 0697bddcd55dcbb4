// A new player's "ocean" as the app draws it, headless at 540 x 960: the whole picture with the
// three different wave sheets over areas 2 to 4 and area 1 clear, and the new-area popup of area 2
// over it. The pictures are written to <build>/findit_<name>.png and checked by their pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "StartUpFixture.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "play/hud/NewAreaUnlockView.h"
#include "play/input/GameTouchManager.h"
#include "play/modes/MapLevelFindIt.h"

namespace {

namespace fs = std::filesystem;
using namespace ph;
using ph::startup_test::StartUpFixture;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float W = 10.5f, H = 17.4f;  // ocean's tiles: areas of 21 x 34.8

int Distance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The least distance between a drawn colour and the texels within two of (x, y): a frame pixel
// stands for about two texels of the art, so a point on a fine line may fall beside it.
int NearestDistance(engine::Color32 drawn, const engine::Image& art, int x, int y) {
    int best = 256;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const int tx = std::clamp(x + dx, 0, art.width() - 1), ty = std::clamp(y + dy, 0, art.height() - 1);
            best = std::min(best, Distance(drawn, art.GetPixel(tx, ty)));
        }
    }
    return best;
}

class FindItScreenshotTest : public StartUpFixture {
protected:
    FindItScreenshotTest() {
        renderer_ = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        render_.Install(player, *renderer_);
        render_.AddOverlayPass(&engine::ParticleSystem::DrawAll);
        engine::UiRenderPass::Install(render_);
        for (int i = 0; i < 3; ++i)
            sheets_[i] = *engine::Image::Load(fs::path(PH_SOURCE_DIR) /
                                              ("content/resources/UI/wave_sheet_" + std::to_string(i + 1) + ".png"));
    }

    void StartIntoOcean() {
        Start();
        ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
        // A new player's guide would darken the picture: gone through, and a frame drawn without it.
        ASSERT_TRUE(CloseTheGuide());
        Frames(2);
    }
    engine::Image Shoot(const std::string& name) {
        engine::Image frame = renderer_->ReadPixels();
        EXPECT_TRUE(frame.SavePng(fs::path(PH_BUILD_DIR) / ("findit_" + name + ".png")));
        return frame;
    }
    static engine::Camera* MainCamera() { return GameTouchManager::Instance()->mainCamera.get(); }
    // The frame pixel of a world point.
    static engine::Vector2 PixelOf(engine::Vector3 world) {
        const engine::Vector3 screen = MainCamera()->WorldToScreenPoint(world);
        return {screen.x / 2, kHeight - 1 - screen.y / 2};
    }
    // The frame's colour at a point of the picture.
    static engine::Color32 At(const engine::Image& frame, float x, float y) {
        const engine::Vector2 p = PixelOf({x, y, 0});
        return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // How many of 5 x 8 points of an area match wave sheet `sheet` (0..2) at the same place: the
    // sheet is drawn over the area from its lower-left corner, 21 x 34.9 units.
    int MatchingSheetPoints(const engine::Image& frame, int area, int sheet) const {
        const float x0 = (area == 2 || area == 4) ? 2 * W : 0;
        const float y0 = (area == 3 || area == 4) ? 2 * H : 0;
        const engine::Image& art = sheets_[sheet];
        int n = 0;
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 8; ++j) {
                const float u = (i + 0.5f) / 5, v = (j + 0.5f) / 8;
                const engine::Color32 drawn = At(frame, x0 + u * 2 * W, y0 - 0.05f + v * 34.9f);
                n += NearestDistance(drawn, art, static_cast<int>(u * art.width()),
                                     static_cast<int>((1 - v) * art.height())) <= 16
                         ? 1
                         : 0;
            }
        }
        return n;
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer_;
    engine::RenderSystem render_;
    engine::Image sheets_[3];
};

// The camera backed off over the whole picture (42 x 69.6 units fit the width), the HUD set aside.
// Each area's points are compared with each sheet at the same place. Area 2 carries
// the first template (sheet 3), area 3 the second, area 4 the third; area 1 is the picture.
TEST_F(FindItScreenshotTest, ANewPlayersWholeOceanUnderThreeDifferentWaveSheets) {
    StartIntoOcean();
    engine::Camera* camera = MainCamera();
    ASSERT_NE(camera, nullptr);
    camera->orthographicSize = 4 * W / (static_cast<float>(kWidth) / kHeight) / 2;
    camera->transform()->SetPosition({2 * W, 2 * H, -10});
    // The HUD's bar would hide the top of areas 3 and 4.
    Views()->GetView<LevelView>()->gameObject()->SetActive(false);
    Frames(2);
    const engine::Image frame = Shoot("ocean_covered");

    struct Case {
        int area;
        int sheet;
    };
    for (const Case c : {Case{2, 2}, Case{3, 1}, Case{4, 0}}) {
        SCOPED_TRACE("area " + std::to_string(c.area));
        EXPECT_GE(MatchingSheetPoints(frame, c.area, c.sheet), 36) << "its own sheet";
        for (int other = 0; other < 3; ++other) {
            if (other != c.sheet) EXPECT_LT(MatchingSheetPoints(frame, c.area, other), 10) << "sheet " << other + 1;
        }
    }
    for (int sheet = 0; sheet < 3; ++sheet) EXPECT_LT(MatchingSheetPoints(frame, 1, sheet), 10) << "area 1 is clear";
}

// The popup of area 2 over the picture: the dimmed picture round the panel, the panel's cream,
// the red title ribbon with white letters, and the area's picture in the window, drawn from the
// level's thumbnail "area2".
TEST_F(FindItScreenshotTest, TheNewAreaPopupForAreaTwo) {
    StartIntoOcean();
    Map::MapLevelFindIt* ocean = Map::LevelManager::Instance()->MapLevelFindIt();
    ASSERT_NE(ocean, nullptr);
    const engine::Image before = Shoot("ocean_before_popup");
    ocean->OnUnlockStage(2);
    ASSERT_TRUE(RunUntil([] { return Views()->IsViewShow<NewAreaUnlockView>(); }));
    NewAreaUnlockView* view = Views()->GetView<NewAreaUnlockView>();
    ASSERT_TRUE(RunUntil([view] { return !view->IsPlayingAnimation(); }));
    Frames(2);
    const engine::Image frame = Shoot("new_area_popup");

    // Canvas units are two per frame pixel; the panel (880 x 1120) sits in the middle.
    const int cx = kWidth / 2, cy = kHeight / 2;
    // Dimmed outside the panel.
    const engine::Color32 outside = frame.GetPixel(20, cy), outsideBefore = before.GetPixel(20, cy);
    EXPECT_LT(outside.r + outside.g + outside.b, (outsideBefore.r + outsideBefore.g + outsideBefore.b) / 2 + 10);
    // The panel's cream beside the window.
    const engine::Color32 cream{255, 247, 232, 255};
    EXPECT_LE(Distance(frame.GetPixel(cx - 160, cy + 100), cream), 12);
    EXPECT_LE(Distance(frame.GetPixel(cx + 160, cy + 100), cream), 12);
    // The ribbon (centred 500 canvas units above the middle): red, with the title's white letters.
    int red = 0, white = 0;
    for (int x = cx - 200; x < cx + 200; ++x) {
        const engine::Color32 p = frame.GetPixel(x, cy - 250 - 15);
        red += p.r > 170 && p.g < 120 && p.b < 110 ? 1 : 0;
        white += p.r > 235 && p.g > 235 && p.b > 235 ? 1 : 0;
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 8);
    // The area's picture at native size (210 x 348 units: 105 x 174 pixels, 20 pixels above the
    // middle), compared with the thumbnail's own pixels.
    engine::SpritePtr area2 = ocean->GetCurrentLevelThumbnailSprite("area2");
    ASSERT_NE(area2, nullptr);
    ASSERT_EQ(view->image->sprite, area2);
    const engine::Image texture = area2->texture->ReadPixels();
    int same = 0;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 8; ++j) {
            const float u = (i + 0.5f) / 5, v = (j + 0.5f) / 8;
            const engine::Color32 drawn =
                frame.GetPixel(static_cast<int>(cx - 52.5f + u * 105), static_cast<int>(cy - 20 - 87 + v * 174));
            same += NearestDistance(drawn, texture, static_cast<int>(area2->rect.x + u * area2->rect.width),
                                    static_cast<int>(area2->rect.y + v * area2->rect.height)) <= 24
                        ? 1
                        : 0;
        }
    }
    EXPECT_GE(same, 36);
}

}  // namespace
