// The find-it HUD drawn headless at 540 x 960 (a 1080 x 1920 screen) over the packaged "ocean":
// after 12 finds, with the bar's thumbnails, counts and ticks, "12/20" and the magnifier's "3";
// then with the bar slid down (the compact progress in its place). Written to
// <build>/hud_<name>.png for a look and checked by its pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "play/hud/LevelViewFixture.h"

namespace ph::hud_test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

int Distance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class LevelViewScreenshotTest : public LevelViewFixture {
protected:
    LevelViewScreenshotTest() {
        renderer = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
    }
    engine::Image Shoot(const std::string& name) {
        Frames(1);
        engine::Image frame = renderer->ReadPixels();
        frame.SavePng(std::filesystem::path(PH_BUILD_DIR) / ("hud_" + name + ".png"));
        return frame;
    }
    // The frame's pixel at a point of the 1080 x 1920 screen (origin bottom-left).
    static engine::Color32 At(const engine::Image& frame, engine::Vector2 screen) {
        return frame.GetPixel(static_cast<int>(screen.x / 2), static_cast<int>((1920 - screen.y) / 2));
    }
    static engine::Vector2 Centre(const engine::Component& c) {
        const engine::Rect r = dynamic_cast<const engine::RectTransform*>(c.transform())->worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // How many pixels of a screen rectangle's frame area are not `colour` (tolerance 12).
    static int Unlike(const engine::Image& frame, const engine::Component& c, engine::Color32 colour) {
        const engine::Rect r = dynamic_cast<const engine::RectTransform*>(c.transform())->worldRect();
        int n = 0;
        for (float y = r.y + 4; y < r.y + r.height - 4; y += 4)
            for (float x = r.x + 4; x < r.x + r.width - 4; x += 4) n += Distance(At(frame, {x, y}), colour) > 12 ? 1 : 0;
        return n;
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

TEST_F(LevelViewScreenshotTest, TheHudOverOceanAfterTwelveFindsAndWithTheBarDown) {
    PlayerDataMgr::Instance().SetMagnifierCount(3);
    ASSERT_TRUE(OpenOcean({{"shell", 9}}));
    FillBar();
    // Three more finds by the level, two of them of one kind.
    for (const char* kind : {"key", "key", "fish"}) levels->FindItem(ItemOf(kind));
    Step(0.05f, 40);
    ASSERT_EQ(level->PassCount(), 12);
    EXPECT_EQ(hud->_completeMap->text, "12/20");
    EXPECT_EQ(hud->magnifiersProp->count->text, "3");
    EXPECT_EQ(hud->collectItemDic.at("key")->numbText->text, "2/13");
    const engine::Image up = Shoot("ocean_12");

    // Each visible cell shows its thumbnail: the middle of the cell is not the plain cell colour.
    const engine::Color32 cellWhite = At(up, Centre(*hud->collectItemDic.at("key")) + engine::Vector2{0, 75});
    int drawn = 0;
    for (const auto& [name, cell] : hud->collectItemDic) {
        if (!cell->CircleObj()->activeSelf()) continue;
        drawn += Unlike(up, *cell->itemImage, cellWhite) > 20 ? 1 : 0;
    }
    EXPECT_GE(drawn, 5) << "thumbnails in the visible cells";
    // The counts' dark badges under the cells, the progress fill's green part, the magnifier's
    // count badge red.
    const engine::Color32 badge = At(up, Centre(*hud->collectItemDic.at("key")->numbText) + engine::Vector2{-34, 0});
    EXPECT_LT(badge.r + badge.g + badge.b, 300) << "the count badge";
    const engine::Rect fill = dynamic_cast<engine::RectTransform*>(hud->_progressBarImage->transform())->worldRect();
    const engine::Color32 filled = At(up, {fill.x + fill.width * 0.3f, fill.y + fill.height / 2});
    const engine::Color32 empty = At(up, {fill.x + fill.width * 0.9f, fill.y + fill.height / 2});
    EXPECT_GT(Distance(filled, empty), 40) << "the fill covers 12/20 of the bar";
    const engine::Color32 red = At(up, Centre(*hud->magnifiersProp->countIcon) + engine::Vector2{-18, 0});
    EXPECT_GT(red.r, 180);
    EXPECT_LT(red.g, 120);

    // The bar down: the picture where the cells were, the compact progress shown.
    const engine::Vector2 cellAt = Centre(*hud->collectItemDic.at("key")) + engine::Vector2{0, 40};
    hud->DownBanner();
    Step(0.05f, 12);
    const engine::Image down = Shoot("ocean_bar_down");
    EXPECT_GT(Distance(At(down, cellAt), At(up, cellAt)), 30) << "the cell slid away";
    EXPECT_NEAR(hud->_levelProgressItem->_cgItem->alpha, 1, 1e-5f);
    EXPECT_EQ(hud->_levelProgressItem->_txtProgress->text, "12/20");
    EXPECT_GT(Unlike(down, *hud->_levelProgressItem, At(up, Centre(*hud->_levelProgressItem))), 10);
}

}  // namespace
}  // namespace ph::hud_test
