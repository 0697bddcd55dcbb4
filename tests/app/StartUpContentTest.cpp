// A first launch in this process, with no content store anywhere: the app's wiring, the start-up
// asset cache the game root starts (GameAssetMgr::InitCache), and the packaged picture "ocean" the
// first launch opens, fetched through the picture registry as the splash screen does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Wiring.h"
#include "engine/content/AssetBundle.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Application.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/assets/NetworkTools.h"
#include "game/content/MapAssetMgr.h"
#include "game/content/PackagePictureConfig.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"
#include "sdk/cloud/CrashReporter.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using namespace ph;

class StartUpContentTest : public test_support::EngineTest {
protected:
    StartUpContentTest() : savedContentRoot_(engine::Application::ContentRoot()) {
        // The app's own content, whatever an earlier test of this program chose.
        engine::Application::SetContentRoot(fs::path(PH_SOURCE_DIR) / "content");
        GameGlobalData::Instance().ResetForTests();
        NetworkTools::ResetForTests();
        // With the cloud backend up, every download attempt writes "Start request url" to the
        // crash reporter's log: a first launch must write none.
        FirebaseUtil::ResetForTests();
        FirebaseUtil::SetHasFirebaseInit(true);
        sdk::cloud::CrashReporter::Instance().Clear();
    }
    ~StartUpContentTest() override {
        NetworkTools::ResetForTests();
        FirebaseUtil::ResetForTests();
        GameGlobalData::Instance().ResetForTests();
        engine::Application::SetContentRoot(savedContentRoot_);
    }

    // Every file under the data folder whose name ends with `suffix`.
    std::vector<fs::path> DataFiles(const std::string& suffix) const {
        std::vector<fs::path> found;
        for (const auto& f : fs::recursive_directory_iterator(engine::Application::persistentDataPath())) {
            const std::string name = f.path().filename().string();
            if (name.size() >= suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                found.push_back(f.path());
        }
        return found;
    }

private:
    fs::path savedContentRoot_;
};

TEST_F(StartUpContentTest, AFirstLaunchUsesThePackagedOceanWithoutAServer) {
    ASSERT_TRUE(fs::is_empty(engine::Application::persistentDataPath()));
    app::Wire(runtime, player);
    // The game scene's level components can be read from object trees.
    for (const char* type : {"LevelManager", "GameTouchManager", "EffecrManager", "InteractionItem"}) {
        EXPECT_NE(engine::ComponentRegistry::Instance().Find(type), nullptr) << type;
    }
    GameAssetMgr::Instance()->InitCache();
    ASSERT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }));
    const auto config = PackagePictureConfig::Instance();
    ASSERT_NE(config, nullptr) << "the start-up cache holds the packaged table";
    EXPECT_TRUE(config->IsPackagePicture("ocean"));

    // What the first launch opens: the first find-it picture's files.
    const auto findIt = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
    ASSERT_NE(findIt, nullptr);
    const auto ocean = MapAssetMgr::Instance()->GetOrCreateMapAsset(findIt, findIt->GetLevelData("ocean"));
    ASSERT_NE(ocean, nullptr);
    EXPECT_TRUE(ocean->IsPackageAsset());
    EXPECT_TRUE(ocean->ABIsPackageAsset());
    EXPECT_TRUE(ocean->IsAllAssetAndThumbnailSave2Local());

    // The archives open from the shipped-files folder.
    const fs::path shipped = engine::Application::streamingAssetsPath();
    for (const std::string& path : {ocean->localPathMapAssetPath(), ocean->localPathSceneAssetPath(),
                                    ocean->localPathAdapterAssetPath()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(fs::path(path).parent_path(), shipped / "Android");
        engine::AssetBundleLoadResult archive = engine::AssetBundle::LoadFromFile(path);
        ASSERT_TRUE(archive) << archive.message;
        archive.bundle->Unload(true);
    }
    // The positions are a text asset of the app's content.
    auto positions =
        GameAssetMgr::Instance()->LoadAssetAsync<engine::TextAsset>(ocean->localPathTreasurePosAssetPath());
    ASSERT_TRUE(RunUntil([&] { return positions.IsCompleted(); }));
    ASSERT_NE(positions.Result(), nullptr);
    EXPECT_FALSE(positions.Result()->data.empty());

    // Fetching the picture has nothing to do; its thumbnail arrives from the package.
    int fetched = 0;
    MapAssetMgr::Instance()->CacheMapAsset(
        ocean, true, LevelIndependentAssets::Action::Make(&fetched, [&] { ++fetched; }));
    EXPECT_EQ(fetched, 1);
    std::shared_ptr<engine::Texture> thumbnail;
    std::string thumbnailOf;
    ocean->TryGetThumbnailAsset([&](std::shared_ptr<engine::Texture> t, const std::string& id) {
        thumbnail = std::move(t);
        thumbnailOf = id;
    });
    ASSERT_TRUE(RunUntil([&] { return thumbnail != nullptr; }));
    EXPECT_EQ(thumbnailOf, "ocean");
    EXPECT_EQ(thumbnail->width(), 450);
    EXPECT_EQ(thumbnail->height(), 550);
    EXPECT_EQ(GameAssetMgr::GetAddressAsset<engine::Texture>("Thumbnail/ocean"), thumbnail);
    EXPECT_EQ(ocean->localPathThumbnailAssetPath(), "Thumbnail/ocean");

    // Nothing was ever queued or requested, and nothing is being written.
    Frames(30);
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
    EXPECT_EQ(NetworkTools::DownloaderCount(), 0);
    EXPECT_TRUE(DataFiles(".download").empty());
    for (const std::string& line : sdk::cloud::CrashReporter::Instance().logLines()) {
        EXPECT_EQ(line.find("Start request url"), std::string::npos) << line;
    }
    EXPECT_TRUE(console.Errors().empty());
}

}  // namespace
