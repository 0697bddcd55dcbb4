// Culling changes nothing the player sees: the packaged "ocean" picture, registered with the grid
// the way the level loading registers a picture (tiles, scene decorations by name, the carriers of
// animated items) and with the find-it items laid out from its positions file, is drawn headless at
// 540 x 960 through three views (camera sizes 3, 6 and 16) with culling stopped, then with it
// running; every pair of pictures is identical pixel for pixel. On a difference both pictures are
// written to <build>/culling_<view>_{stopped,running}.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "play/feedback/CullingFixture.h"
#include "engine/content/ArchiveSprites.h"
#include "engine/content/TextAsset.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/scenes/SceneManager.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteResolver.h"
#include "framework/storage/SerializeTools.h"
#include "game/content/PictureContent.h"
#include "game/content/map/LevelData.h"
#include "game/content/map/MapLevelData.h"
#include "play/feedback/AripartLine.h"
#include "play/input/InteractionItem.h"

namespace {

using namespace picture_content;

struct View {
    const char* name;
    engine::Vector2 centre;
    float size;
};

class CullingScreenshotTest : public culling_test::CullingFixture {
protected:
    CullingScreenshotTest() {
        ph::Map::InteractionItem::Register();
        // The scene's path walkers.
        ph::AripartLine::Register();
        engine::ArchiveSprites::Install();
    }
    ~CullingScreenshotTest() override { engine::SpriteResolver::Set({}); }

    // The picture's scene, items and tiles, registered with the grid; false when a file is missing.
    bool LoadOcean() {
        const PictureFiles files = PackagedFiles("ocean", ph::ELevelType::Find_It);
        map = Open(files.map);
        scene = Open(files.scene);
        adapter = Open(files.adapter);
        if (!map || !scene || !adapter) return false;
        if (!engine::SceneManager::LoadScene("ocean_scene", engine::LoadSceneMode::Additive)) return false;
        auto mapData = map->LoadAsset<engine::TextAsset>("ocean_MapData");
        if (!mapData) return false;
        auto levelData = std::make_shared<ph::Map::MapLevelData>(
            ph::SerializeTools::JsonConvertStringToObj<ph::Map::MapLevelData>(mapData->text()));

        // The find-it items, laid out like the find-it mode and registered with their animators.
        const auto positions = ph::SerializeTools::JsonConvertStringToObj<ph::Map::LevelData>(ReadFile(files.positions));
        engine::Transform* fixed = engine::GameObject::Find("Treasures")->transform();
        engine::Transform* random = engine::GameObject::Find("RandomTreasures")->transform();
        for (const auto& item : positions.findItem) Place(item.prefabName, item.pos, item.sortingOrder, fixed);
        for (std::size_t i = 0; i < positions.randomItem.size() && i < positions.randomPosAndOder.size(); ++i) {
            const auto& place = positions.randomPosAndOder[i];
            Place(positions.randomItem[i].prefabName, place.key, place.value, random);
        }

        // The scene's decorations: the names of the map data's animations keep their animators out
        // of their cell, and group members join their group.
        manager->ReInitEliminate(
            std::shared_ptr<const ph::EliminateManager::NameGroups>(levelData, &levelData->needSyncAnimation));
        const std::vector<std::string>& own = levelData->NotNeedCommonAnimation();
        engine::Transform* ordinary = engine::GameObject::Find("Ordinary")->transform();
        for (int i = 0; i < ordinary->childCount(); ++i) {
            engine::Transform* child = ordinary->GetChild(i);
            RegisterOrdinary(child->gameObject(), std::find(own.begin(), own.end(), child->name()) != own.end());
        }
        // The carriers, with their animators.
        engine::Transform* carriers = engine::GameObject::Find("TreasuresOnWhatAnimation")->transform();
        for (int i = 0; i < carriers->childCount(); ++i) manager->AddLevelItemSprite(carriers->GetChild(i), true);

        // The tiles, each with the sprite of its name; then culling starts over the whole picture.
        engine::Vector2 tile;
        engine::Transform* tiles = engine::GameObject::Find("Map")->transform();
        for (int i = 0; i < tiles->childCount(); ++i) {
            engine::Transform* child = tiles->GetChild(i);
            auto sprite = map->LoadAsset<engine::Sprite>(child->name());
            if (!sprite) return false;
            auto* tileRenderer = child->GetComponent<engine::SpriteRenderer>();
            tileRenderer->sprite = sprite;
            tile = sprite->size();
            manager->AddMap(child->position().xy(), tile.x, tile.y, tileRenderer);
        }
        fullSize = {tile.x * static_cast<float>(levelData->mapPosW), tile.y * static_cast<float>(levelData->mapPosH)};
        return true;
    }

    void Place(const std::string& kind, engine::Vector2 pos, int order, engine::Transform* parent) {
        auto prefab = adapter->LoadAsset<engine::Prefab>(kind);
        ASSERT_TRUE(prefab) << kind;
        engine::GameObject* item = engine::Instantiate(*prefab, parent);
        item->transform()->SetLocalPosition({pos.x, pos.y, 0});
        for (auto* r : item->GetComponentsInChildren<engine::SpriteRenderer>()) r->sortingOrder += order;
        manager->AddLevelItemSprite(item->transform(), true);
    }

    engine::Image Shoot(const View& view) {
        LookAt(view.centre);
        camera->orthographicSize = view.size;
        Frames(1);
        return renderer->ReadPixels();
    }

    int Enabled() const {
        int n = 0;
        for (const auto* r : runtime.FindObjectsOfType<engine::SpriteRenderer>()) n += r->enabled() ? 1 : 0;
        return n;
    }

    std::shared_ptr<engine::AssetBundle> map, scene, adapter;
    engine::Vector2 fullSize;
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

TEST_F(CullingScreenshotTest, CullingChangesNoPixelOfTheOceanPicture) {
    ASSERT_TRUE(LoadOcean());
    ASSERT_EQ(fullSize, engine::Vector2(kPictureW, kPictureH));
    renderer = engine::OffscreenRenderer::Create({540, 960}, {1080, 1920});
    ASSERT_NE(renderer, nullptr);
    system.Install(player, *renderer);

    // Close by the turtle of area 1, over the picture's middle, and most of the upper half; the
    // last view comes back to the first, whose cells were switched off meanwhile.
    const std::vector<View> views = {
        {"close", {8, 24}, 3},
        {"default", {30, 36}, 6},
        {"wide", {20, 50}, 16},
        {"close_again", {8, 24}, 3},
    };
    std::vector<engine::Image> stopped;
    for (const View& view : views) stopped.push_back(Shoot(view));
    const int total = Enabled();

    manager->StartEliminate(kTileW, kTileH, fullSize, camera);
    for (std::size_t i = 0; i < views.size(); ++i) {
        const engine::Image running = Shoot(views[i]);
        if (views[i].size == 3) {
            // The view is small: most of the picture is switched off.
            EXPECT_LT(Enabled(), total / 2) << views[i].name;
        }
        ASSERT_EQ(running.width(), 540);
        ASSERT_EQ(running.height(), 960);
        const auto a = stopped[i].bytes();
        const auto b = running.bytes();
        const auto differing = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        const bool same = differing.first == a.end() && differing.second == b.end();
        EXPECT_TRUE(same) << views[i].name << ": the first difference at byte " << (differing.first - a.begin());
        if (!same) {
            const fs::path out = fs::path(PH_BUILD_DIR) / (std::string("culling_") + views[i].name);
            stopped[i].SavePng(out.string() + "_stopped.png");
            running.SavePng(out.string() + "_running.png");
        }
    }
    EXPECT_TRUE(console.Errors().empty()) << console.Errors().front();
}

}  // namespace
