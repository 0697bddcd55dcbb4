// The start-up preload of the packaged catalogues reads them with the catalogue reader: an entry
// with an unsafe name stays in its place, unusable, and a text that is not a catalogue fails the
// preload with an error naming the catalogue.

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Addressables.h"
#include "framework/assets/GameAssetMgr.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LevelConfigPreload.h"
#include "support/ContentFiles.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

using nlohmann::json;

class LevelConfigPreloadTest : public test_support::EngineTest {
protected:
    LevelConfigPreloadTest() { GameGlobalData::Instance().ResetForTests(); }
    ~LevelConfigPreloadTest() override { GameGlobalData::Instance().ResetForTests(); }

    // Ships `text` as the packaged find-it catalogue "LevelConfigs/Find_It".
    void ShipFindIt(const std::string& text) {
        const auto content = dataDir.path() / "content";
        test_support::WriteTextFile(content / "levels/Find_It.json", text);
        const json entries = json::array(
            {{{"address", "LevelConfigs/Find_It"}, {"type", "TextAsset"}, {"file", "levels/Find_It.json"}}});
        test_support::WriteTextFile(content / "catalog.json", json{{"entries", entries}}.dump());
        ASSERT_TRUE(engine::Addressables::LoadContentCatalog(content / "catalog.json"));
    }
    // Runs the find-it preload to its end; the task, so its failure can be looked at.
    engine::Task<void> Preload() {
        engine::Task<void> task = PreloadPackagedLevelConfig(ELevelType::Find_It);
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task;
    }
};

TEST_F(LevelConfigPreloadTest, AnUnsafeEntryOfThePackagedCatalogueKeepsItsPlace) {
    ShipFindIt(R"({"levelsType": 0, "level_datas": [
        {"map_id": "ocean", "thumbnail": "ocean"},
        {"map_id": "../../outside", "thumbnail": "garden"},
        {"map_id": "castle", "thumbnail": "castle"}]})");
    console.ExpectError("LevelConfigs/Find_It: level 2 is unusable");
    engine::Task<void> task = Preload();
    ASSERT_TRUE(task.IsCompletedSuccessfully());

    auto filed = GameGlobalData::Instance().GetLevelConfig(ELevelType::Find_It);
    ASSERT_NE(filed, nullptr);
    ASSERT_EQ(filed->LevelCount(), 3);
    EXPECT_FALSE(filed->GetLevelData(1)->IsUsable());
    EXPECT_EQ(filed->GetLevelIndex("castle"), 2) << "the third level is still the third";
    bool logged = false;
    for (const auto& e : console.Errors()) {
        logged |= e.find("LevelConfigs/Find_It: level 2 is unusable") != std::string::npos;
        EXPECT_EQ(e.find("outside"), std::string::npos) << e;
    }
    EXPECT_TRUE(logged);
}

TEST_F(LevelConfigPreloadTest, APackagedCatalogueThatDoesNotParseFailsNamingIt) {
    for (const char* text : {"{ \"levelsType\": 0, broken", "null", "[1, 2]", ""}) {
        SCOPED_TRACE(text);
        GameGlobalData::Instance().ResetForTests();
        ShipFindIt(text);
        engine::Task<void> task = Preload();
        ASSERT_TRUE(task.IsFaulted());
        try {
            std::rethrow_exception(task.Exception());
        } catch (const ContentFileError& e) {
            EXPECT_EQ(e.file(), "LevelConfigs/Find_It");
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a ContentFileError: " << e.what();
        }
        EXPECT_EQ(GameGlobalData::Instance().GetLevelConfig(ELevelType::Find_It), nullptr);
    }
}

}  // namespace
}  // namespace ph
