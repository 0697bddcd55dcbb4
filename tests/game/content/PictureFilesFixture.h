#pragma once
// A fresh engine with a main and a fallback content store on loopback, the queue reset, and the
// pictures "ocean" and "meadow" listed as packaged: the test's own addressable catalogue holds a
// PackagePictureConfig object naming both, loaded through the asset manager as the game loads the
// shipped one, and the packaged thumbnail "Thumbnail/meadow" (8 x 6; ocean's thumbnail is left
// out, so its packaged load fails). Catalogues point at the main store:
//   pictures/map/<id>_map.ab, pictures/scene/<id>_scene.ab, pictures/thumb/<id>.png,
//   find-it: findit/adapter/<id>_adapter.ab, findit/pos/<id>_pos.json,
//   match:   match/adapter/<id>_adapter.ab,  match/pos/<id>_pos.json.
// ServePicture(id) puts those files on the main store.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/content/Addressables.h"
#include "engine/core/Application.h"
#include "engine/render/Image.h"
#include "engine/web/WebRequest.h"
#include "framework/assets/CDNConfig.h"
#include "framework/assets/NetworkTools.h"
#include "framework/config/GameConfig.h"
#include "game/content/MapAssetMgr.h"
#include "game/content/PackagePictureConfig.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/ContentFiles.h"
#include "support/ContentStoreServer.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"

namespace ph {

class PictureFilesFixture : public test_support::EngineTest {
protected:
    PictureFilesFixture()
        : savedTimeouts_(engine::WebRequest::DefaultTimeouts()),
          savedShipped_(engine::Application::streamingAssetsPath()) {
        using namespace std::chrono_literals;
        FirebaseUtil::ResetForTests();
        FirebaseUtil::SetHasFirebaseInit(true);
        GameConfig::Clear();
        NetworkTools::ResetForTests();
        engine::WebRequest::SetDefaultTimeouts({2000ms, 1000ms, 0ms});
        auto cdn = std::make_shared<CDNConfig>();
        cdn->main = mainHost.base();
        cdn->fallback = fallbackHost.base();
        cdn->replace = {fallbackHost.base(), mainHost.base()};
        GameConfig::RegisterConfig(cdn);
        engine::Application::SetStreamingAssetsPath(dataDir.path() / "shipped");
        ListPackagedPictures();
        findIt = Catalogue(ELevelType::Find_It, "findit");
        match = Catalogue(ELevelType::Match, "match");
    }
    ~PictureFilesFixture() override {
        NetworkTools::ResetForTests();
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
        engine::WebRequest::SetDefaultTimeouts(savedTimeouts_);
        engine::Application::SetStreamingAssetsPath(savedShipped_);
    }

    // The packaged table and thumbnail in an addressable catalogue of the test's own, the table
    // loaded into the asset manager's cache before the test begins.
    void ListPackagedPictures() {
        const std::filesystem::path content = dataDir.path() / "content";
        test_support::WriteTextFile(
            content / "gameconfigs/PackagePictureConfig.json",
            R"({"class": "PackagePictureConfig", "PictureIDs": ["ocean", "meadow"]})");
        test_support::WriteTextFile(content / "thumbnails/meadow.png",
                                    test_support::PngBytes({1, 2, 3, 255}, 8, 6, dataDir.path() / "scratch"));
        test_support::WriteTextFile(content / "catalog.json", R"({"entries": [
            {"address": "GameConfigs/PackagePictureConfig", "type": "DataObject",
             "file": "gameconfigs/PackagePictureConfig.json", "labels": ["gameconfigs"]},
            {"address": "Thumbnail/meadow", "type": "Texture", "file": "thumbnails/meadow.png",
             "labels": ["thumbnail"]}]})");
        EXPECT_TRUE(engine::Addressables::LoadContentCatalog(content / "catalog.json"));
        bool loaded = false;
        PackagePictureConfig::GetInstance(
            [&](PackagePictureConfig::Ptr config) { loaded = config != nullptr; });
        EXPECT_TRUE(RunUntil([&] { return loaded; })) << "the packaged table did not load";
        EXPECT_NE(PackagePictureConfig::Instance(), nullptr);
    }

    static LevelData Entry(const std::string& id) {
        LevelData entry;
        entry.map_id = id;
        entry.base_map.name = id + "_map.ab";
        entry.base_scene.name = id + "_scene.ab";
        entry.adapter.name = id + "_adapter.ab";
        entry.treasure_pos.name = id + "_pos.json";
        entry.thumbnail = id;
        return entry;
    }

    std::shared_ptr<OneTypesLevelConfig> Catalogue(ELevelType type, const std::string& mode) const {
        auto catalogue = std::make_shared<OneTypesLevelConfig>();
        catalogue->levelsType = type;
        std::string base = mainHost.base();
        base.pop_back();  // the catalogue's base has no trailing slash
        catalogue->url_base = base;
        catalogue->base_map_dir = "pictures/map";
        catalogue->base_scene_dir = "pictures/scene";
        catalogue->adapter_dir = mode + "/adapter";
        catalogue->treasure_pos_dir = mode + "/pos";
        catalogue->thumbnail_dir = "pictures/thumb";
        for (const char* id : {"ocean", "forest", "meadow"}) catalogue->level_datas.push_back(Entry(id));
        return catalogue;
    }

    // The picture's files on the main store; the thumbnail is a PNG of the given size.
    void ServePicture(const std::string& id, int thumbWidth = 300, int thumbHeight = 400) {
        mainHost.AddFile("pictures/map/" + id + "_map.ab", "map of " + id);
        mainHost.AddFile("pictures/scene/" + id + "_scene.ab", "scene of " + id);
        for (const char* mode : {"findit", "match"}) {
            mainHost.AddFile(std::string(mode) + "/adapter/" + id + "_adapter.ab",
                             std::string(mode) + " adapter of " + id);
            mainHost.AddFile(std::string(mode) + "/pos/" + id + "_pos.json",
                             std::string("{\"") + mode + "\": 1}");
        }
        mainHost.AddFile("pictures/thumb/" + id + ".png", Png(thumbWidth, thumbHeight));
    }

    std::string Png(int width, int height) const {
        const std::filesystem::path file = dataDir.path() / "thumb.png";
        engine::Image(width, height, {200, 40, 40, 255}).SavePng(file);
        return ReadFile(file);
    }

    // A path under the data folder.
    std::string Data(const std::string& relative) const {
        return engine::Application::persistentDataPath() + "/" + relative;
    }
    static void Write(const std::string& path, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        return test_support::RunFramesUntil(player, done, limit);
    }

    MapAssetMgr& Registry() { return *MapAssetMgr::Instance(); }

    // Counts how often it is called; usable as a completion action.
    struct Counter {
        int calls = 0;
        LevelIndependentAssets::Action action() {
            return LevelIndependentAssets::Action::Make(this, [this] { ++calls; });
        }
    };

    test_support::ContentStoreServer mainHost;
    test_support::ContentStoreServer fallbackHost;
    std::shared_ptr<OneTypesLevelConfig> findIt;
    std::shared_ptr<OneTypesLevelConfig> match;

private:
    engine::WebTimeouts savedTimeouts_;
    std::string savedShipped_;
};

}  // namespace ph
