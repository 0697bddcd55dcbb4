// The catalogue cache: which copy of a level type's catalogue is read (cached, downloaded,
// packaged), under which type it is filed, and what a download leaves behind.

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Addressables.h"
#include "engine/web/WebRequest.h"
#include "framework/assets/CDNConfig.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/assets/NetworkTools.h"
#include "framework/config/GameConfig.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "sdk/cloud/CrashReporter.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/ContentFiles.h"
#include "support/ContentStoreServer.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"

namespace ph {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

// A catalogue text of one level whose picture tells where the copy came from.
std::string CatalogueText(std::optional<int> levelsType, const std::string& mapId) {
    json j = json::object();
    if (levelsType) j["levelsType"] = *levelsType;
    j["url_base"] = "http://store/" + mapId;
    // The middle braces make one level object out of the two key-value pairs. Without them the
    // array would hold two small arrays instead of a level.
    j["level_datas"] = json::array({{{"map_id", mapId}, {"thumbnail", mapId}}});
    return j.dump();
}

bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

// GameGlobalData is one object for the whole process, so it is reset both before and after each
// test: no test starts with a catalogue filed by another, or leaves one behind.
class GameGlobalDataTest : public test_support::EngineTest {
protected:
    GameGlobalDataTest() { GameGlobalData::Instance().ResetForTests(); }
    ~GameGlobalDataTest() override { GameGlobalData::Instance().ResetForTests(); }

    GameGlobalData& global() { return GameGlobalData::Instance(); }

    // Ships the packaged catalogues given (type → text); an empty list ships none.
    void Ship(const std::vector<std::pair<ELevelType, std::string>>& packaged) {
        // The asset manager keeps what it loaded; a new content catalogue starts from nothing.
        GameAssetMgr::Instance()->UnloadAllAddressableAssets();
        const auto content = dataDir.path() / "content";
        // Starts as an array so that an empty list is written as "entries": [] and not as null.
        json entries = json::array();
        for (const auto& [type, text] : packaged) {
            // The type's name gives both the file and the address: Match becomes
            // levels/Match.json, found at LevelConfigs/Match.
            const std::string file = "levels/" + ToString(type) + ".json";
            test_support::WriteTextFile(content / file, text);
            entries.push_back(
                {{"address", "LevelConfigs/" + ToString(type)}, {"type", "TextAsset"}, {"file", file}});
        }
        test_support::WriteTextFile(content / "catalog.json", json{{"entries", entries}}.dump());
        // ASSERT needs a function returning void and leaves just this one, so a test goes on after
        // a failure here. The catalogue is loaded last, when the files it names are in place.
        ASSERT_TRUE(engine::Addressables::LoadContentCatalog(content / "catalog.json"));
    }
    // Puts a downloaded catalogue file of the type in place.
    void Download(ELevelType type, const std::string& text) {
        // Writes straight to the path the cache reads, without any network; the download tests use
        // it to set up the previous catalogue.
        test_support::WriteTextFile(TypesLevelConfigBase::GetPath(type), text);
    }
    // Runs the preload of the type to its end; the task, so its failure can be looked at.
    engine::Task<std::shared_ptr<OneTypesLevelConfig>> Preload(ELevelType type) {
        auto task = global().PreLoadLevelTypeConfig<OneTypesLevelConfig>(type);
        // EXPECT rather than ASSERT, because this function returns a value.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task;
    }
    std::string FirstMap(const std::shared_ptr<OneTypesLevelConfig>& catalogue) const {
        // A null catalogue and one without levels both give "(none)", so the tables below can
        // compare one string in every case.
        return catalogue && catalogue->LevelCount() > 0 ? catalogue->level_datas[0].map_id : "(none)";
    }
};

// --- Reading and filing ---

TEST_F(GameGlobalDataTest, GetLevelConfigNeverReadsThePackagedCopy) {
    Ship({{ELevelType::Find_It, CatalogueText(0, "packaged")}});
    EXPECT_EQ(global().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It), nullptr);
    // The lookup that found nothing must not leave an empty entry behind for the type either.
    EXPECT_TRUE(global().LoadAllTypesLevelConfigsDict().empty());

    auto preloaded = Preload(ELevelType::Find_It).Result();
    ASSERT_NE(preloaded, nullptr);
    // Compares pointers: the second read has to hand out the very object the preload filed, not an
    // equal copy.
    EXPECT_EQ(global().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It), preloaded) << "then cached";
}

TEST_F(GameGlobalDataTest, GetLevelConfigFilesTheDownloadedCopyUnderTheTypeAskedFor) {
    struct Case {
        std::string label;
        std::string text;
        std::string expectedMap;  // "(none)": not used
    };
    // A file that states another type is refused, while one that states none is taken as the type
    // asked for. The empty text still creates a file, so it is logged like the malformed one.
    const std::vector<Case> cases = {
        {"a match catalogue", CatalogueText(1, "downloaded"), "downloaded"},
        {"no levelsType", CatalogueText(std::nullopt, "downloaded"), "downloaded"},
        {"a find-it catalogue", CatalogueText(0, "findit"), "(none)"},
        {"malformed", "{\"levelsType\": 1, broken", "(none)"},
        {"empty", "", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, the catalogue cached by an earlier case would answer and the new file
        // would not be read.
        global().ResetForTests();
        Download(ELevelType::Match, c.text);
        // Drops the lines of the case before, so that the search for Match.json below cannot find
        // an old one.
        console.Clear();
        if (c.expectedMap == "(none)") console.ExpectErrors(1);  // the line checked below
        auto match = global().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Match);
        EXPECT_EQ(FirstMap(match), c.expectedMap);
        if (match) {
            // Holds for the file without levelsType as well: the type asked for is filled in.
            EXPECT_EQ(match->levelsType, ELevelType::Match);
            EXPECT_EQ(global().LoadAllTypesLevelConfigsDict().at(ELevelType::Match), match);
        } else {
            EXPECT_TRUE(HasLine(console.Errors(), "Match.json")) << "logged, naming the file";
        }
        EXPECT_EQ(global().LoadAllTypesLevelConfigsDict().count(ELevelType::Find_It), 0u)
            << "another type's entry is never touched";
    }
}

// The order tried is the downloaded copy, then the packaged one, then null. A bad download costs
// one log line and does not stop the packaged copy from being used.
TEST_F(GameGlobalDataTest, PreloadTable) {
    struct Case {
        std::string label;
        // No value means that no file exists, which differs from an empty string, a file with
        // nothing in it.
        std::optional<std::string> downloaded;
        std::optional<std::string> packaged;
        std::string expectedMap;  // "(none)": null
    };
    const std::string packaged = CatalogueText(1, "packaged");
    // "null" and "[1, 2]" are valid JSON but hold no catalogue object, so parsing alone is not
    // enough for a download to be used.
    const std::vector<Case> cases = {
        {"a downloaded copy is used", CatalogueText(1, "downloaded"), packaged, "downloaded"},
        {"without levelsType it is of the type asked", CatalogueText(std::nullopt, "downloaded"), packaged,
         "downloaded"},
        {"malformed download", "{\"levelsType\": 1, broken", packaged, "packaged"},
        {"empty download", "", packaged, "packaged"},
        {"null download", "null", packaged, "packaged"},
        {"a download of another type", CatalogueText(0, "findit"), packaged, "packaged"},
        {"no download", std::nullopt, packaged, "packaged"},
        {"neither", std::nullopt, std::nullopt, "(none)"},
        {"a bad download and no packaged copy", "[1, 2]", std::nullopt, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        global().ResetForTests();
        // Resetting the cache leaves the disk alone; a case without a download would otherwise
        // read the file of an earlier one.
        fs::remove_all(GameDefine::GameConfigDir());
        if (c.downloaded) Download(ELevelType::Match, *c.downloaded);
        if (c.packaged) {
            Ship({{ELevelType::Match, *c.packaged}});
        } else {
            // An empty content catalogue still has to be loaded, or the packaged copy of the
            // previous case would be found.
            Ship({});
        }
        console.Clear();
        // Applies when a download exists but is refused; a missing file is an ordinary state and
        // adds no such line.
        if (c.downloaded && c.expectedMap != "downloaded") console.ExpectError("; the file is not used");
        if (c.expectedMap == "(none)") {
            console.ExpectError("No asset at the address LevelConfigs/Match");
            console.ExpectError("Addressable from LevelConfigs/Match Load TextAsset Asset Fail");
            console.ExpectError("配置不存在");
        }

        auto task = Preload(ELevelType::Match);
        // Finding no catalogue at all is not a failure of the task: it completes with null and the
        // log tells why.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        auto loaded = task.Result();
        EXPECT_EQ(FirstMap(loaded), c.expectedMap);
        if (loaded) {
            EXPECT_EQ(loaded->levelsType, ELevelType::Match);
            EXPECT_EQ(global().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Match), loaded) << "cached";
        } else {
            EXPECT_TRUE(HasLine(console.Errors(), "配置不存在"));
            EXPECT_TRUE(global().LoadAllTypesLevelConfigsDict().empty());
        }
        // A refused download stays on disk; the preload does not delete it.
        if (c.downloaded) EXPECT_TRUE(fs::exists(TypesLevelConfigBase::GetPath(ELevelType::Match)));
    }
}

TEST_F(GameGlobalDataTest, APreloadOfACachedTypeGivesTheCachedCatalogue) {
    // Filed by hand and different from the file on disk, so the pointer check shows that the
    // cached object wins and the file is not read in its place.
    auto filed = std::make_shared<OneTypesLevelConfig>();
    filed->levelsType = ELevelType::Match;
    global().LoadAllTypesLevelConfigsDict()[ELevelType::Match] = filed;
    Download(ELevelType::Match, CatalogueText(1, "downloaded"));
    EXPECT_EQ(Preload(ELevelType::Match).Result(), filed);
}

TEST_F(GameGlobalDataTest, AnUnsafeEntryOfThePackagedCatalogueKeepsItsPlace) {
    // The second map_id climbs out of the folder its files belong in. Levels are addressed by
    // their place in the list, so the entry is kept and marked: dropping it would move castle from
    // index 2 to 1.
    Ship({{ELevelType::Find_It, R"({"levelsType": 0, "level_datas": [
        {"map_id": "ocean", "thumbnail": "ocean"},
        {"map_id": "../../outside", "thumbnail": "garden"},
        {"map_id": "castle", "thumbnail": "castle"}]})"}});
    console.ExpectErrors(1);  // the line checked below
    auto task = Preload(ELevelType::Find_It);
    ASSERT_TRUE(task.IsCompletedSuccessfully());

    auto filed = global().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
    ASSERT_NE(filed, nullptr);
    ASSERT_EQ(filed->LevelCount(), 3);
    EXPECT_FALSE(filed->GetLevelData(1)->IsUsable());
    EXPECT_EQ(filed->GetLevelIndex("castle"), 2) << "the third level is still the third";
    bool logged = false;
    for (const auto& e : console.Errors()) {
        // The log counts levels from one, so index 1 is reported as level 2.
        logged |= e.find("LevelConfigs/Find_It: level 2 is unusable") != std::string::npos;
        // The refused map_id itself must not be repeated in the log.
        EXPECT_EQ(e.find("outside"), std::string::npos) << e;
    }
    EXPECT_TRUE(logged);
}

// A bad packaged copy has nothing behind it to fall back on, so the task faults, unlike a bad
// download, which gives way to the packaged copy.
TEST_F(GameGlobalDataTest, APackagedCatalogueThatIsNotOneOfItsTypeFailsNamingIt) {
    for (const std::string& text : {std::string("{ \"levelsType\": 0, broken"), std::string("null"),
                                    std::string("[1, 2]"), std::string(), CatalogueText(1, "match")}) {
        SCOPED_TRACE(text);
        global().ResetForTests();
        Ship({{ELevelType::Find_It, text}});
        auto task = Preload(ELevelType::Find_It);
        ASSERT_TRUE(task.IsFaulted());
        try {
            // The exception is thrown again to get at its type; the file it names is the asset
            // address, not a path on disk.
            std::rethrow_exception(task.Exception());
        } catch (const ContentFileError& e) {
            EXPECT_EQ(e.file(), "LevelConfigs/Find_It");
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a ContentFileError: " << e.what();
        }
        // The failed preload must not have filed anything under the type.
        EXPECT_EQ(global().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It), nullptr);
    }
}

TEST_F(GameGlobalDataTest, TypesWithoutACatalogueClassPreloadToNullLoggedOnce) {
    Ship({});
    for (ELevelType type : {ELevelType::Challenge, ELevelType::Events}) {
        SCOPED_TRACE(ToString(type));
        console.Clear();
        for (int i = 0; i < 2; ++i) {
            auto task = global().PreLoadLevelTypeConfig(type);
            // No frame has run since the call, so the task is complete as soon as it is returned.
            ASSERT_TRUE(task.IsCompletedSuccessfully());
            EXPECT_EQ(task.Result(), nullptr);
        }
        int lines = 0;
        // Searches lines of every level, not just errors, as the point is how often the message
        // appears.
        for (const auto& l : console.Lines())
            lines += l.text.find(ToString(type) + " catalogue class") != std::string::npos;
        // Two preloads of the type, one line: the second call stays silent.
        EXPECT_EQ(lines, 1);
    }
}

// --- Downloads ---

class GameGlobalDataDownloadTest : public GameGlobalDataTest {
protected:
    // The default timeouts belong to the whole process, so they are saved before the body changes
    // them and put back in the destructor.
    GameGlobalDataDownloadTest() : savedTimeouts_(engine::WebRequest::DefaultTimeouts()) {
        FirebaseUtil::ResetForTests();
        FirebaseUtil::SetHasFirebaseInit(true);
        sdk::cloud::CrashReporter::Instance().Clear();
        GameConfig::Clear();
        NetworkTools::ResetForTests();
        engine::WebRequest::SetDefaultTimeouts({2000ms, 1000ms, 0ms});
        auto config = std::make_shared<CDNConfig>();
        // Main, fallback and replace all name the one store, so a file missing there is missing
        // everywhere and the request ends in a 404.
        config->main = store.base();
        config->fallback = store.base();
        config->replace = {store.base()};
        GameConfig::RegisterConfig(config);
    }
    ~GameGlobalDataDownloadTest() override {
        // Runs before the members are destroyed, so the network tools are reset while the store
        // still exists.
        NetworkTools::ResetForTests();
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
        engine::WebRequest::SetDefaultTimeouts(savedTimeouts_);
    }

    std::string live() const { return TypesLevelConfigBase::GetPath(ELevelType::Find_It); }
    bool Wait(const std::function<bool()>& done) { return test_support::RunFramesUntil(player, done, 5s); }

    test_support::ContentStoreServer store;

private:
    engine::WebTimeouts savedTimeouts_;
};

// A new catalogue goes through a staging file and takes the live place after it has parsed as the
// right type. Until then the old file stays, so a broken download leaves the player with the last
// good catalogue.
TEST_F(GameGlobalDataDownloadTest, DownLoadConfigReplacesTheCatalogueOnlyWithOneThatParses) {
    struct Case {
        std::string label;
        std::string path;                 // on the store
        std::optional<std::string> body;  // served there; none: 404
        bool replaced;
    };
    const std::string good = CatalogueText(0, "downloaded");
    const std::vector<Case> cases = {
        {"a catalogue", "level_config/find_it.json", good, true},
        {"a body that does not parse", "level_config/broken.json", "{\"levelsType\": 0, \"level_datas\": [",
         false},
        {"an empty body", "level_config/empty.json", "", false},
        {"a catalogue of another type", "level_config/match.json", CatalogueText(1, "match"), false},
        {"a missing file", "level_config/missing.json", std::nullopt, false},
    };
    const std::string old = CatalogueText(0, "old");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.body) store.AddFile(c.path, *c.body);
        // Put back for each case, because the first one replaces it.
        Download(ELevelType::Find_It, old);
        sdk::cloud::CrashReporter::Instance().Clear();
        console.Clear();
        // A body that arrives but cannot be used is logged; a 404 goes to the failure callback
        // instead, so no error line is announced for it.
        if (c.body && !c.replaced) console.ExpectErrors(1);  // the line checked below
        bool failed = false;
        std::string failure;
        std::shared_ptr<OneTypesLevelConfig> received;
        int successes = 0;
        // Both callbacks write to locals of this pass of the loop, so the wait below has to see
        // the download end before the pass is over.
        global().DownLoadConfig<OneTypesLevelConfig>(
            c.path, ELevelType::Find_It,
            [&](std::shared_ptr<OneTypesLevelConfig> catalogue) {
                ++successes;
                received = std::move(catalogue);
            },
            [&](std::string error) {
                failed = true;
                failure = std::move(error);
            });
        // A download that does not parse ends without a callback, with its log line.
        ASSERT_TRUE(Wait([&] {
            return successes > 0 || failed ||
                   HasLine(console.Errors(), "下载到关卡配置的时候反序列化出了问题");
        }));
        // Two more frames let a second callback or a late file change show itself before the
        // checks.
        Frames(2);

        EXPECT_FALSE(fs::exists(live() + ".staging")) << "no staging file is left";
        if (c.replaced) {
            EXPECT_EQ(successes, 1);
            ASSERT_NE(received, nullptr);
            EXPECT_EQ(FirstMap(received), "downloaded");
            // The live file is the served text byte for byte, not the catalogue written out again.
            EXPECT_EQ(test_support::ReadTextFile(live()), *c.body);
        } else {
            EXPECT_EQ(successes, 0) << "no callback";
            EXPECT_EQ(test_support::ReadTextFile(live()), old) << "the last good catalogue is intact";
        }
        if (!c.body) {
            EXPECT_TRUE(failed);
            EXPECT_NE(failure.find("404"), std::string::npos) << failure;
        } else {
            // With an unusable body neither callback runs, so a caller waiting on them alone would
            // not learn that the download has ended.
            EXPECT_FALSE(failed);
        }
        if (c.body && !c.replaced) {
            EXPECT_TRUE(HasLine(console.Errors(), "下载到关卡配置的时候反序列化出了问题"));
            // The same failure also goes to the crash reporter, under a slightly different
            // message.
            EXPECT_TRUE(HasLine(sdk::cloud::CrashReporter::Instance().logLines(),
                                "下载完成关卡配置的时候反序列化出了问题"));
        }
        EXPECT_TRUE(global().LoadAllTypesLevelConfigsDict().empty()) << "the cache is the caller's business";
    }
}

TEST_F(GameGlobalDataDownloadTest, AHotUpdateDownloadsFindItAndMatchOnly) {
    store.AddFile("level_config/match.json", CatalogueText(1, "hot"));
    std::shared_ptr<TypesLevelConfigBase> received;
    global().HotUpdateMapLevelConfig(
        ELevelType::Match, "level_config/match.json",
        [&](std::shared_ptr<TypesLevelConfigBase> c) { received = std::move(c); });
    ASSERT_TRUE(Wait([&] { return received != nullptr; }));
    // The hot update hands over the base type; the cast checks that a match catalogue of the
    // concrete class is behind it.
    auto match = std::dynamic_pointer_cast<OneTypesLevelConfig>(received);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(FirstMap(match), "hot");
    EXPECT_EQ(test_support::ReadTextFile(TypesLevelConfigBase::GetPath(ELevelType::Match)),
              CatalogueText(1, "hot"));

    // Taken after the first download, so any request for the challenge file would raise the count.
    const int hits = store.TotalHits();
    bool called = false;
    global().HotUpdateMapLevelConfig(ELevelType::Challenge, "level_config/challenge.json",
                                     [&](std::shared_ptr<TypesLevelConfigBase>) { called = true; });
    // Ten frames give a request time to reach the store, if one had been made.
    Frames(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(store.TotalHits(), hits) << "nothing is asked of the store";
}

}  // namespace
}  // namespace ph
