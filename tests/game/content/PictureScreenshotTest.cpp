// Renders the whole packaged "ocean" picture off screen, as a first play shows it with every area
// open: the 16 tiles, the scene's decorations and animated items, and the find-it items laid out
// from the positions file (the random items at the first of their places). The picture is written
// to <build>/ocean.png for a person to look at.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "game/content/PictureContent.h"
#include "engine/content/ArchiveSprites.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/scenes/SceneManager.h"
#include "framework/storage/SerializeTools.h"
#include "game/content/map/LevelData.h"
#include "play/feedback/AripartLine.h"
#include "play/input/InteractionItem.h"
#include "support/EngineTest.h"

namespace {

using namespace picture_content;

constexpr int kPixelsPerUnit = 20;  // whole pixels per tile: 210 x 348

class PictureScreenshotTest : public test_support::EngineTest {
protected:
    PictureScreenshotTest() {
        ph::Map::InteractionItem::Register();
        // The scene's path walkers.
        ph::AripartLine::Register();
        engine::ArchiveSprites::Install();
    }
    ~PictureScreenshotTest() override { engine::SpriteResolver::Set({}); }

    // Places an item of the adapter archive like the find-it mode: under `parent`, its renderers'
    // lowest sorting order moved to `order`.
    int Place(engine::AssetBundle& adapter, const std::string& kind, engine::Vector2 pos, int order,
              engine::Transform* parent) {
        auto prefab = adapter.LoadAsset<engine::Prefab>(kind);
        if (!prefab) return 0;
        engine::GameObject* item = engine::Instantiate(*prefab, parent);
        item->transform()->SetLocalPosition({pos.x, pos.y, 0});
        for (auto* renderer : item->GetComponentsInChildren<engine::SpriteRenderer>()) renderer->sortingOrder += order;
        return 1;
    }
};

TEST_F(PictureScreenshotTest, WholeOceanPictureFromThePackagedFiles) {
    const PictureFiles files = PackagedFiles("ocean", ph::ELevelType::Find_It);
    auto map = Open(files.map);
    auto scene = Open(files.scene);
    auto adapter = Open(files.adapter);
    ASSERT_TRUE(map && scene && adapter);
    ASSERT_TRUE(engine::SceneManager::LoadScene("ocean_scene", engine::LoadSceneMode::Additive));

    const auto data = ph::SerializeTools::JsonConvertStringToObj<ph::Map::LevelData>(ReadFile(files.positions));
    engine::Transform* fixed = engine::GameObject::Find("Treasures")->transform();
    engine::Transform* random = engine::GameObject::Find("RandomTreasures")->transform();
    int placed = 0;
    for (const auto& item : data.findItem) placed += Place(*adapter, item.prefabName, item.pos, item.sortingOrder, fixed);
    for (std::size_t i = 0; i < data.randomItem.size(); ++i) {
        const auto& place = data.randomPosAndOder[i];
        placed += Place(*adapter, data.randomItem[i].prefabName, place.key, place.value, random);
    }
    EXPECT_EQ(placed, static_cast<int>(data.findItem.size() + data.randomItem.size()));

    const engine::Vector2Int size{static_cast<int>(kPictureW * kPixelsPerUnit),
                                  static_cast<int>(kPictureH * kPixelsPerUnit)};
    auto renderer = engine::OffscreenRenderer::Create(size);
    ASSERT_NE(renderer, nullptr);
    engine::RenderSystem system;
    system.Install(player, *renderer);
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({kPictureW / 2, kPictureH / 2, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kPictureH / 2;
    Frames(1);

    // Everything in the picture is in view: nothing culled, tiles and items all drawn.
    EXPECT_EQ(system.lastFrame().culled, 0);
    EXPECT_GE(system.lastFrame().drawn, kGrid * kGrid + placed);
    const engine::Image frame = renderer->ReadPixels();
    ASSERT_EQ(frame.width(), size.x);
    ASSERT_EQ(frame.height(), size.y);
    // Sky along the top, sand along the bottom: the tiles stand the right way up. (A cloud or a
    // pebble may cover a point or two.)
    int skyBlue = 0, sandYellow = 0;
    for (int i = 0; i < 10; ++i) {
        const int x = size.x * (2 * i + 1) / 20;
        const engine::Color32 top = frame.GetPixel(x, 4);
        const engine::Color32 bottom = frame.GetPixel(x, size.y - 5);
        skyBlue += top.b > top.r ? 1 : 0;
        sandYellow += bottom.r > bottom.b ? 1 : 0;
    }
    EXPECT_GE(skyBlue, 7);
    EXPECT_GE(sandYellow, 7);

    const fs::path out = fs::path(PH_BUILD_DIR) / "ocean.png";
    EXPECT_TRUE(renderer->SaveScreenshot(out));
    std::cout << "picture written to " << out.string() << "\n";
    EXPECT_TRUE(console.Errors().empty()) << console.Errors().front();
}

}  // namespace
