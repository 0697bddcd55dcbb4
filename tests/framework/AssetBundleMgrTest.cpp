/*
 * Checks AssetBundleMgr, a static registry of loaded archives, together with the engine's own list
 * of loaded bundles. A test writes small zip archives, loads them directly or through LoadABs, and
 * compares the reported map with what the registry holds. LoadABs uses the file path as the key.
 * Both lists outlive a test, so the fixture empties them at the end.
 */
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
#include "framework/assets/AssetBundleMgr.h"
#include "support/ContentFiles.h"
#include "support/EngineTest.h"

namespace {

using engine::AssetBundle;
using ph::AssetBundleMgr;

class AssetBundleMgrTest : public test_support::EngineTest {
protected:
    ~AssetBundleMgrTest() override {
        // The registry goes first; the loop then unloads bundles that are loaded but were not
        // registered. One left behind would block a later archive of the same name.
        AssetBundleMgr::UnloadAllAssetBundles();
        for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->Unload(true);
    }

    // An archive of one text, named `name`.
    std::string Archive(const std::string& name) const {
        const nlohmann::json manifest = {
            {"name", name}, {"assets", {{{"name", "note"}, {"type", "TextAsset"}, {"path", "note.txt"}}}}};
        const auto path = dataDir.path() / "archives" / (name + ".ab");
        // The text names its archive, so a test can tell which archive an asset came from. The
        // path returned below is also the key under which LoadABs registers the bundle.
        test_support::WriteZip(path, {{"manifest.json", manifest.dump()}, {"note.txt", "note of " + name}});
        return path.string();
    }

    // Runs LoadABs and waits for its report.
    std::pair<bool, std::optional<AssetBundleMgr::BundleMap>> LoadAll(std::vector<std::string> paths) {
        // The outer optional says whether a report came at all; the inner one is the map, which is
        // absent after a failure.
        std::optional<std::pair<bool, std::optional<AssetBundleMgr::BundleMap>>> report;
        AssetBundleMgr::LoadABs(std::move(paths),
                                [&](bool ok, const std::optional<AssetBundleMgr::BundleMap>& map) {
                                    EXPECT_FALSE(report.has_value()) << "reported twice";
                                    report.emplace(ok, map);
                                });
        EXPECT_TRUE(RunUntil([&] { return report.has_value(); }));
        // Without a report, the result looks like a failed load, so the caller's checks still have
        // a value to work on.
        return report.value_or(std::make_pair(false, std::nullopt));
    }
};

TEST_F(AssetBundleMgrTest, ANameIsRegisteredOnceUntilTheRegistryIsEmptied) {
    auto bundle = AssetBundle::LoadFromFile(Archive("map")).bundle;
    ASSERT_NE(bundle, nullptr);
    AssetBundleMgr::AddAssetBundle("map", bundle);
    EXPECT_THROW(AssetBundleMgr::AddAssetBundle("map", bundle), std::invalid_argument);
    EXPECT_EQ(AssetBundleMgr::Get("map"), bundle);
    // A weak pointer does not keep the asset alive, so it can show below that unloading the
    // registry released the object.
    std::weak_ptr<const engine::TextAsset> note = bundle->LoadAsset<engine::TextAsset>("note");

    AssetBundleMgr::UnloadAllAssetBundles();
    EXPECT_EQ(AssetBundleMgr::Count(), 0u);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_TRUE(note.expired()) << "the registry unloads its archives with their objects";

    // The old bundle object can still be asked for its file after unloading. Loading and
    // registering that file again shows that both the engine and the registry gave up the name.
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
    // No frames run between the call and this check, so LoadABs must report before it returns when
    // the list is empty.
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
    // Needed before the second load: a registered path is reused without reading its file, so the
    // broken b would go unnoticed.
    AssetBundleMgr::UnloadAllAssetBundles();

    test_support::WriteTextFile(b, "no longer an archive");
    // The order is c, b, a. c loads and stays registered, b fails and is deleted, and a is not
    // tried, so its file stays.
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
    // The same bundle object comes back, not a second load of the file.
    EXPECT_EQ(mapAgain->at(a), map->at(a));

    // Another file holding an archive of the same name cannot load while "a" is loaded.
    const std::string copy = (dataDir.path() / "copy-of-a.ab").string();
    std::filesystem::copy_file(a, copy);
    auto [copyOk, copyMap] = LoadAll({copy});
    EXPECT_FALSE(copyOk);
    // The load fails because the name is taken, not because the file is broken, so the file must
    // stay. Only the failure with unreadable content above deletes its file.
    EXPECT_TRUE(std::filesystem::exists(copy));
}

}  // namespace
