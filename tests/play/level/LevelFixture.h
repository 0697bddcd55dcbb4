#pragma once
// A fresh engine set up as the game scene holds level play: only the scene "Game" loaded, with the
// level manager, the touch manager, the culling manager and the cloud effect on its root, a main
// camera, and the shared views (loading overlay, toast) from ViewsFixture. Crash reports are
// recorded (the cloud counts as ready) and analytics calls are recorded.
//
// Small pictures are written on demand (WritePicture): three archives and a positions file whose
// contents a test chooses, so each broken case is one option. TestLevel is a level object whose
// mode hooks record their calls and can be told to throw.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/WorkerPool.h"
#include "engine/content/ArchiveSprites.h"
#include "engine/core/Application.h"
#include "engine/core/StoredSettings.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteResolver.h"
#include "engine/scenes/SceneManager.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/assets/NetworkTools.h"
#include "framework/config/GameConfig.h"
#include "framework/core/CoroutineTools.h"
#include "framework/views/TipView.h"
#include "framework/views/ViewsFixture.h"
#include "game/content/MapAsset.h"
#include "game/content/PackagePictureConfig.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "play/feedback/AripartLine.h"
#include "play/feedback/EffecrManager.h"
#include "play/feedback/EliminateManager.h"
#include "play/input/GameTouchManager.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelManager.h"
#include "play/level/MapLevelBase.h"
#include "play/modes/MapLevelFindIt.h"
#include "sdk/cloud/CrashReporter.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/ContentFiles.h"

namespace ph::level_test {

namespace fs = std::filesystem;

// A level object of no particular mode: every hook is recorded in `calls`; `throwIn` names the
// hooks that throw ("OnSceneLoaded", "EstOrdinaryBefore", "OnUnLoadLevelBefore", "OnUnLoadLeveled").
class TestLevel : public Map::MapLevelBase {
public:
    TestLevel(const std::string& mapID, const std::string& map, const std::string& adapter,
              const std::string& scene, bool mapIsPkg = false, bool sceneIsPkg = false,
              bool adapterIsPkg = false, GameType type = GameType::FindIt)
        : type_(type) {
        InitData(mapID, map, adapter, scene);
        mapAssetBundleIsPkg = mapIsPkg;
        sceneAssetBundleIsPkg = sceneIsPkg;
        adapterAssetBundleIsPkg = adapterIsPkg;
    }

    ELevelType LevelType() const override {
        switch (type_) {
            case GameType::Match:
                return ELevelType::Match;
            case GameType::Challenge:
                return ELevelType::Challenge;
            case GameType::Events:
                return ELevelType::Events;
            default:
                return ELevelType::Find_It;
        }
    }
    GameType Type() const override { return type_; }
    const std::string& MapID() const override { return mapID_; }
    void SetMapID(const std::string& value) override { mapID_ = value; }
    const std::string& MapAssetBundlePath() const override { return map_; }
    void SetMapAssetBundlePath(const std::string& value) override { map_ = value; }
    const std::string& SceneAssetBundlePath() const override { return scene_; }
    void SetSceneAssetBundlePath(const std::string& value) override { scene_ = value; }
    const std::string& AdapterAssetBundlePath() const override { return adapter_; }
    void SetAdapterAssetBundlePath(const std::string& value) override { adapter_ = value; }

    void OnSceneLoaded() override { Hook("OnSceneLoaded"); }
    void EstOrdinaryBefore() override { Hook("EstOrdinaryBefore"); }
    void OnUnLoadLevelBefore() override { Hook("OnUnLoadLevelBefore"); }
    void OnUnLoadLeveled() override { Hook("OnUnLoadLeveled"); }
    std::string GetItemName(const std::string& itemName) override { return itemName; }
    void FindItem(engine::Transform*) override { Hook("FindItem"); }
    void OnPassMap() override {}
    void MagnifierFindItem() override {}
    bool IsContinue() override { return false; }

    // The failure path, for tests of what it does.
    void Fail(const Map::MapLevelBaseLoadError& error) { LoadFail(error); }

    std::vector<std::string> calls;
    std::vector<std::string> throwIn;

private:
    void Hook(const std::string& name) {
        calls.push_back(name);
        if (std::find(throwIn.begin(), throwIn.end(), name) != throwIn.end())
            throw std::runtime_error(name + " broke");
    }

    GameType type_;
    std::string mapID_, map_, adapter_, scene_;
};

// What a written picture holds; each option breaks or moves one thing.
struct PictureOptions {
    // Where "<id>_MapData" is: "map", "adapter" or "" (nowhere).
    std::string mapDataIn = "map";
    // The map data's text.
    std::string mapData =
        R"({"mapPosW": 2, "mapPosH": 1, "needSyncAnimation": [], "noNeedSyncAnimation": []})";
    // A "Map" child whose sprite the map archive lacks.
    bool tileWithoutSprite = false;
};

// The four files of a written picture.
struct PictureFiles {
    std::string id;
    fs::path map, adapter, scene, positions;
};

class LevelFixture : public views_test::ViewsFixture {
protected:
    LevelFixture() {
        Map::InteractionItem::Register();
        // The picture scenes' path walkers.
        AripartLine::Register();
        // Scenes and templates inside the pictures' archives name their sprites by archive.
        engine::ArchiveSprites::Install();
        Map::LevelManager::Register();
        GameTouchManager::Register();
        EffecrManager::Register();
        FirebaseUtil::ResetForTests();
        FirebaseUtil::SetHasFirebaseInit(true);
        sdk::cloud::CrashReporter::Instance().Clear();
        Analytics::ClearRecordedCalls();
        GameGlobalData::Instance().ResetForTests();
        PlayerDataMgr::Instance().ResetForTests();
        NetworkTools::ResetForTests();
        engine::StoredSettings::ReloadForTests();

        // Only "Game" stays loaded: what the views fixture made moves to the keep scene.
        engine::Scene* main = engine::SceneManager::GetActiveScene();
        game = engine::SceneManager::CreateScene("Game");
        engine::SceneManager::SetActiveScene(game);
        for (engine::GameObject* root : std::vector<engine::GameObject*>(main->GetRootGameObjects())) {
            engine::DontDestroyOnLoad(root);
        }
        engine::SceneManager::UnloadSceneAsync(main->name());
        Frames(1);

        engine::GameObject* root = engine::GameObject::Create("GameRoot");
        levels = root->AddComponent<Map::LevelManager>();
        touch = root->AddComponent<GameTouchManager>();
        culling = root->AddComponent<EliminateManager>();
        effect = root->AddComponent<EffecrManager>();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        touch->mainCamera = camera;
        EXPECT_EQ(Map::LevelManager::Instance(), levels);
        EXPECT_EQ(GameTouchManager::Instance(), touch);
        EXPECT_EQ(EliminateManager::Instance(), culling);
        EXPECT_EQ(EffecrManager::Instance(), effect);
    }
    ~LevelFixture() override {
        engine::SpriteResolver::Set({});
        NetworkTools::ResetForTests();
        AssetBundleMgr::UnloadAllAssetBundles();
        FirebaseUtil::ResetForTests();
        GameGlobalData::Instance().ResetForTests();
        PlayerDataMgr::Instance().ResetForTests();
    }

    // The shipped "ocean" as a find-it level, every file from the app's own.
    static std::shared_ptr<Map::MapLevelFindIt> PackagedOcean() {
        auto path = [](std::string_view kind) { return PackagePictureConfig::GetPackageAssetPath("ocean", std::string(kind)); };
        return std::make_shared<Map::MapLevelFindIt>(
            "ocean", path(MapAsset::_mapAsset), path(MapAsset::_adapterAsset), path(MapAsset::_sceneAsset),
            path(MapAsset::_treasurePosAsset), true, true, true, true);
    }

    // Where the camera draws a world point in a frame of half the 1080 x 1920 screen, `height`
    // pixels high (y down).
    engine::Vector2 HalfFramePixelOf(engine::Vector3 world, int height) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x / 2, height - 1 - screen.y / 2};
    }

    // The names of the loaded scenes, in order.
    static std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            names.push_back(engine::SceneManager::GetSceneAt(i)->name());
        return names;
    }

    static std::vector<std::string> CrashReports() { return sdk::cloud::CrashReporter::Instance().reports(); }
    static std::vector<std::string> CrashLog() { return sdk::cloud::CrashReporter::Instance().logLines(); }
    static std::string CrashKey(const std::string& key) {
        const auto keys = sdk::cloud::CrashReporter::Instance().customKeys();
        auto it = keys.find(key);
        return it == keys.end() ? std::string() : it->second;
    }

    // The calls of one analytics operation, in order.
    static std::vector<std::vector<std::string>> AnalyticsCalls(const std::string& name) {
        std::vector<std::vector<std::string>> out;
        for (const auto& call : Analytics::RecordedCalls()) {
            if (call.name == name) out.push_back(call.args);
        }
        return out;
    }

    // The folder of downloaded level files, where broken archives are deleted.
    fs::path Downloads() const {
        return fs::path(engine::Application::persistentDataPath()) / AssetBundleMgr::kDownloadFolder;
    }

    // Writes the picture `id` into `folder`: a map archive with two 2 x 1 tiles and (by default) the
    // map data, a scene archive with "<id>_scene" (Map with two tiles, Ordinary with a rock,
    // Treasures, RandomTreasures, TreasuresOnWhatAnimation with a crab), an adapter archive with
    // the item template "Shell" and a positions file placing one Shell.
    PictureFiles WritePicture(const fs::path& folder, const std::string& id,
                              const PictureOptions& options = {}) {
        PictureFiles files{id, folder / (id + "_map.ab"), folder / (id + "_adapter.ab"),
                           folder / (id + "_scene.ab"), folder / (id + "_pos.json")};
        const std::string tile =
            test_support::PngBytes({10, 120, 200, 255}, 200, 100, dataDir.path() / "scratch");
        nlohmann::json mapAssets = nlohmann::json::array({
            {{"name", "tile_0"}, {"type", "Sprite"}, {"path", "tiles/tile_0.png"}},
            {{"name", "tile_1"}, {"type", "Sprite"}, {"path", "tiles/tile_1.png"}},
        });
        nlohmann::json adapterAssets =
            nlohmann::json::array({{{"name", "Shell"}, {"type", "Prefab"}, {"path", "shell.json"}}});
        const nlohmann::json mapDataEntry = {
            {"name", id + "_MapData"}, {"type", "TextAsset"}, {"path", "data.json"}};
        if (options.mapDataIn == "map") mapAssets.push_back(mapDataEntry);
        if (options.mapDataIn == "adapter") adapterAssets.push_back(mapDataEntry);

        test_support::WriteZip(
            files.map,
            {{"manifest.json", nlohmann::json{{"name", id + "_map"}, {"assets", mapAssets}}.dump()},
             {"tiles/tile_0.png", tile},
             {"tiles/tile_1.png", tile},
             {"data.json", options.mapData}});

        const nlohmann::json shell = {
            {"name", "Shell"},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sortingOrder", 4}},
              {{"type", "InteractionItem"}, {"itemName", "Shell"}}}},
            {"children",
             {{{"name", "shine"}, {"components", {{{"type", "SpriteRenderer"}, {"sortingOrder", 6}}}}}}}};
        test_support::WriteZip(
            files.adapter,
            {{"manifest.json", nlohmann::json{{"name", id + "_adapter"}, {"assets", adapterAssets}}.dump()},
             {"shell.json", shell.dump()},
             {"data.json", options.mapData}});

        auto sprite = [](const std::string& name, float x, float y) {
            return nlohmann::json{{"name", name},
                                  {"transform", {{"localPosition", {{"x", x}, {"y", y}, {"z", 0}}}}},
                                  {"components", {{{"type", "SpriteRenderer"}}}}};
        };
        nlohmann::json tiles = nlohmann::json::array({sprite("tile_0", 1, 0.5f), sprite("tile_1", 3, 0.5f)});
        if (options.tileWithoutSprite) tiles.push_back(sprite("tile_9", 5, 0.5f));
        const nlohmann::json scene = {
            {"roots",
             {{{"name", "Map"}, {"children", tiles}},
              {{"name", "Ordinary"}, {"children", {sprite("rock", 2, 0.2f)}}},
              {{"name", "Treasures"}},
              {{"name", "RandomTreasures"}},
              {{"name", "TreasuresOnWhatAnimation"}, {"children", {sprite("crab", 3, 0.8f)}}}}}};
        test_support::WriteZip(
            files.scene,
            {{"manifest.json",
              nlohmann::json{
                  {"name", id + "_scenes"},
                  {"assets", {{{"name", id + "_scene"}, {"type", "Scene"}, {"path", "scene.json"}}}}}
                  .dump()},
             {"scene.json", scene.dump()}});

        test_support::WriteTextFile(files.positions, R"({"cameraPos": {"x": 2, "y": 0.5}, "cameraSize": 5,
            "findItem": [{"ID": "s1", "prefabName": "Shell", "pos": {"x": 1.5, "y": 0.5}, "sortingOrder": 10}],
            "ILDatas": {}})");
        return files;
    }

    std::shared_ptr<TestLevel> MakeLevel(const PictureFiles& files, bool mapIsPkg = false,
                                         bool sceneIsPkg = false, bool adapterIsPkg = false,
                                         GameType type = GameType::FindIt) {
        return std::make_shared<TestLevel>(files.id, files.map.string(), files.adapter.string(),
                                           files.scene.string(), mapIsPkg, sceneIsPkg, adapterIsPkg, type);
    }

    // Frames until no level load or unload runs, at most `frames`; false when one still runs.
    bool Settle(int frames = 120) {
        return RunUntil([this] { return !levels->IsBusy(); }, frames);
    }

    // The text of the toast when it is shown; empty otherwise.
    std::string ToastText() const {
        TipView* tip = mgr->GetView<TipView>();
        return tip != nullptr && tip->IsActived() && tip->_txtContent ? tip->_txtContent->text
                                                                      : std::string();
    }

    engine::Scene* game = nullptr;
    Map::LevelManager* levels = nullptr;
    GameTouchManager* touch = nullptr;
    EliminateManager* culling = nullptr;
    EffecrManager* effect = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace ph::level_test
