// The test HUD drawn headless at 540 x 960 with every feedback widget out at once: the bar with its
// 8 cells (two ticked, one at 3/10), the label "Crab 2/10" above a tapped point, an icon flying to
// its cell with its trail, the miss marker and the name tip over a cell. Written to
// <build>/feedback_hud.png and checked by its pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/pool/ObjectPool.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "play/hud/HudFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace ph;
using engine::Vector2;
using engine::Vector3;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

int Distance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class FeedbackScreenshotTest : public hud_test::HudFixture {
protected:
    FeedbackScreenshotTest() {
        renderer_ = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        render_.Install(player, *renderer_);
        engine::UiRenderPass::Install(render_);
    }

    // The shot's pixel at a world (screen) point of the 1080 x 1920 screen.
    static engine::Color32 At(const engine::Image& frame, Vector3 world, Vector2 offset = {}) {
        const int x = static_cast<int>((world.x + offset.x) / 2);
        const int y = static_cast<int>((1920 - (world.y + offset.y)) / 2);
        return frame.GetPixel(x, y);
    }
    void Run(float seconds) {
        for (; seconds > 0.05f; seconds -= 0.05f) player.Step(0.05f);
        player.Step(seconds);
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer_;
    engine::RenderSystem render_;
};

TEST_F(FeedbackScreenshotTest, TheBarTheLabelAFlightTheMarkerAndTheTip) {
    TestHud* hud = ShowHud();
    const engine::SpritePtr icon = hud->_cells[0]->itemImage->sprite;
    const char* names[] = {"crab", "shell", "star", "fish", "boat", "hat", "key", "cup"};
    for (int i = 0; i < 8; ++i) {
        const bool ticked = i == 1 || i == 5;
        const int all = i == 3 ? 10 : 2;
        const int found = ticked ? all : (i == 3 ? 3 : 0);
        hud->_cells[i]->Init(icon, all, found, names[i]);
    }
    hud->_progress->InitItem(false);

    const Vector3 tap{540, 1100, 0};
    hud->_label->ShowLabel(icon, tap + Vector3{0, 140, 0}, 10, 2, "Crab");
    hud->_miss->ShowMiss({-260, 200});
    hud->_cells[6]->clickedBtn->Press();
    auto* flying = engine::ObjectPool::Get("hud_icons").Spawn(*hud->_flyIcon, hud->transform());
    ASSERT_NE(flying, nullptr);
    int landed = 0;
    flying->ShowSuccessScale(icon, {tap.x, tap.y}, [&] { ++landed; });
    Run(0.25f);
    const Vector3 cell = hud->_cells[4]->transform()->position();
    flying->ShowSuccessBezier({cell.x, cell.y});
    Run(0.3f);
    ASSERT_EQ(landed, 0);

    engine::Image frame = renderer_->ReadPixels();
    EXPECT_TRUE(frame.SavePng(fs::path(PH_BUILD_DIR) / "feedback_hud.png"));

    // The ticks of the two complete cells: green below the white mark.
    for (const int i : {1, 5}) {
        ASSERT_TRUE(hud->_cells[i]->complete->gameObject()->activeSelf());
        const engine::Color32 tick = At(frame, hud->_cells[i]->complete->transform()->position(), {0, -16});
        EXPECT_LE(Distance(tick, {76, 186, 72, 255}), 24) << i;
    }
    EXPECT_EQ(hud->_cells[3]->numbText->text, "3/10");
    // The label's cream plate above its text, and its name and counter.
    EXPECT_EQ(hud->_label->_itemName->text, "Crab");
    EXPECT_EQ(hud->_label->_progress->text, "2/10");
    EXPECT_LE(Distance(At(frame, hud->_label->transform()->position(), {0, 32}), {255, 247, 232, 255}), 12);
    // The marker's red cross at its centre.
    EXPECT_LE(Distance(At(frame, hud->_miss->Rect->position()), {226, 56, 48, 255}), 30);
    // The flying icon away from the tap and the cell, its trail shown; the tip over cell 6.
    const Vector3 at = flying->transform()->position();
    EXPECT_GT(std::abs(at.y - tap.y) + std::abs(at.x - tap.x), 20);
    EXPECT_TRUE(flying->_tailing->activeSelf());
    EXPECT_FLOAT_EQ(hud->_tip->tip->alpha, 1);
    EXPECT_EQ(hud->_tip->transform()->parent(), hud->_cells[6]->transform());
    // The tip's dark bubble above the cell.
    EXPECT_LE(Distance(At(frame, hud->_tip->_tipBg->position(), {0, 30}), {58, 46, 44, 255}), 40);
}

}  // namespace
