#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Addressables.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/DataObject.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Application.h"
#include "framework/assets/GameAssetMgr.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"
#include "support/ContentFiles.h"
#include "support/EngineTest.h"

namespace {

using engine::AssetBundle;
using nlohmann::json;
using ph::GameAssetMgr;
using ph::PropsType;

constexpr engine::Color32 kGreen{30, 200, 60, 255};

// Counts how many of its objects were ever made.
class Counted : public engine::DataObject {
public:
    static inline std::atomic<int> made{0};
    Counted() { ++made; }
    int value = 0;
    template <typename V>
    void Fields(V& v) {
        v("value", value);
    }
};

std::string LoadFailure(const std::string& address, const std::string& type) {
    return ">  [GameAssetMgr]::Addressable from " + address + " Load " + type + " Asset Fail";
}

std::string AllErrors(const test_support::ConsoleCapture& console) {
    std::string all;
    for (const auto& e : console.Errors()) all += e + "\n";
    return all;
}

bool HasError(const test_support::ConsoleCapture& console, const std::string& line) {
    for (const auto& e : console.Errors()) {
        if (e == line) return true;
    }
    return false;
}

class GameAssetMgrTest : public test_support::EngineTest {
protected:
    GameAssetMgrTest() {
        ph::GameGlobalData::Instance().ResetForTests();
        engine::DataObject::Register<Counted>("Counted");
    }
    ~GameAssetMgrTest() override {
        for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->Unload(true);
        ph::GameGlobalData::Instance().ResetForTests();
    }

    std::filesystem::path content() const { return dataDir.path() / "content"; }
    void Write(const std::string& file, const std::string& text) const {
        test_support::WriteTextFile(content() / file, text);
    }
    // A catalogue of a text, a config and a picture, in a folder of the test's own.
    void UseOwnContent(json extra = json::array()) {
        Write("texts/hello.txt", "hello");
        Write("configs/counted.json", R"({"class": "Counted", "value": 4})");
        Write("pictures/leaf.png", test_support::PngBytes(kGreen, 8, 8, dataDir.path() / "scratch"));
        json entries = json::array({
            {{"address", "Texts/hello"}, {"type", "TextAsset"}, {"file", "texts/hello.txt"}},
            {{"address", "Texts/late"}, {"type", "TextAsset"}, {"file", "texts/late.txt"}},
            {{"address", "GameConfigs/Counted"}, {"type", "DataObject"}, {"file", "configs/counted.json"}},
            {{"address", "Pictures/leaf"}, {"type", "Texture"}, {"file", "pictures/leaf.png"}},
        });
        for (auto& e : extra) entries.push_back(e);
        Write("catalog.json", json{{"entries", entries}}.dump());
        ASSERT_TRUE(engine::Addressables::LoadContentCatalog(content() / "catalog.json"));
    }
    // An archive of one text.
    std::filesystem::path WriteArchive(const std::string& file, const std::string& name) const {
        const json manifest = {{"name", name},
                               {"assets", {{{"name", "note"}, {"type", "TextAsset"}, {"path", "note.txt"}}}}};
        const auto path = dataDir.path() / "archives" / file;
        test_support::WriteZip(path, {{"manifest.json", manifest.dump()}, {"note.txt", "a note"}});
        return path;
    }

    template <typename T>
    engine::AssetPtr<T> LoadAndWait(const std::string& address) {
        auto task = GameAssetMgr::Instance()->LoadAssetAsync<T>(address);
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
};

// --- The start-up cache ---

TEST_F(GameAssetMgrTest, TheStartUpCacheFillsTheTableFromTheShippedContent) {
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_FALSE(GameAssetMgr::IsCacheFinish());
    const std::string config = "GameConfigs/PackagePictureConfig";
    EXPECT_EQ(GameAssetMgr::GetAddressAsset<engine::DataObject>(config), nullptr);

    mgr->InitCache();
    EXPECT_FALSE(GameAssetMgr::IsCacheFinish());
    EXPECT_EQ(GameAssetMgr::GetAddressAsset<engine::DataObject>(config), nullptr);
    ASSERT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }));

    auto packaged = GameAssetMgr::GetAddressAsset<engine::DataObject>(config);
    ASSERT_NE(packaged, nullptr);
    EXPECT_EQ(packaged->className, "PackagePictureConfig");
    EXPECT_EQ(packaged->data["PictureIDs"].dump(), R"(["ocean"])");
    for (ph::ELevelType type : {ph::ELevelType::Find_It, ph::ELevelType::Match}) {
        auto catalogue = ph::GameGlobalData::Instance().GetLevelConfig<ph::OneTypesLevelConfig>(type);
        ASSERT_NE(catalogue, nullptr) << ph::ToString(type);
        EXPECT_EQ(catalogue->LevelsType(), type);
    }
    const std::vector<std::pair<PropsType, std::string>> props = {
        {PropsType::Coin, "coin"}, {PropsType::Magnifier, "hint"}, {PropsType::Hourglasses, "hourglass"}};
    for (const auto& [type, name] : props) {
        engine::SpritePtr sprite;
        GameAssetMgr::GetPropsSprite(type, [&](engine::SpritePtr s) { sprite = std::move(s); });
        ASSERT_NE(sprite, nullptr) << name << ": after the cache the callback runs at once";
        EXPECT_EQ(sprite->name, name);
        EXPECT_GT(sprite->rect.width, 0);
    }
    EXPECT_TRUE(console.Errors().empty()) << AllErrors(console);

    mgr->InitCache();  // a second start does nothing
    EXPECT_TRUE(GameAssetMgr::IsCacheFinish());
}

TEST_F(GameAssetMgrTest, GetPropsSpriteRefusesValuesThatAreNoProp) {
    for (int value : {0, -1, 89999, 90003}) {
        bool called = false;
        try {
            GameAssetMgr::GetPropsSprite(static_cast<PropsType>(value),
                                         [&](engine::SpritePtr) { called = true; });
            ADD_FAILURE() << value << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "propsType:" + std::to_string(value));
        }
        EXPECT_FALSE(called);
    }
}

TEST_F(GameAssetMgrTest, TheCacheFinishesEvenWhenALevelCatalogueFails) {
    struct Case {
        std::string label;
        json matchEntry;  // null: no entry
        std::string matchText;
        std::string expectedError;
    };
    const std::vector<Case> cases = {
        {"no packaged catalogue", nullptr, "", "配置不存在"},
        {"a file that is gone",
         {{"address", "LevelConfigs/Match"}, {"type", "TextAsset"}, {"file", "levels/gone.json"}},
         "",
         "配置不存在"},
        {"malformed text",
         {{"address", "LevelConfigs/Match"}, {"type", "TextAsset"}, {"file", "levels/Match.json"}},
         "{ \"levelsType\": 1, broken",
         "> [GameAssetMgr]::InitCache Match failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ph::GameGlobalData::Instance().ResetForTests();
        Write("levels/Find_It.json", R"({"levelsType": 0, "level_datas": [{"map_id": "ocean"}]})");
        if (!c.matchText.empty()) Write("levels/Match.json", c.matchText);
        json extra = json::array(
            {{{"address", "LevelConfigs/Find_It"}, {"type", "TextAsset"}, {"file", "levels/Find_It.json"}}});
        if (!c.matchEntry.is_null()) extra.push_back(c.matchEntry);
        UseOwnContent(extra);
        console.Clear();
        console.ExpectError(c.expectedError);
        if (c.matchText.empty()) {
            // The catalogue's load fails first, in the engine and in the manager.
            console.ExpectError("LevelConfigs/Match");
            console.ExpectError(LoadFailure("LevelConfigs/Match", "TextAsset"));
        } else {
            console.ExpectError("> LevelConfigs/Match: [json.exception.parse_error");
        }

        GameAssetMgr::Instance()->InitCache();
        ASSERT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }));
        auto findIt =
            ph::GameGlobalData::Instance().GetLevelConfig<ph::OneTypesLevelConfig>(ph::ELevelType::Find_It);
        ASSERT_NE(findIt, nullptr);
        EXPECT_EQ(findIt->GetLevelIndex("ocean"), 0);
        EXPECT_EQ(
            ph::GameGlobalData::Instance().GetLevelConfig<ph::OneTypesLevelConfig>(ph::ELevelType::Match),
            nullptr);
        EXPECT_TRUE(HasError(console, c.expectedError)) << AllErrors(console);

        GameAssetMgr::DestroyInstance();
        Frames(1);
        EXPECT_FALSE(GameAssetMgr::IsCacheFinish()) << "a new manager starts unfinished";
    }
}

// --- Addressable assets ---

TEST_F(GameAssetMgrTest, ALoadedAddressIsAnsweredFromTheTableBeforeTheCallReturns) {
    UseOwnContent();
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    engine::AssetPtr<engine::TextAsset> first;
    mgr->LoadAssetAsync<engine::TextAsset>("Texts/hello",
                                           [&](engine::AssetPtr<engine::TextAsset> t) { first = t; });
    EXPECT_EQ(first, nullptr);
    ASSERT_TRUE(RunUntil([&] { return first != nullptr; }));
    EXPECT_TRUE(mgr->HasAddressAsset("Texts/hello"));

    engine::AssetPtr<engine::TextAsset> second;
    mgr->LoadAssetAsync<engine::TextAsset>("Texts/hello",
                                           [&](engine::AssetPtr<engine::TextAsset> t) { second = t; });
    EXPECT_EQ(second, first);
    auto awaited = mgr->LoadAssetAsync<engine::TextAsset>("Texts/hello");
    EXPECT_TRUE(awaited.IsCompleted());
    EXPECT_EQ(awaited.Result(), first);
    EXPECT_EQ(GameAssetMgr::GetAddressAsset<engine::TextAsset>("Texts/hello"), first);
}

TEST_F(GameAssetMgrTest, AFailedLoadCallsBackWithNoneKeepsNothingAndIsTriedAgain) {
    UseOwnContent();
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    int calls = 0;
    engine::AssetPtr<engine::TextAsset> got;
    auto callback = [&](engine::AssetPtr<engine::TextAsset> t) {
        ++calls;
        got = std::move(t);
    };
    for (int failedLoad = 0; failedLoad < 2; ++failedLoad) {
        console.ExpectError("Cannot load TextAsset Texts/late: cannot read");
        console.ExpectError(LoadFailure("Texts/late", "TextAsset"));
    }
    console.ExpectError("No asset at the address Nowhere/at/all");
    console.ExpectError(LoadFailure("Nowhere/at/all", "TextAsset"));
    mgr->LoadAssetAsync<engine::TextAsset>("Texts/late", callback);
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(HasError(console, LoadFailure("Texts/late", "TextAsset")));
    EXPECT_FALSE(mgr->HasAddressAsset("Texts/late"));
    EXPECT_EQ(LoadAndWait<engine::TextAsset>("Texts/late"), nullptr);

    mgr->LoadAssetAsync<engine::TextAsset>("Nowhere/at/all", callback);
    EXPECT_EQ(calls, 2) << "an address the catalogue lacks fails at once";
    EXPECT_TRUE(HasError(console, LoadFailure("Nowhere/at/all", "TextAsset")));

    Write("texts/late.txt", "here now");
    mgr->LoadAssetAsync<engine::TextAsset>("Texts/late", callback);
    ASSERT_TRUE(RunUntil([&] { return calls == 3; }));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->text(), "here now");
    EXPECT_TRUE(mgr->HasAddressAsset("Texts/late"));
}

TEST_F(GameAssetMgrTest, ConcurrentRequestsForOneAddressShareOneLoad) {
    UseOwnContent();
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    Counted::made = 0;
    std::vector<engine::AssetPtr<Counted>> got;
    mgr->LoadAssetAsync<Counted>("GameConfigs/Counted",
                                 [&](engine::AssetPtr<Counted> c) { got.push_back(c); });
    mgr->LoadAssetAsync<Counted>("GameConfigs/Counted",
                                 [&](engine::AssetPtr<Counted> c) { got.push_back(c); });
    auto awaited = mgr->LoadAssetAsync<Counted>("GameConfigs/Counted");
    auto asBase = mgr->LoadAssetAsync<engine::DataObject>("GameConfigs/Counted");
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2 && awaited.IsCompleted() && asBase.IsCompleted(); }));
    EXPECT_EQ(Counted::made, 1);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->value, 4);
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(awaited.Result(), got[0]);
    EXPECT_EQ(asBase.Result(), got[0]);
    EXPECT_EQ(GameAssetMgr::GetAddressAsset<Counted>("GameConfigs/Counted"), got[0]);
}

TEST_F(GameAssetMgrTest, AnAddressAskedForAsAnotherTypeIsAnInvalidCast) {
    UseOwnContent();
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    ASSERT_NE(LoadAndWait<engine::TextAsset>("Texts/hello"), nullptr);
    EXPECT_THROW(GameAssetMgr::GetAddressAsset<engine::Texture>("Texts/hello"), engine::InvalidAssetCast);
    EXPECT_THROW(
        mgr->LoadAssetAsync<engine::Texture>("Texts/hello", [](engine::AssetPtr<engine::Texture>) {}),
        engine::InvalidAssetCast);
    auto awaited = mgr->LoadAssetAsync<engine::Texture>("Texts/hello");
    EXPECT_TRUE(awaited.IsFaulted());
    EXPECT_EQ(GameAssetMgr::GetAddressAsset<engine::Texture>("Pictures/leaf"), nullptr) << "not loaded yet";
}

TEST_F(GameAssetMgrTest, ReleasedAddressesLeaveTheTableAndTheLoader) {
    UseOwnContent();
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    std::weak_ptr<const engine::TextAsset> text = LoadAndWait<engine::TextAsset>("Texts/hello");
    std::weak_ptr<engine::Texture> leaf = LoadAndWait<engine::Texture>("Pictures/leaf");
    ASSERT_FALSE(text.expired());
    mgr->ReleaseAsset("Texts/hello");
    EXPECT_FALSE(mgr->HasAddressAsset("Texts/hello"));
    EXPECT_TRUE(text.expired());
    mgr->ReleaseAsset("Texts/never");  // nothing
    ASSERT_FALSE(leaf.expired());
    mgr->UnloadAllAddressableAssets();
    EXPECT_TRUE(leaf.expired());
    EXPECT_FALSE(mgr->HasAddressAsset("Pictures/leaf"));
}

// --- Archives ---

TEST_F(GameAssetMgrTest, OneArchiveIsKeptPerPathWhileItIsLoaded) {
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    const std::string path = WriteArchive("notes.ab", "notes").string();
    auto bundle = mgr->LoadAssetBundle(path);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(mgr->LoadAssetBundle(path), bundle);
    bundle->Unload(false);
    auto reloaded = mgr->LoadAssetBundle(path);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, bundle) << "an entry whose archive is gone is dropped and the file loaded again";
    EXPECT_EQ(mgr->assetBundleCount(), 1u);

    const std::string junk = (dataDir.path() / "archives" / "junk.ab").string();
    test_support::WriteTextFile(junk, "junk");
    console.ExpectError(junk + " is not a readable zip file");
    console.ExpectError("> 请确认" + junk + "确实是AssetBundle资源文件");
    EXPECT_EQ(mgr->LoadAssetBundle(junk), nullptr);
    EXPECT_TRUE(HasError(console, "> 请确认" + junk + "确实是AssetBundle资源文件"));
    EXPECT_EQ(mgr->assetBundleCount(), 1u);
}

TEST_F(GameAssetMgrTest, AsyncArchiveLoadsAnswerByTaskOrByCallback) {
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    console.ExpectError("> abFilePath is null or empty");
    console.ExpectError("> abFilePath is null or empty");
    const std::string missing = (dataDir.path() / "missing.ab").string();
    console.ExpectError("No archive file at " + missing);
    console.ExpectError("> 请确认" + missing + "确实是AssetBundle资源文件");
    auto empty = mgr->LoadAssetBundleAsync("");
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.Result(), nullptr);
    EXPECT_TRUE(HasError(console, "> abFilePath is null or empty"));

    std::vector<std::string> heard;
    auto onSuccess = [&](std::shared_ptr<AssetBundle> b) { heard.push_back("success " + b->name()); };
    auto onFail = [&] { heard.push_back("fail"); };
    mgr->LoadAssetBundleAsync("", onSuccess, onFail);
    EXPECT_EQ(heard, std::vector<std::string>{"fail"}) << "an empty path fails before returning";
    mgr->LoadAssetBundleAsync((dataDir.path() / "missing.ab").string(), onSuccess, onFail);
    mgr->LoadAssetBundleAsync(WriteArchive("a.ab", "first").string(), onSuccess, onFail);
    auto second = mgr->LoadAssetBundleAsync(WriteArchive("b.ab", "second").string());
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 3 && second.IsCompleted(); }));
    std::sort(heard.begin(), heard.end());  // the two files load side by side, in either order
    EXPECT_EQ(heard, (std::vector<std::string>{"fail", "fail", "success first"}));
    ASSERT_NE(second.Result(), nullptr);
    EXPECT_EQ(second.Result()->LoadAsset<engine::TextAsset>("note")->text(), "a note");
    EXPECT_EQ(mgr->assetBundleCount(), 2u);
}

TEST_F(GameAssetMgrTest, RemovingArchivesUnloadsThem) {
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    const std::string pathA = WriteArchive("a.ab", "a").string();
    auto a = mgr->LoadAssetBundle(pathA);
    auto b = mgr->LoadAssetBundle(WriteArchive("b.ab", "b").string());
    auto outside = AssetBundle::LoadFromFile(WriteArchive("c.ab", "c")).bundle;
    ASSERT_TRUE(a && b && outside);

    mgr->RemoveAssetBundle("", true);
    mgr->RemoveAssetBundle("not/in/table.ab", true);
    EXPECT_EQ(mgr->assetBundleCount(), 2u);
    mgr->RemoveAssetBundle(pathA, true);
    EXPECT_FALSE(a->isLoaded());
    EXPECT_EQ(mgr->assetBundleCount(), 1u);
    mgr->RemoveAssetBundle(outside, true);
    EXPECT_FALSE(outside->isLoaded()) << "an archive outside the table is unloaded all the same";
    mgr->RemoveAssetBundle(std::shared_ptr<AssetBundle>(), true);

    std::weak_ptr<const engine::TextAsset> note = b->LoadAsset<engine::TextAsset>("note");
    mgr->UnloadAllABAssets();
    EXPECT_FALSE(b->isLoaded());
    EXPECT_EQ(mgr->assetBundleCount(), 0u);
    EXPECT_FALSE(note.expired()) << "objects already taken stay loaded";
    AssetBundle::UnloadUnusedAssets();
    EXPECT_TRUE(note.expired());
}

TEST_F(GameAssetMgrTest, DestroyingTheManagerReleasesItsAssetsAndArchives) {
    UseOwnContent();
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    std::weak_ptr<const engine::TextAsset> text = LoadAndWait<engine::TextAsset>("Texts/hello");
    auto bundle = mgr->LoadAssetBundle(WriteArchive("a.ab", "a").string());
    ASSERT_FALSE(text.expired());
    GameAssetMgr::DestroyInstance();
    Frames(1);
    EXPECT_TRUE(text.expired());
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_EQ(GameAssetMgr::GetAddressAsset<engine::TextAsset>("Texts/hello"), nullptr);
}

}  // namespace
