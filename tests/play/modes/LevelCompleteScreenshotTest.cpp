// What the player sees at the end of a picture and when the lives run out, drawn headless at
// 540 x 960 (a 1080 x 1920 screen) over the packaged "ocean":
//   - the level-complete popup over the dimmed, passed picture: the red title ribbon, the next
//     picture's thumbnail, the count with its star and the green main button;
//   - the star row with one life lost: two gold stars and a grey one;
//   - the out-of-lives popup: the grey empty star and the green watch button over the dimmed level.
// Every picture is also written to <build>/complete_<name>.png for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "game/content/MapAssetMgr.h"
#include "play/feedback/OutLivesView.h"
#include "play/feedback/StarTableScreen.h"
#include "play/level/LevelEndBackView.h"
#include "play/level/GameRootFixture.h"
#include "play/level/LevelFixture.h"
#include "play/modes/NewPictureView.h"

namespace ph::level_test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

int Brightness(engine::Color32 c) { return (c.r + c.g + c.b) / 3; }
bool Reddish(engine::Color32 c) { return c.r > 150 && c.r > c.g + 60 && c.r > c.b + 60; }
bool Greenish(engine::Color32 c) { return c.g > 120 && c.g > c.r + 30 && c.g > c.b + 30; }
bool Golden(engine::Color32 c) { return c.r > 200 && c.g > 120 && c.b < 100; }
bool Grey(engine::Color32 c) { return std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12 && c.r > 60; }

// The packaged ocean loaded as a passed find-it picture of the catalogue [ocean, garden] (garden's
// thumbnail on the device), with the lives on at 3 and a game root.
class LevelCompleteScreenshotTest : public GameRootFixture {
protected:
    LevelCompleteScreenshotTest() {
        NewPictureView::Register();
        LevelEndBackView::Register();
        OutLivesView::Register();
        StarTableScreen::Register();
        StartGameRoot(3);

        auto catalogue = std::make_shared<OneTypesLevelConfig>();
        catalogue->levelsType = ELevelType::Find_It;
        catalogue->url_base = "http://127.0.0.1:9";
        catalogue->thumbnail_dir = "thumb";
        for (const char* id : {"ocean", "garden"}) {
            LevelData entry;
            entry.map_id = id;
            entry.thumbnail = id;
            entry.multilingual.en = id == std::string("ocean") ? "Ocean" : "Garden";
            catalogue->level_datas.push_back(entry);
        }
        // Only this catalogue: the shipped match one would have its garden fetched after ocean loads.
        GameGlobalData::CatalogueMap& catalogues = GameGlobalData::Instance().LoadAllTypesLevelConfigsDict();
        catalogues.clear();
        catalogues[ELevelType::Find_It] = catalogue;
        // garden's files on the device (from the content store's copy), so nothing is fetched.
        garden = MapAssetMgr::Instance()->GetOrCreateMapAsset(catalogue, catalogue->GetLevelData("garden"));
        const fs::path store = fs::path(PH_SOURCE_DIR) / "content-store";
        const std::vector<std::pair<fs::path, std::string>> copies{
            {store / "pictures/thumbnail/garden.png", garden->localPathThumbnailAssetPath()},
            {store / "pictures/map/android/garden_map.ab", garden->localPathMapAssetPath()},
            {store / "pictures/scene/android/garden_scene.ab", garden->localPathSceneAssetPath()},
            {store / "find_it/adapter/android/garden_adapter.ab", garden->localPathAdapterAssetPath()},
            {store / "find_it/treasure_pos/android/garden_treasure_pos.json", garden->localPathTreasurePosAssetPath()}};
        for (const auto& [from, to] : copies) {
            fs::create_directories(fs::path(to).parent_path());
            fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        }
        garden->currentThumbnailAsset()->RefreshState();
        garden->RefreshAllAssetState();

        renderer = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
    }
    void LoadOcean() {
        levels->LoadLevel(PackagedOcean(), {}, {});
        ASSERT_TRUE(Settle(600));
        ASSERT_EQ(levels->currentMapID, "ocean");
    }
    engine::Image Shoot(const std::string& name) {
        Frames(1);
        engine::Image frame = renderer->ReadPixels();
        frame.SavePng(fs::path(PH_BUILD_DIR) / ("complete_" + name + ".png"));
        return frame;
    }
    // The frame pixel of a canvas point (screen pixels, y up) and of a control's centre.
    static engine::Color32 At(const engine::Image& frame, engine::Vector2 screen) {
        return frame.GetPixel(static_cast<int>(screen.x / 2), static_cast<int>((1920 - screen.y) / 2));
    }
    static engine::Vector2 Centre(engine::Component* c) {
        return static_cast<engine::RectTransform*>(c->transform())->worldRect().center();
    }
    // The star row of tests/fixtures/Views/StarRow.json near the top of the level layer.
    StarTableScreen* MakeRow() {
        std::ifstream in(fs::path(PH_TEST_FIXTURES) / "Views/StarRow.json");
        engine::Prefab prefab;
        prefab.name = "StarRow";
        prefab.tree = nlohmann::json::parse(in);
        engine::GameObject* row = engine::Instantiate(prefab, layers->Root(EViewLayer::LevelLayer));
        static_cast<engine::RectTransform*>(row->transform())->SetAnchoredPosition({0, 700});
        return row->GetComponent<StarTableScreen>();
    }

    std::shared_ptr<MapAsset> garden;
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

TEST_F(LevelCompleteScreenshotTest, TheCompletePopupOverThePassedPicture) {
    LoadOcean();
    PlayerDataMgr::Instance().CompleteLevel(ELevelType::Find_It, 0, false);
    const engine::Image picture = Shoot("picture");
    mgr->ShowView<LevelEndBackView>();
    mgr->ShowView<NewPictureView>(ViewArgs{std::string("ocean"), ELevelType::Find_It});
    Frames(75);  // the count's pulse and the buttons' fade are over
    const engine::Image frame = Shoot("popup");
    NewPictureView& popup = *mgr->GetView<NewPictureView>();
    ASSERT_EQ(popup._txtCompleted->text, "Ocean Completed");
    ASSERT_EQ(popup._txtStar->text, "1");
    ASSERT_EQ(popup._txtUnlock->text, "Garden Unlocked");

    // The picture shows dimmed around the popup.
    const engine::Vector2 corner{40, 40};
    EXPECT_LT(Brightness(At(frame, corner)), Brightness(At(picture, corner)) * 3 / 4);
    // The ribbon, the main button, the count's star; the thumbnail is garden's.
    // (right of the title's text, below the ribbon's shine)
    EXPECT_TRUE(Reddish(At(frame, Centre(popup._txtCompleted.get()) + engine::Vector2{330, -30})));
    EXPECT_TRUE(Greenish(At(frame, Centre(popup._btnComplete.get()) + engine::Vector2{-200, 0})));
    engine::Component* star = popup._txtStar->transform()->parent()->Find("_imgStar")->gameObject()->GetComponent<engine::ui::Image>();
    EXPECT_TRUE(Golden(At(frame, Centre(star))));
    EXPECT_EQ(popup._rawThumbnail->texture, garden->thumbnail());
}

TEST_F(LevelCompleteScreenshotTest, TheStarRowWithOneLifeLostAndTheOutOfLivesPopup) {
    LoadOcean();
    StarTableScreen* row = MakeRow();
    ASSERT_EQ(StarTableScreen::Instance(), row);
    row->SubtractStar(1);
    Frames(2);
    const engine::Image lost = Shoot("star_row");
    ASSERT_TRUE(row->isOpenThisFunction);
    ASSERT_EQ(row->stars.size(), 3u);
    EXPECT_TRUE(Golden(At(lost, Centre(row->stars[0].get()))));
    EXPECT_TRUE(Golden(At(lost, Centre(row->stars[1].get()))));
    EXPECT_TRUE(Grey(At(lost, Centre(row->stars[2].get())))) << "the lost life is a grey star";

    const engine::Image picture = Shoot("level");
    row->SubtractStar(2);
    Frames(45);  // the popup's scale-in
    const engine::Image frame = Shoot("out_of_lives");
    OutLivesView& popup = *mgr->GetView<OutLivesView>();
    EXPECT_EQ(popup.LiveCount->text, "X 3");
    const engine::Vector2 corner{40, 40};
    EXPECT_LT(Brightness(At(frame, corner)), Brightness(At(picture, corner)) * 3 / 4);
    EXPECT_TRUE(Greenish(At(frame, Centre(popup.button.get()) + engine::Vector2{210, 0})));
    engine::Component* empty = popup.transform()->Find("_rectPanel/_imgStar")->gameObject()->GetComponent<engine::ui::Image>();
    // The empty star: grey rim, pale inside.
    EXPECT_TRUE(Grey(At(frame, Centre(empty) + engine::Vector2{0, 100})));
    EXPECT_GT(Brightness(At(frame, Centre(empty))), 200);
}

}  // namespace
}  // namespace ph::level_test
