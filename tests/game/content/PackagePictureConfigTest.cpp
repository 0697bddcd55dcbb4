// The table of packaged pictures as the game reaches it: the shipped config object in the asset
// manager's cache, loaded by the start-up cache or on request.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/content/ContentCatalog.h"
#include "engine/core/Application.h"
#include "framework/assets/GameAssetMgr.h"
#include "game/content/PackagePictureConfig.h"
#include "game/state/GameGlobalData.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

class PackagePictureConfigTest : public test_support::EngineTest {
protected:
    PackagePictureConfigTest() { GameGlobalData::Instance().ResetForTests(); }
    ~PackagePictureConfigTest() override { GameGlobalData::Instance().ResetForTests(); }
};

TEST_F(PackagePictureConfigTest, TheShippedTableIsAStartUpConfigObjectThatListsOcean) {
    const auto catalog = engine::ContentCatalog::Load(engine::Application::ContentRoot() / "catalog.json");
    const engine::CatalogEntry* entry = catalog.Find(PackagePictureConfig::address);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->location.type, engine::AssetType::DataObject);
    const auto& labels = entry->location.labels;
    EXPECT_NE(std::find(labels.begin(), labels.end(), "gameconfigs"), labels.end());

    EXPECT_EQ(PackagePictureConfig::Instance(), nullptr);  // no asset manager yet
    GameAssetMgr* assets = GameAssetMgr::Instance();
    assets->InitCache();
    EXPECT_EQ(PackagePictureConfig::Instance(), nullptr);  // the cache is still loading
    ASSERT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }));

    const PackagePictureConfig::Ptr config = PackagePictureConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, GameAssetMgr::GetAddressAsset<PackagePictureConfig>(PackagePictureConfig::address));
    EXPECT_EQ(config->PictureIDs, std::vector<std::string>{"ocean"});
    EXPECT_TRUE(config->IsPackagePicture("ocean"));
    EXPECT_FALSE(config->IsPackagePicture("garden"));

    // Cached: handed over before GetInstance returns.
    PackagePictureConfig::Ptr handed;
    PackagePictureConfig::GetInstance([&](PackagePictureConfig::Ptr c) { handed = std::move(c); });
    EXPECT_EQ(handed, config);
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(PackagePictureConfigTest, GetInstanceLoadsTheTableWhenTheCacheDoesNotHoldIt) {
    int calls = 0;
    PackagePictureConfig::Ptr handed;
    PackagePictureConfig::GetInstance([&](PackagePictureConfig::Ptr c) {
        ++calls;
        handed = std::move(c);
    });
    EXPECT_EQ(calls, 0);  // loading
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    Frames(3);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(handed, nullptr);
    EXPECT_TRUE(handed->IsPackagePicture("ocean"));
    EXPECT_EQ(PackagePictureConfig::Instance(), handed);  // kept in the cache for later lookups
    EXPECT_FALSE(GameAssetMgr::IsCacheFinish());          // without the start-up cache
}

}  // namespace
}  // namespace ph
