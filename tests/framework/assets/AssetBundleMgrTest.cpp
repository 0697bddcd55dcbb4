#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/AssetBundle.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Application.h"
#include "framework/assets/AssetBundleMgr.h"
#include "support/ContentFiles.h"
#include "support/EngineTest.h"

namespace {

using engine::AssetBundle;
using ph::AssetBundleMgr;

class AssetBundleMgrTest : public test_support::EngineTest {
protected:
    ~AssetBundleMgrTest() override {
        AssetBundleMgr::UnloadAllAssetBundles();
        for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->Unload(true);
    }

    // An archive of one text, named `name`, stored where downloaded level files are (or at `path`).
    std::string Archive(const std::string& name, std::filesystem::path path = {}) const {
        const nlohmann::json manifest = {
            {"name", name}, {"assets", {{{"name", "note"}, {"type", "TextAsset"}, {"path", "note.txt"}}}}};
        if (path.empty()) path = Downloads() / (name + ".ab");
        test_support::WriteZip(path, {{"manifest.json", manifest.dump()}, {"note.txt", "note of " + name}});
        return path.string();
    }
    static std::filesystem::path Downloads() {
        return std::filesystem::path(engine::Application::persistentDataPath()) / "AllLevelAssets" / "ocean" /
               "StorageResources";
    }

    // Runs LoadABs and waits for its report.
    std::pair<bool, std::optional<AssetBundleMgr::BundleMap>> LoadAll(std::vector<std::string> paths) {
        std::optional<std::pair<bool, std::optional<AssetBundleMgr::BundleMap>>> report;
        AssetBundleMgr::LoadABs(std::move(paths),
                                [&](bool ok, const std::optional<AssetBundleMgr::BundleMap>& map) {
                                    EXPECT_FALSE(report.has_value()) << "reported twice";
                                    report.emplace(ok, map);
                                });
        EXPECT_TRUE(RunUntil([&] { return report.has_value(); }));
        return report.value_or(std::make_pair(false, std::nullopt));
    }
};

TEST_F(AssetBundleMgrTest, ANameIsRegisteredOnceUntilTheRegistryIsEmptied) {
    auto bundle = AssetBundle::LoadFromFile(Archive("map")).bundle;
    ASSERT_NE(bundle, nullptr);
    AssetBundleMgr::AddAssetBundle("map", bundle);
    EXPECT_THROW(AssetBundleMgr::AddAssetBundle("map", bundle), std::invalid_argument);
    EXPECT_EQ(AssetBundleMgr::Get("map"), bundle);
    std::weak_ptr<const engine::TextAsset> note = bundle->LoadAsset<engine::TextAsset>("note");

    AssetBundleMgr::UnloadAllAssetBundles();
    EXPECT_EQ(AssetBundleMgr::Count(), 0u);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_TRUE(note.expired()) << "the registry unloads its archives with their objects";

    auto again = AssetBundle::LoadFromFile(bundle->file()).bundle;
    ASSERT_NE(again, nullptr);
    EXPECT_NO_THROW(AssetBundleMgr::AddAssetBundle("map", again));
}

TEST_F(AssetBundleMgrTest, AnEmptyListReportsSuccessAtOnce) {
    bool reported = false;
    AssetBundleMgr::LoadABs({}, [&](bool ok, const std::optional<AssetBundleMgr::BundleMap>& map) {
        reported = true;
        EXPECT_TRUE(ok);
        ASSERT_TRUE(map.has_value());
        EXPECT_TRUE(map->empty());
    });
    EXPECT_TRUE(reported);
}

TEST_F(AssetBundleMgrTest, ListsLoadFromTheLastPathAndStopAtTheFirstFailure) {
    const std::string a = Archive("a"), b = Archive("b"), c = Archive("c");
    auto [ok, map] = LoadAll({a, b, c});
    EXPECT_TRUE(ok);
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->size(), 3u);
    EXPECT_EQ(map->at(b)->LoadAsset<engine::TextAsset>("note")->text(), "note of b");
    EXPECT_EQ(AssetBundleMgr::Get(a), map->at(a));
    AssetBundleMgr::UnloadAllAssetBundles();

    test_support::WriteTextFile(b, "no longer an archive");
    console.ExpectError(b + " is not a readable zip file");
    auto [failedOk, failedMap] = LoadAll({a, b, c});
    EXPECT_FALSE(failedOk);
    EXPECT_FALSE(failedMap.has_value());
    EXPECT_NE(AssetBundleMgr::Get(c), nullptr) << "c, last in the list, loaded first";
    EXPECT_EQ(AssetBundleMgr::Get(a), nullptr) << "a comes after the failure and is not loaded";
    EXPECT_FALSE(std::filesystem::exists(b)) << "the broken file is deleted to be downloaded again";
    EXPECT_TRUE(std::filesystem::exists(a));
}

TEST_F(AssetBundleMgrTest, ARegisteredPathIsReusedAndARefusedDuplicateKeepsItsFile) {
    const std::string a = Archive("a");
    auto [ok, map] = LoadAll({a});
    ASSERT_TRUE(ok);
    auto [okAgain, mapAgain] = LoadAll({a});
    ASSERT_TRUE(okAgain);
    EXPECT_EQ(mapAgain->at(a), map->at(a));

    // Another file holding an archive of the same name cannot load while "a" is loaded.
    const std::string copy = (Downloads() / "copy-of-a.ab").string();
    std::filesystem::copy_file(a, copy);
    console.ExpectError("Cannot load " + copy + ": the archive a is already loaded");
    auto [copyOk, copyMap] = LoadAll({copy});
    EXPECT_FALSE(copyOk);
    EXPECT_TRUE(std::filesystem::exists(copy));
}

TEST_F(AssetBundleMgrTest, OnlyADownloadedArchiveIsDeletedWhenItDoesNotLoad) {
    namespace fs = std::filesystem;
    const std::string shippedBefore = engine::Application::streamingAssetsPath();
    engine::Application::SetStreamingAssetsPath(dataDir.path() / "app");
    const fs::path data = engine::Application::persistentDataPath();
    const fs::path shipped = fs::path(engine::Application::streamingAssetsPath()) / "Android" / "ocean_MapAsset";
    test_support::WriteTextFile(shipped, "a shipped archive gone bad");

    struct Case {
        const char* label;
        fs::path file;
        bool deleted;
    };
    const std::vector<Case> cases = {
        {"downloaded, live copy", data / "AllLevelAssets" / "ocean" / "StorageResources" / "ocean_MapAsset", true},
        {"downloaded, staged copy", data / "AllLevelAssets" / "ocean" / "PreResources" / "ocean_MapAsset", true},
        {"downloaded events file", data / "AllLevelAssets" / "Events" / "day_map.ab", true},
        {"shipped with the app", shipped, false},
        {"in the data folder, not a download", data / "GameConfig" / "ocean_map.ab", false},
        {"a name that only begins like the folder", data / "AllLevelAssetsOld" / "ocean_map.ab", false},
        {"outside everything", dataDir.path() / "elsewhere" / "ocean_map.ab", false},
        {"a link in the download folder to a shipped file", data / "AllLevelAssets" / "ocean" / "StorageResources" / "link.ab",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.file.filename() == "link.ab") {
            fs::create_directories(c.file.parent_path());
            fs::create_symlink(shipped, c.file);
        } else if (c.file != shipped) {
            test_support::WriteTextFile(c.file, "not an archive");
        }
        console.Clear();
        console.ExpectError(c.file.string() + " is not a readable zip file");
        if (!c.deleted) console.ExpectError("kept the archive " + c.file.string());
        auto [ok, map] = LoadAll({c.file.string()});
        EXPECT_FALSE(ok);
        EXPECT_FALSE(map.has_value());
        EXPECT_EQ(AssetBundleMgr::Get(c.file.string()), nullptr);
        EXPECT_NE(fs::symlink_status(c.file).type() != fs::file_type::not_found, c.deleted);
        EXPECT_TRUE(fs::is_regular_file(shipped)) << "a shipped file is never deleted";
        bool logged = false;
        for (const auto& e : console.Errors()) logged |= e.find("kept the archive " + c.file.string()) != std::string::npos;
        EXPECT_NE(logged, c.deleted) << "a kept file is logged";
        AssetBundleMgr::UnloadAllAssetBundles();
    }
    engine::Application::SetStreamingAssetsPath(shippedBefore);
}

}  // namespace
