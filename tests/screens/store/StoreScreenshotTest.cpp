// The in-level store and the rate prompt drawn headless at 540 x 960 (a 1080 x 1920 screen) over
// the packaged "ocean" level: the store with its counter and two exchange rows, and the prompt
// after two stars with its feedback field open. Written to <build>/store_level_store.png and
// <build>/store_rate_feedback.png as figures, and checked by their pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderPass.h"
#include "framework/assets/GameAssetMgr.h"
#include "play/level/LevelFixture.h"
#include "screens/settings/RateView.h"
#include "screens/store/CoinLabelView.h"
#include "screens/store/LevelStoreView.h"
#include "screens/store/ProductCategoryView.h"

namespace ph::level_test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

int Distance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}
int Brightness(engine::Color32 c) { return c.r + c.g + c.b; }

class StoreScreenshotTest : public LevelFixture {
protected:
    static void SetUpTestSuite() {
        LevelStoreView::Register();
        RateView::Register();
    }
    StoreScreenshotTest() {
        renderer = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
        PlayerDataMgr::Instance().SetCoin(1250);
        bool loaded = false;
        levels->LoadLevel(PackagedOcean(), [&loaded] { loaded = true; }, {});
        EXPECT_TRUE(Settle(600));
        EXPECT_TRUE(loaded);
        // The store layout and the props' sprites of the start-up cache (after the load, so no
        // next picture is known to pre-cache).
        GameAssetMgr::Instance()->InitCache();
        EXPECT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }));
    }

    engine::Image Shoot(const std::string& name) {
        Frames(1);
        engine::Image frame = renderer->ReadPixels();
        frame.SavePng(std::filesystem::path(PH_BUILD_DIR) / ("store_" + name + ".png"));
        return frame;
    }
    // The frame pixel at the centre of a rectangle on the 1080 x 1920 canvas.
    static engine::Color32 AtCentre(const engine::Image& frame, const engine::Component* part,
                                    engine::Vector2 offset = {}) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(part->transform());
        const engine::Vector2 c = rect->worldRect().center();
        return frame.GetPixel(static_cast<int>((c.x + offset.x) / 2), static_cast<int>((1920 - (c.y + offset.y)) / 2));
    }
    void Wait(float seconds) {
        for (; seconds > 0; seconds -= 0.1f) player.Step(0.1f);
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

TEST_F(StoreScreenshotTest, TheInLevelStoreAndTheRatePromptOverOcean) {
    const engine::Image level = Shoot("ocean");
    const engine::Color32 corner = level.GetPixel(20, 20);

    mgr->ShowView<LevelStoreView>(std::function<void()>([] {}));
    Wait(0.5f);
    LevelStoreView* store = mgr->GetView<LevelStoreView>();
    ASSERT_NE(store, nullptr);
    const engine::Image shot = Shoot("level_store");
    EXPECT_LT(Brightness(shot.GetPixel(20, 20)), Brightness(corner)) << "the level is dimmed behind the store";
    // The rows' plates, the exchange buttons' green and the counter are drawn where they stand.
    const engine::Color32 white{255, 255, 255, 255};
    EXPECT_LE(Distance(AtCentre(shot, store->hintProds.get(), {0, -100}), white), 12) << "the hint row's plate";
    EXPECT_LE(Distance(AtCentre(shot, store->hourglassProds.get(), {0, -100}), white), 12);
    const engine::Color32 button = AtCentre(shot, store->hintProds->exchangeBtn.get(), {-120, 0});
    EXPECT_GT(button.g, button.r + 30) << "the green exchange button";
    EXPECT_EQ(store->coinLabel->txtItemNum->text, "1250");
    EXPECT_NE(store->hintProds->exchangeIcon->sprite, nullptr);
    mgr->CloseView<LevelStoreView>();
    Wait(0.3f);

    mgr->ShowView<RateView>(ViewArgs{true});
    Wait(0.8f);
    RateView* rate = mgr->GetView<RateView>();
    ASSERT_NE(rate, nullptr);
    rate->btnStars[1]->Press();
    Wait(0.8f);
    ASSERT_TRUE(rate->objAdviceRate->activeSelf());
    rate->inputFieldAdviceContent->SetText("More pictures, please!");
    const engine::Image prompt = Shoot("rate_feedback");
    // Stars one and two show the chosen gold, three to five the empty grey.
    for (int i = 0; i < 5; ++i) {
        const engine::Color32 star = AtCentre(prompt, rate->btnStars[static_cast<std::size_t>(i)].get());
        if (i < 2) {
            EXPECT_GT(star.r, star.b + 80) << "star " << i + 1 << " chosen";
        } else {
            EXPECT_LT(std::abs(star.r - star.b), 40) << "star " << i + 1 << " empty";
        }
    }
    // The feedback field is open below the stars, white around its text.
    EXPECT_LE(Distance(AtCentre(prompt, rate->inputFieldAdviceContent.get(), {330, -60}), white), 12);
    EXPECT_LT(Brightness(prompt.GetPixel(20, 20)), Brightness(corner)) << "the level is dimmed behind the prompt";
}

}  // namespace
}  // namespace ph::level_test
