// The packaged "ocean" match level drawn headless at 540 x 960 (a 1080 x 1920 screen) with one
// object selected at the peak of its pulse (1.5 times its size, above the picture on the white
// backdrop) and the test HUD's bar holding one ticked pair. Written to <build>/match_selected.png
// and checked by its pixels against the same view before the selection.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/data/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/UiRenderPass.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "game/content/MapAsset.h"
#include "game/content/PackagePictureConfig.h"
#include "game/startup/GameManager.h"
#include "play/feedback/FeedbackParts.h"
#include "play/hud/TestHud.h"
#include "play/modes/MatchFixture.h"
#include "play/modes/TreasureWhiteBackground.h"

namespace ph::level_test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

int Distance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class MatchScreenshotTest : public MatchFixture {
protected:
    MatchScreenshotTest() {
        feedback::RegisterComponents();
        TestHud::Register();
        ViewMgr::SetTemplateLoader([](const std::string& key, auto done) {
            if (key != "Views/TestHud") {
                done(engine::Resources::LoadPrefab(key));
                return;
            }
            std::ifstream in(std::filesystem::path(PH_TEST_FIXTURES) / "Views/TestHud.json");
            auto prefab = std::make_shared<engine::Prefab>();
            prefab->name = "TestHud";
            prefab->tree = nlohmann::json::parse(in);
            done(prefab);
        });
        GameManager::ResetForTests();
        renderer = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);

        // The backdrop as the game scene holds it: the shipped sprite, hidden until a selection.
        auto* backdropObject = engine::GameObject::Create("TreasureWhiteBackground");
        backdropObject->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteResolver::Resolve("UI/match_backdrop");
        levels->TreasureWhiteBackground = backdropObject->AddComponent<TreasureWhiteBackground>();
        backdropObject->SetActive(false);
    }

    ~MatchScreenshotTest() override { GameManager::ResetForTests(); }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

TEST_F(MatchScreenshotTest, ASelectedObjectPulsesOnTheWhiteBackdropBesideATickedPair) {
    auto path = [](std::string_view kind) { return PackagePictureConfig::GetPackageAssetPath("ocean", std::string(kind)); };
    auto level = std::make_shared<Map::MapLevelMatch>("ocean", path(MapAsset::_mapAsset), path(MapAsset::_sceneAsset),
                                                      path(MapAsset::_adapterAssetMatch),
                                                      path(MapAsset::_treasurePosAssetMatch), true, true, true, true);
    level->SetRandomSource(Seeded(4));
    ASSERT_TRUE(Load(level));
    // The game root the HUD becomes current under (added once the picture is in, so it caches
    // nothing), and the music manager taps vibrate through.
    engine::GameObject* root = engine::GameObject::Find("GameRoot");
    root->AddComponent<CommonPool>();
    root->AddComponent<MusicManager>();
    root->AddComponent<GameManager>();
    Frames(1);
    ASSERT_TRUE(RunUntil([this] { return mgr->IsCacheFinish(); }, 60));

    // The bar: the first kind of the record matched (ticked), the rest open.
    mgr->ShowView<TestHud>();
    ASSERT_TRUE(RunUntil([this] { return mgr->GetView<TestHud>() != nullptr; }, 20));
    TestHud* hud = mgr->GetView<TestHud>();
    const auto& states = level->CurLevelTreasuresData()->treasuresStateList;
    for (std::size_t i = 0; i < hud->_cells.size() && i < states.size(); ++i) {
        const std::string& kind = states[i].treasureName;
        hud->_cells[i]->Init(level->GetThumbnailSprite(kind), 2, i == 0 ? 2 : 0, kind);
    }

    // A close view of the fixed "shell" pair's first object.
    engine::Transform* shell = level->AllItemTransform().at("shell")._transform1.get();
    ASSERT_NE(shell, nullptr);
    const engine::Vector3 at = shell->position();
    camera->orthographicSize = 4;
    camera->transform()->SetPosition({at.x, at.y, -10});
    Frames(2);
    const engine::Image before = renderer->ReadPixels();

    levels->FindItem_Match(shell);
    // The pulse's peak: the first half takes 0.618 s.
    for (int i = 0; i < 37; ++i) player.Step(1.0 / 60);
    player.Step(0.618 - 37.0 / 60);
    EXPECT_NEAR(shell->localScale().x, 1.5f, 0.02f);
    engine::Image frame = renderer->ReadPixels();
    EXPECT_TRUE(frame.SavePng(std::filesystem::path(PH_BUILD_DIR) / "match_selected.png"));

    // The selection is drawn above the backdrop: its centre shows its own art...
    const engine::Bounds box = shell->gameObject()->GetComponent<engine::SpriteRenderer>()->bounds();
    const engine::Vector2 centre = HalfFramePixelOf(box.center, kHeight);
    const auto pixelAt = [&](const engine::Image& image) {
        return image.GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    };
    EXPECT_GT(Distance(pixelAt(frame), {255, 255, 255, 255}), 40);
    // ...and the backdrop behind it is white where the picture was not.
    shell->gameObject()->SetActive(false);
    Frames(1);
    const engine::Image behind = renderer->ReadPixels();
    shell->gameObject()->SetActive(true);
    EXPECT_LE(Distance(pixelAt(behind), {255, 255, 255, 255}), 40);
    EXPECT_GT(Distance(pixelAt(before), {255, 255, 255, 255}), 40);
    // The ticked pair's cell: green below its white mark.
    ASSERT_TRUE(hud->_cells[0]->complete->gameObject()->activeSelf());
    const engine::Vector3 tick = hud->_cells[0]->complete->transform()->position();
    const auto tickPixel = frame.GetPixel(static_cast<int>(tick.x / 2), static_cast<int>((1920 - (tick.y - 16)) / 2));
    EXPECT_LE(Distance(tickPixel, {76, 186, 72, 255}), 24);
}

}  // namespace
}  // namespace ph::level_test
