// The find-it gallery and the download popup drawn headless at half the canvas's resolution
// (540 x 960): a picture with its thumbnail, one whose thumbnail is still loading (white frame,
// spinner), a locked one (dimmed, padlock) and "coming soon"; then the popup over it at 40 %.
// The figures are kept under the build folder for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "framework/views/DownLoadingAssetsTipView.h"
#include "screens/levels/LevelGalleryFixture.h"
#include "support/WorkerGate.h"

namespace ph {
namespace {

// A rectangle of frame pixels, from the top-left.
struct Area {
    int x, y, width, height;
};

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int Count(const engine::Image& frame, Area area, engine::Color32 colour, int tolerance) {
    int n = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) n += Near(frame.GetPixel(x, y), colour, tolerance) ? 1 : 0;
    return n;
}

// A source that stays at a fixed progress.
class FixedSource : public ShowProgressLevelBase {
public:
    explicit FixedSource(float progress) : progress_(progress) {}
    const Action& OpenLevelActon() const override { return open_; }
    void OnShow() override {}
    float GetProgress() const override { return progress_; }

private:
    float progress_;
    Action open_;
};

class GalleryScreenshotTest : public LevelGalleryFixture {
protected:
    GalleryScreenshotTest() {
        renderer = engine::OffscreenRenderer::Create({540, 960}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
    }
    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

TEST_F(GalleryScreenshotTest, TheFindItGalleryShowsEachCardStateAndThePopupItsPercent) {
    ASSERT_NE(renderer, nullptr);
    auto catalogue = File(ELevelType::Find_It, {"harbor", "garden", "castle"});
    const std::string ocean = Bytes(std::filesystem::path(PH_SOURCE_DIR) / "content/thumbnails/ocean.png");
    ASSERT_FALSE(ocean.empty());
    for (const char* id : {"harbor", "garden", "castle"}) Store(Files(catalogue, id)->currentThumbnailAsset(), ocean);
    // harbor and castle have their thumbnails in hand before the gallery opens; garden's is decoded
    // while the workers are held, so its card still waits when drawn.
    for (const char* id : {"harbor", "castle"}) {
        bool loaded = false;
        Files(catalogue, id)->GetThumbnailAsset([&](std::shared_ptr<engine::Texture> t) { loaded = t != nullptr; });
        ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return loaded; }));
    }
    ServeLevelFiles("harbor");  // harbor is unlocked: its files come in the background
    Progress(ELevelType::Find_It).PlayedLevelCount = 1;  // castle (index 2) is locked
    settleWorkers = false;
    test_support::WorkerGate gate;
    LevelGalleryViewFragmentChild* gallery = OpenGallery(ELevelType::Find_It);
    for (int i = 0; i < 3; ++i) player.Step(1.0 / 60.0);
    ASSERT_TRUE(Card(gallery, 0)->IsThumbnailShown());
    ASSERT_TRUE(Card(gallery, 1)->IsSpinnerShown());
    ASSERT_TRUE(Card(gallery, 2)->IsLockShown());

    const engine::Image frame = renderer->ReadPixels();
    EXPECT_TRUE(frame.SavePng(std::filesystem::path(PH_BUILD_DIR) / "gallery-findit.png"));
    ASSERT_EQ(frame.width(), 540);
    // Thumbnails are 450 x 550 units; on the frame 225 x 275, their tops 16 units below each
    // row's top (rows 633 units high, the first 30 units down), a card's centre 255 units either
    // side of the middle.
    const Area harbor{30, 22, 225, 275};
    const Area garden{285, 22, 225, 275};
    const Area castle{30, 338, 225, 275};
    const Area comingSoon{285, 338, 225, 275};
    const int area = 225 * 275;
    // The loading card is a white frame; the shown one is the picture, not white.
    EXPECT_GT(Count(frame, garden, {255, 255, 255, 255}, 4), area * 3 / 4);
    EXPECT_LT(Count(frame, harbor, {255, 255, 255, 255}, 4), area / 4);
    // The padlock (80 x 100 in the middle of the thumbnail) in gold on the locked card; the open
    // card's picture at the same place has only specks of it.
    const auto padlock = [](Area a) { return Area{a.x + 72, a.y + 87, 80, 100}; };
    EXPECT_GT(Count(frame, padlock(castle), {255, 196, 64, 255}, 30), 2000);
    EXPECT_LT(Count(frame, padlock(harbor), {255, 196, 64, 255}, 30), 300);
    // The locked card is the same picture, dimmed.
    EXPECT_NE(frame.GetPixel(castle.x + 40, castle.y + 40), frame.GetPixel(harbor.x + 40, harbor.y + 40));
    // "Coming soon": the cream ground with orange letters.
    EXPECT_GT(Count(frame, comingSoon, {255, 247, 232, 255}, 6), area / 2);
    EXPECT_GT(Count(frame, comingSoon, {217, 133, 41, 255}, 40), 200);

    // The download popup over the gallery at 40 %.
    mgr->ShowView<DownLoadingAssetsTipView>(ViewArgs{std::shared_ptr<ShowProgressLevelBase>(std::make_shared<FixedSource>(0.4f))});
    for (int i = 0; i < 3; ++i) player.Step(1.0 / 60.0);
    ASSERT_EQ(mgr->GetView<DownLoadingAssetsTipView>()->downLoadProgressText->text, "40%");
    const engine::Image popup = renderer->ReadPixels();
    EXPECT_TRUE(popup.SavePng(std::filesystem::path(PH_BUILD_DIR) / "gallery-download-popup.png"));
    // The panel (760 x 720 units) in the middle in cream; the percent's dark letters in the ring.
    const Area panel{120, 330, 300, 300};
    EXPECT_GT(Count(popup, panel, {255, 247, 232, 255}, 6), 300 * 300 / 3);
    const Area percent{220, 383, 100, 50};
    EXPECT_GT(Count(popup, percent, {74, 59, 54, 255}, 40), 100);
    gate.Open();
    settleWorkers = true;
}

}  // namespace
}  // namespace ph
