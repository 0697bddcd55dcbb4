// What the player sees of a level's life, drawn headless at 540 x 960 (a 1080 x 1920 screen):
//   - the packaged "ocean" loaded by the level manager, at the camera its positions file opens
//     with: the tiles cover the whole view, and a placed item is drawn where it stands;
//   - the bottom of the picture, with the cloud band filling the space below it;
//   - a failed load: the toast "Load Level Failed!!" over the home screen.
// Every picture is also written to <build>/level_<name>.png for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRenderPass.h"
#include "game/content/MapAsset.h"
#include "game/content/PackagePictureConfig.h"
#include "play/level/LevelFixture.h"
#include "play/modes/MapLevelFindIt.h"
#include "screens/home/BackgroundView.h"

namespace ph::level_test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class LevelLoadScreenshotTest : public LevelFixture {
protected:
    LevelLoadScreenshotTest() {
        BackgroundView::Register();
        renderer = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
        // A clear colour no art of the picture uses, so an uncovered pixel shows.
        camera->backgroundColor = {1, 0, 1, 1};
        touch->bottomCloud = Map::TemplateRef("Level/BottomCloud");
    }

    engine::Image Shoot(const std::string& name) {
        Frames(1);
        engine::Image frame = renderer->ReadPixels();
        frame.SavePng(std::filesystem::path(PH_BUILD_DIR) / ("level_" + name + ".png"));
        return frame;
    }

    // The frame pixel a world point is drawn at (the frame is half the screen, y down).
    engine::Vector2 PixelOf(engine::Vector3 world) const { return HalfFramePixelOf(world, kHeight); }

    // Switches every sprite renderer on or off but those of the tiles ("Map").
    void ShowOnlyTiles(bool onlyTiles) {
        engine::Transform* tiles = engine::GameObject::Find("Map")->transform();
        for (engine::SpriteRenderer* r : runtime.FindObjectsOfType<engine::SpriteRenderer>()) {
            if (!r->transform()->IsChildOf(tiles)) r->SetEnabled(!onlyTiles);
        }
    }

    static int CountColour(const engine::Image& frame, engine::Color32 colour) {
        int n = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) n += Near(frame.GetPixel(x, y), colour, 0);
        return n;
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

TEST_F(LevelLoadScreenshotTest, OceanOpensAtItsStartCameraWithItsTilesAndItems) {
    auto ocean = PackagedOcean();
    bool loaded = false;
    levels->LoadLevel(ocean, [&loaded] { loaded = true; }, {});
    ASSERT_TRUE(Settle(600));
    ASSERT_TRUE(loaded);
    // The positions file's camera: size 7, its view inside the picture.
    ASSERT_EQ(camera->orthographicSize, 7);
    const engine::Color32 clear{255, 0, 255, 255};

    const engine::Image full = Shoot("ocean");
    EXPECT_EQ(CountColour(full, clear), 0) << "the view shows something outside the picture";

    // The tiles alone cover every pixel of the view.
    culling->StopEliminate();
    ShowOnlyTiles(true);
    const engine::Image tilesOnly = Shoot("ocean_tiles");
    EXPECT_EQ(CountColour(tilesOnly, clear), 0) << "a tile is missing from the view";
    // And they are what most of the picture shows: items and decoys are small.
    int sameAsTiles = 0;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) sameAsTiles += Near(full.GetPixel(x, y), tilesOnly.GetPixel(x, y), 0);
    EXPECT_GT(sameAsTiles, (kWidth / 4) * (kHeight / 4) / 2);
    ShowOnlyTiles(false);

    // An item placed in view is drawn where it stands: hiding it changes the pixel at its centre.
    engine::Transform* treasures = engine::GameObject::Find("Treasures")->transform();
    engine::GameObject* item = nullptr;
    engine::Vector2 at;
    for (int i = 0; i < treasures->childCount() && item == nullptr; ++i) {
        engine::Transform* candidate = treasures->GetChild(i);
        at = PixelOf(candidate->position());
        if (at.x > 20 && at.x < kWidth - 20 && at.y > 20 && at.y < kHeight - 20) item = candidate->gameObject();
    }
    ASSERT_NE(item, nullptr) << "no item in the start view";
    const engine::Color32 withItem = Shoot("ocean_again").GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    item->SetActive(false);
    const engine::Color32 without = Shoot("ocean_without_item").GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_FALSE(Near(withItem, without, 8)) << item->name() << " is not drawn at its place";
}

TEST_F(LevelLoadScreenshotTest, TheCloudBandFillsTheSpaceBelowThePicture) {
    levels->LoadLevel(PackagedOcean(), {}, {});
    ASSERT_TRUE(Settle(600));
    ASSERT_TRUE(touch->bottomCloudInstance);
    // The view's lower edge on the playable rectangle's: the 6 units below the picture show.
    camera->orthographicSize = 6;
    camera->transform()->SetPosition({21, touch->WorldPointLeftBottom().y + 6, -10});
    const engine::Image frame = Shoot("bottom_cloud");

    // Below the picture (y < 0) the band is drawn: a light, bluish white, nowhere the clear colour.
    const int pictureBottom = static_cast<int>(PixelOf({0, 0, 0}).y);
    ASSERT_GT(pictureBottom, kHeight / 2 - 4);
    int light = 0, total = 0;
    for (int y = pictureBottom + 8; y < kHeight; y += 3) {
        for (int x = 0; x < kWidth; x += 3) {
            const engine::Color32 c = frame.GetPixel(x, y);
            ++total;
            light += c.r > 200 && c.g > 200 && c.b > 220 && c.b >= c.r;
        }
    }
    EXPECT_GT(light, total * 9 / 10) << "the space below the picture is not covered by the cloud band";
}

TEST_F(LevelLoadScreenshotTest, AFailedLoadShowsTheToastOverTheHomeScreen) {
    levels->failCloseHooks.showHome = [this] { mgr->ShowView<BackgroundView>(); };
    const fs::path missing = Downloads() / "nowhere";
    auto level = std::make_shared<TestLevel>("reef", (missing / "reef_map.ab").string(),
                                             (missing / "reef_adapter.ab").string(),
                                             (missing / "reef_scene.ab").string());
    test_support::ExpectErrors(1);
    levels->LoadLevel(level, {}, {});
    ASSERT_TRUE(Settle());
    // One second later the home screen opens and the toast shows over it.
    ASSERT_TRUE(RunUntil([this] { return ToastText() == "Load Level Failed!!"; }, 120));
    ASSERT_TRUE(mgr->IsViewShow<BackgroundView>());
    // The toast has risen to its place (half a second) and not yet faded.
    Frames(40);
    const engine::Image frame = Shoot("load_failed");

    // The toast's dark plaque darkens the home painting where it lies (left of its text); the
    // painting beside the home card, halfway down, stays as painted.
    const engine::Image home = *engine::Image::Load(
        std::filesystem::path(engine::Application::resourcesPath()) / "UI" / "home_background.png");
    auto luminance = [](engine::Color32 c) { return c.r * 3 + c.g * 6 + c.b; };
    const engine::Rect plaque = mgr->GetView<TipView>()->_rectPanel->worldRect();
    const int px = static_cast<int>((plaque.x + 30) / 2);
    const int py = static_cast<int>(kHeight - 1 - plaque.center().y / 2);
    EXPECT_LT(luminance(frame.GetPixel(px, py)), luminance(home.GetPixel(px, py)) / 2);
    EXPECT_TRUE(Near(frame.GetPixel(20, 500), home.GetPixel(20, 500), 6));
}

}  // namespace
}  // namespace ph::level_test
