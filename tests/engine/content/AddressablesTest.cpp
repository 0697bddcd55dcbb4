/*
 * Checks that assets named by address in a JSON catalogue can be found by label, loaded, shared
 * and released. A test writes its files and catalogue into a temporary content folder, makes that
 * catalogue current, starts loads, and runs frames until the handles report that they are done.
 * The current catalogue is static state behind Addressables, so it has to be in place before a
 * load is started. Failures show up twice, in the handle and on the captured console, and the
 * tests announce the errors they expect before the step that logs them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Addressables.h"
#include "engine/content/DataObject.h"
#include "engine/content/SceneAsset.h"
#include "engine/content/TextAsset.h"
#include "engine/data/Prefab.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scenes/SceneManager.h"
#include "support/ContentFiles.h"
#include "support/EngineTest.h"

namespace {

using engine::Addressables;
using engine::AssetType;
using engine::AsyncOperationStatus;
using engine::MergeMode;
using nlohmann::json;

// Fills each picture that WritePng makes. Because the picture is one flat colour, a pixel read at
// a position inside it can be compared with this value.
constexpr engine::Color32 kGold{240, 190, 40, 255};

// A config class some entries name.
class Tuning : public engine::DataObject {
public:
    // The default differs from the 7 in configs/tuning.json, so reading 7 later proves that the
    // field was filled from the file.
    int speed = 1;
    std::vector<std::string> tags;
    template <typename V>
    void Fields(V& v) {
        // The key has to match the one in the JSON file; the visitor pairs it with the member it
        // reads into.
        v("speed", speed);
        v("tags", tags);
    }
};
// A second registered class, with no fields of its own. It serves as the requested type when the
// file names Tuning, so that a mismatch between two config classes can be tested.
class OtherConfig : public engine::DataObject {
public:
    template <typename V>
    void Fields(V&) {}
};

// Looks for a substring, so a test can name the telling part of a message and leave out paths and
// other detail. With no captured errors the answer is false.
bool AnyErrorMentions(const test_support::ConsoleCapture& console, const std::string& what) {
    for (const auto& e : console.Errors()) {
        if (e.find(what) != std::string::npos) return true;
    }
    return false;
}

// Gives each test its own content folder, helpers to fill it, and a way to run a load to its end.
// GoogleTest builds a new fixture object per test, so files written by one test are not carried
// over in its members.
class AddressablesTest : public test_support::EngineTest {
protected:
    AddressablesTest() {
        // The names have to be registered before a config is loaded, because the "class" value in
        // a file is a plain string that must lead to a C++ type.
        engine::DataObject::Register<Tuning>("Tuning");
        engine::DataObject::Register<OtherConfig>("OtherConfig");
    }

    // Root of the test's content. The catalogue lies directly in it, and the "file" values in the
    // catalogue are written relative to it.
    std::filesystem::path content() const { return dataDir.path() / "content"; }
    void Write(const std::string& file, const std::string& text) const {
        test_support::WriteTextFile(content() / file, text);
    }
    // The scratch folder is a sibling of the content folder, so files made while encoding the PNG
    // do not mix with the content under test.
    void WritePng(const std::string& file, int width = 16, int height = 8) const {
        Write(file, test_support::PngBytes(kGold, width, height, dataDir.path() / "scratch"));
    }
    // Writes the catalogue of these entries and makes it the one in use.
    void UseCatalog(const json& entries) {
        // Wraps the list in an object under "entries", the shape the loader looks for. The entries
        // may be faulty on purpose: the load still returns true when single entries are left out.
        Write("catalog.json", json{{"entries", entries}}.dump());
        // A failed ASSERT here returns from this helper alone; the calling test carries on and
        // fails at its own checks.
        ASSERT_TRUE(Addressables::LoadContentCatalog(content() / "catalog.json"));
    }
    // One of everything, with the labels the label tests select by.
    void WriteEveryKind() {
        WritePng("props/coin.png", 16, 8);
        WritePng("props/hint.png");
        // The atlas names its picture as "ui.png", beside the JSON file and not from the content
        // root. The unusual pivot (0, 1) lets a test see that the value came from here.
        Write("ui/ui.json",
              R"({"texture": "ui.png", "sprites": [{"name": "star", "x": 0, "y": 0, "w": 8, "h": 8,
                                                                  "pivotX": 0, "pivotY": 1}]})");
        WritePng("ui/ui.png");
        Write("prefabs/chest.json", R"({"name": "Chest", "children": [{"name": "Lid"}]})");
        Write("scenes/Bonus.json", R"({"roots": [{"name": "BonusRoot"}, {"name": "Second"}]})");
        Write("texts/hello.txt", "hello\nworld");
        Write("configs/tuning.json", R"({"class": "Tuning", "speed": 7, "tags": ["a", "b"]})");
        // Without a "class" key this file loads as a plain DataObject, whose content is read
        // through its JSON data.
        Write("configs/plain.json", R"({"anything": [1, 2]})");
        // The order matters, since the label tests expect locations in catalogue order. Props/hint
        // carries both "props" and "ui" so that union and intersection give different answers.
        // "Json" and "DataObject" both end up as AssetType::DataObject. The chest and the bonus
        // scene have no labels and so are reached by address.
        UseCatalog(json::array({
            {{"address", "Props/coin"},
             {"type", "Sprite"},
             {"file", "props/coin.png"},
             {"labels", {"props"}},
             {"pivotX", 0.25},
             {"pixelsPerUnit", 50}},
            {{"address", "Props/hint"},
             {"type", "Texture"},
             {"file", "props/hint.png"},
             {"labels", {"props", "ui"}}},
            {{"address", "UI/star"},
             {"type", "Sprite"},
             {"file", "ui/ui.json"},
             {"sprite", "star"},
             {"labels", {"ui"}}},
            {{"address", "UI/atlas"}, {"type", "SpriteAtlas"}, {"file", "ui/ui.json"}, {"labels", {"ui"}}},
            {{"address", "Prefabs/Chest"}, {"type", "Prefab"}, {"file", "prefabs/chest.json"}},
            {{"address", "Scenes/Bonus"}, {"type", "Scene"}, {"file", "scenes/Bonus.json"}},
            {{"address", "Texts/hello"},
             {"type", "TextAsset"},
             {"file", "texts/hello.txt"},
             {"labels", {"gameconfigs"}}},
            {{"address", "GameConfigs/Tuning"},
             {"type", "Json"},
             {"file", "configs/tuning.json"},
             {"labels", {"gameconfigs"}}},
            {{"address", "GameConfigs/Plain"},
             {"type", "DataObject"},
             {"file", "configs/plain.json"},
             {"labels", {"gameconfigs"}}},
        }));
    }

    // Runs one load to its end and hands back the asset, or null when the load failed. The handle
    // goes out of scope on return, so from then on the caller's pointer is what the test relies on
    // to keep the asset.
    template <typename T>
    engine::AssetPtr<T> LoadNow(const std::string& address) {
        auto handle = Addressables::LoadAssetAsync<T>(address);
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions can be used only in
        // functions that return void.
        EXPECT_TRUE(RunUntil([&] { return handle.IsDone(); }));
        return handle.Result();
    }

    // Reduces locations to their addresses without sorting them, so a comparison checks the order
    // as well as the content.
    static std::vector<std::string> Keys(const std::vector<engine::ResourceLocation>& locations) {
        std::vector<std::string> keys;
        for (const auto& l : locations) keys.push_back(l.primaryKey);
        return keys;
    }
};

// --- The catalogue and labels ---

TEST_F(AddressablesTest, LabelsSelectLocationsByUnionOrIntersectionAndType) {
    WriteEveryKind();
    struct Case {
        std::vector<std::string> labels;
        MergeMode mode;
        std::optional<AssetType> type;
        std::vector<std::string> expected;
    };
    // With "props" and "ui", the union has four addresses although the labels are attached five
    // times: Props/hint matches both and is listed once. The intersection leaves just Props/hint.
    // Asking for sprites then drops the texture and the atlas. An unknown label and an empty label
    // list both select nothing.
    const std::vector<Case> cases = {
        {{"props"}, MergeMode::Union, std::nullopt, {"Props/coin", "Props/hint"}},
        {{"props", "ui"},
         MergeMode::Union,
         std::nullopt,
         {"Props/coin", "Props/hint", "UI/star", "UI/atlas"}},
        {{"props", "ui"}, MergeMode::Intersection, std::nullopt, {"Props/hint"}},
        {{"props", "ui"}, MergeMode::Union, AssetType::Sprite, {"Props/coin", "UI/star"}},
        {{"gameconfigs"},
         MergeMode::Union,
         AssetType::DataObject,
         {"GameConfigs/Tuning", "GameConfigs/Plain"}},
        {{"nothing"}, MergeMode::Union, std::nullopt, {}},
        {{}, MergeMode::Union, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        auto task = Addressables::LoadResourceLocationsAsync(c.labels, c.mode, c.type);
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_EQ(Keys(task.Result()), c.expected) << "labels " << json(c.labels).dump();
    }
    // The template form takes the type filter from its argument. Of the four locations under the
    // two labels, one is a Texture.
    auto typed = Addressables::LoadResourceLocationsAsync<engine::Texture>({"props", "ui"});
    ASSERT_TRUE(RunUntil([&] { return typed.IsCompleted(); }));
    ASSERT_EQ(typed.Result().size(), 1u);
    // The internal id is the "file" value as the catalogue gives it, not an absolute path.
    EXPECT_EQ(typed.Result()[0].internalId, "props/hint.png");
    EXPECT_EQ(typed.Result()[0].labels, (std::vector<std::string>{"props", "ui"}));
}

TEST_F(AddressablesTest, MalformedCatalogueEntriesAreLeftOutAndNamed) {
    WritePng("a.png");
    // One error for each rejected entry: no address, an unknown type, a path that climbs out, an
    // absolute path, a repeated address, and an element that is not an object.
    console.ExpectErrors(6);
    UseCatalog(json::array({
        {{"address", "Good"}, {"type", "Texture"}, {"file", "a.png"}},
        {{"type", "Texture"}, {"file", "a.png"}},
        {{"address", "Strange"}, {"type", "Model"}, {"file", "a.png"}},
        {{"address", "Outside"}, {"type", "Texture"}, {"file", "../secret.png"}},
        {{"address", "Absolute"}, {"type", "Texture"}, {"file", "/etc/passwd"}},
        {{"address", "Good"}, {"type", "TextAsset"}, {"file", "a.png"}},
        "not an entry",
    }));
    const auto& entries = Addressables::Catalog().entries();
    ASSERT_EQ(entries.size(), 1u);
    // Two entries claim the address Good. The type tells them apart and shows that the first one
    // is kept and the later one dropped.
    EXPECT_EQ(entries[0].location.type, AssetType::Texture);
    EXPECT_EQ(console.Errors().size(), 6u);
    EXPECT_TRUE(AnyErrorMentions(console, "../secret.png"));
    EXPECT_TRUE(AnyErrorMentions(console, "repeats the address Good"));
}

TEST_F(AddressablesTest, AMissingOrBrokenCatalogueIsEmptyAndSaysSo) {
    console.ExpectError("No content catalogue at");
    console.ExpectError("is not valid JSON");
    console.ExpectError("has no \"entries\" list");
    // A missing file returns false and leaves an empty catalogue in use, so later lookups find no
    // address instead of failing on absent data.
    EXPECT_FALSE(Addressables::LoadContentCatalog(content() / "nowhere.json"));
    EXPECT_TRUE(Addressables::Catalog().entries().empty());
    Write("broken.json", "{ not json");
    Addressables::LoadContentCatalog(content() / "broken.json");
    EXPECT_TRUE(Addressables::Catalog().entries().empty());
    EXPECT_TRUE(AnyErrorMentions(console, "nowhere.json"));
    EXPECT_TRUE(AnyErrorMentions(console, "is not valid JSON"));
}

// --- Loads of each type ---

TEST_F(AddressablesTest, EveryKindLoadsOffTheMainThreadAndArrivesInAFrame) {
    WriteEveryKind();
    auto coin = Addressables::LoadAssetAsync<engine::Sprite>("Props/coin");
    // No frame has run since the call, so the load is pending and has no result yet, even if its
    // file work is quick.
    EXPECT_EQ(coin.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(coin.Result(), nullptr);
    Frames(1);
    ASSERT_EQ(coin.Status(), AsyncOperationStatus::Succeeded) << coin.Error();
    EXPECT_EQ(coin.Result()->name, "coin");
    EXPECT_EQ(coin.Result()->rect.width, 16);
    // 0.25 and 50 are set in the catalogue entry, which can therefore adjust a sprite made from a
    // whole picture.
    EXPECT_FLOAT_EQ(coin.Result()->pivot.x, 0.25f);
    EXPECT_FLOAT_EQ(coin.Result()->pixelsPerUnit, 50);

    auto hint = LoadNow<engine::Texture>("Props/hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->ReadPixels().GetPixel(3, 3), kGold);

    auto star = LoadNow<engine::Sprite>("UI/star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "star");
    // This pivot comes from the atlas JSON; the catalogue entry for UI/star sets none.
    EXPECT_FLOAT_EQ(star->pivot.y, 1);
    auto atlas = LoadNow<engine::SpriteAtlas>("UI/atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(atlas->HasSprite("star"));

    auto chest = LoadNow<engine::Prefab>("Prefabs/Chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->name, "Chest");
    EXPECT_EQ(chest->tree["children"][0]["name"], "Lid");

    auto scene = LoadNow<engine::SceneAsset>("Scenes/Bonus");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name, "Bonus");
    EXPECT_EQ(scene->data["roots"].size(), 2u);

    auto text = LoadNow<engine::TextAsset>("Texts/hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hello\nworld");
    // Five letters, one line break and five letters make 11 bytes, so the line break is kept as
    // written.
    EXPECT_EQ(text->bytes().size(), 11u);

    auto tuning = LoadNow<Tuning>("GameConfigs/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->speed, 7);
    EXPECT_EQ(tuning->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tuning->className, "Tuning");
    auto plain = LoadNow<engine::DataObject>("GameConfigs/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->data["anything"][1], 2);
    // The message is streamed only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(console.Errors().empty()) << console.Errors().front();
}

TEST_F(AddressablesTest, APictureArrivesUploadedToTheLiveRenderers) {
    WriteEveryKind();
    // The renderer has to exist before the loads start, since pictures are uploaded to the
    // renderers that are live when they arrive.
    auto renderer = engine::OffscreenRenderer::Create({8, 8});
    ASSERT_NE(renderer, nullptr);
    auto hint = LoadNow<engine::Texture>("Props/hint");
    auto atlas = LoadNow<engine::SpriteAtlas>("UI/atlas");
    ASSERT_TRUE(hint && atlas);
    // Two pictures were loaded: props/hint.png and the atlas picture ui/ui.png.
    EXPECT_EQ(renderer->cachedTextureCount(), 2u);
    EXPECT_FALSE(hint->hasPixels());
    EXPECT_FALSE(atlas->texture()->hasPixels());
    // The texture no longer holds pixels in memory, yet they can still be read: ReadPixels has to
    // get them back from the renderer.
    EXPECT_EQ(hint->ReadPixels().GetPixel(3, 3), kGold);
}

TEST_F(AddressablesTest, ALoadOfTheWrongTypeFailsAndNamesBothTypes) {
    WriteEveryKind();
    struct Case {
        // The untyped handle accepts handles of different asset types, which lets one list hold
        // all four loads.
        engine::AsyncOperationHandle<> handle;
        std::string expected;
    };
    std::vector<Case> cases;
    console.ExpectErrors(4);
    cases.push_back(
        {Addressables::LoadAssetAsync<engine::TextAsset>("Props/hint"), "is a Texture, not a TextAsset"});
    cases.push_back(
        {Addressables::LoadAssetAsync<engine::Sprite>("Props/hint"), "is a Texture, not a Sprite"});
    cases.push_back({Addressables::LoadAssetAsync<OtherConfig>("GameConfigs/Tuning"),
                     "is a DataObject Tuning, not a OtherConfig"});
    // This file names no class, so the message says just "DataObject", while the case above also
    // gives the class name Tuning.
    cases.push_back(
        {Addressables::LoadAssetAsync<Tuning>("GameConfigs/Plain"), "is a DataObject, not a Tuning"});
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& c : cases) {
            if (!c.handle.IsDone()) return false;
        }
        return true;
    }));
    for (const auto& c : cases) {
        EXPECT_EQ(c.handle.Status(), AsyncOperationStatus::Failed) << c.expected;
        EXPECT_NE(c.handle.Error().find(c.expected), std::string::npos) << c.handle.Error();
        EXPECT_TRUE(c.handle.Result().empty());
    }
    // A config loaded as its base class is still the class its file names.
    auto asBase = LoadNow<engine::DataObject>("GameConfigs/Tuning");
    ASSERT_NE(asBase, nullptr);
    // The cast succeeds only if the object was built as the registered class; the type asked for
    // limits what is accepted and does not choose what is created.
    EXPECT_NE(dynamic_cast<const Tuning*>(asBase.get()), nullptr);
}

TEST_F(AddressablesTest, AMissingAddressFailsAtOnceForEveryWayOfWaiting) {
    WriteEveryKind();
    console.ExpectError("No asset at the address Props/none");
    auto handle = Addressables::LoadAssetAsync<engine::Texture>("Props/none");
    // Checked without running a frame: an unknown address needs no file work, so the handle is
    // already failed when it is returned.
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(handle.Error().find("Props/none"), std::string::npos);
    EXPECT_TRUE(AnyErrorMentions(console, "No asset at the address Props/none"));

    int calls = 0;
    handle.Completed([&](const auto& h) {
        ++calls;
        EXPECT_EQ(h.Result(), nullptr);
    });
    // The load had ended before the callback was added, so the callback ran inside Completed
    // itself.
    EXPECT_EQ(calls, 1);
    auto awaited = handle.AsTask();
    // A failed asset load does not fault its task. It completes with null, so code that awaits it
    // must test the pointer and will not see an exception.
    EXPECT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(awaited.Result(), nullptr);
}

TEST_F(AddressablesTest, AFileThatCannotBeDecodedFailsAndALaterLoadTriesAgain) {
    // The catalogue is accepted although late.png does not exist yet. Whether a file is there
    // matters when it is loaded.
    UseCatalog(json::array({{{"address", "Late"}, {"type", "Texture"}, {"file", "late.png"}},
                            {{"address", "Bad"}, {"type", "Prefab"}, {"file", "bad.json"}}}));
    // Valid JSON, but a list where a prefab needs an object, so this fails on its shape and not on
    // its syntax.
    Write("bad.json", "[1, 2]");
    console.ExpectError("Cannot load Texture Late");
    console.ExpectError("Cannot load Prefab Bad");
    auto bad = Addressables::LoadAssetAsync<engine::Prefab>("Bad");
    auto first = Addressables::LoadAssetAsync<engine::Texture>("Late");
    ASSERT_TRUE(RunUntil([&] { return first.IsDone() && bad.IsDone(); }));
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(first.Error().find("late.png"), std::string::npos);
    EXPECT_NE(bad.Error().find("is not a JSON object"), std::string::npos);

    WritePng("late.png");
    // A failure is not remembered for the address, so a new load reads the file again. The first
    // handle keeps its own failed outcome.
    auto second = Addressables::LoadAssetAsync<engine::Texture>("Late");
    ASSERT_TRUE(RunUntil([&] { return second.IsDone(); }));
    EXPECT_EQ(second.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Failed);
}

// --- Handles ---

TEST_F(AddressablesTest, LoadsOfOneAddressShareTheAssetUntilTheLastHandleIsReleased) {
    WriteEveryKind();
    auto a = Addressables::LoadAssetAsync<engine::Texture>("Props/hint");
    auto b = Addressables::LoadAssetAsync<engine::Texture>("Props/hint");
    ASSERT_TRUE(RunUntil([&] { return a.IsDone() && b.IsDone(); }));
    ASSERT_NE(a.Result(), nullptr);
    EXPECT_EQ(a.Result(), b.Result());
    // A weak pointer watches the asset without keeping it alive, so the test can tell when the
    // last owner has let go.
    std::weak_ptr<engine::Texture> loaded = a.Result();

    // A copy shares the state of the handle it was made from and does not count as a further load.
    // Releasing either one therefore ends both, while b, from its own load call, stays valid.
    auto copyOfA = a;
    a.Release();
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(copyOfA.IsValid());
    EXPECT_EQ(copyOfA.Result(), nullptr);
    auto c = Addressables::LoadAssetAsync<engine::Texture>("Props/hint");
    EXPECT_TRUE(c.IsDone()) << "b still holds the asset, so a new load is answered at once";
    EXPECT_EQ(c.Result(), b.Result());

    b.Release();
    c.Release();
    // Two loads were still open, b and c. Once both are released the asset is gone at once, with
    // no frame or clean-up call between.
    EXPECT_TRUE(loaded.expired());
    auto d = LoadNow<engine::Texture>("Props/hint");
    ASSERT_NE(d, nullptr);
    a.Release();  // releasing again does nothing
}

TEST_F(AddressablesTest, CompletedCallbacksRunInOrderAndAtOnceWhenTheLoadHasEnded) {
    WriteEveryKind();
    // Declared outside the block because the callbacks hold a reference to it and run after the
    // block has ended.
    std::vector<std::string> order;
    {
        auto handle = Addressables::LoadAssetAsync<engine::TextAsset>("Texts/hello");
        handle.Completed([&](const auto& h) { order.push_back("first " + std::string(h.Result()->text())); });
        // An exception from one listener is reported on the console and must not stop the
        // listeners added after it.
        handle.Completed([&](const auto&) { throw std::runtime_error("a faulty listener"); });
        console.ExpectError("a faulty listener");
        handle.Completed([&](const auto&) { order.push_back("second"); });
        // Every handle is dropped here: the load goes on and its listeners still hear.
    }
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first hello\nworld", "second"}));
    EXPECT_TRUE(AnyErrorMentions(console, "a faulty listener"));

    auto held = Addressables::LoadAssetAsync<engine::TextAsset>("Texts/hello");
    ASSERT_TRUE(RunUntil([&] { return held.IsDone(); }));
    auto again = Addressables::LoadAssetAsync<engine::TextAsset>("Texts/hello");
    bool ran = false;
    // held keeps the asset loaded, so again is finished from the start and its callback runs
    // before Completed returns.
    again.Completed([&](const auto&) { ran = true; });
    EXPECT_TRUE(ran);
}

// Awaits the two handles one after the other and joins what they give. The handles are taken by
// value because the coroutine outlives the call that starts it, and references could dangle while
// it is suspended.
engine::Task<std::string> AwaitTwo(engine::AsyncOperationHandle<engine::TextAsset> text,
                                   engine::AsyncOperationHandle<engine::Texture> missing) {
    engine::AssetPtr<engine::TextAsset> t = co_await text;
    engine::AssetPtr<engine::Texture> m = co_await missing;
    co_return std::string(t ? t->text() : "none") + "/" + (m ? "texture" : "none");
}

TEST_F(AddressablesTest, HandlesAreAwaitedAndGroupsWaitForEveryLoad) {
    WriteEveryKind();
    auto text = Addressables::LoadAssetAsync<engine::TextAsset>("Texts/hello");
    console.ExpectError("No asset at the address Nope");
    auto missing = Addressables::LoadAssetAsync<engine::Texture>("Nope");
    auto sprite = Addressables::LoadAssetAsync<engine::Sprite>("UI/star");
    // The group takes handles of different asset types. A failed load counts as ended, so the
    // missing address does not hold the group up.
    auto group = Addressables::WhenAll({text, missing, sprite});
    auto awaited = AwaitTwo(text, missing);
    // The missing load has already failed, but the text and the sprite still need a frame.
    EXPECT_FALSE(group.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return group.IsCompleted() && awaited.IsCompleted(); }));
    EXPECT_TRUE(text.IsDone() && sprite.IsDone());
    EXPECT_EQ(awaited.Result(), "hello\nworld/none");
}

TEST_F(AddressablesTest, ALoadStillRunningWhenTheRuntimeEndsLeavesNothingBehind) {
    WriteEveryKind();
    settleWorkers = false;
    auto handle = Addressables::LoadAssetAsync<engine::Texture>("Props/hint");
    // This task is still waiting when the runtime goes, so whatever waits on the load must be
    // given up as well.
    auto awaited = handle.AsTask();
    // The runtime (and with it the frame loop) goes first; the sanitizer build checks for leaks.
    runtimeOwner.reset();
    // The handle outlives the runtime and can still be read. The load is marked as failed, so its
    // holder is not left waiting.
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(handle.Error().find("abandoned"), std::string::npos);
    // Puts a runtime back, so that the fixture is torn down with one in place.
    runtimeOwner = std::make_unique<engine::Runtime>();
}

// --- Scenes ---

TEST_F(AddressablesTest, AnAddressableSceneLoadsAdditively) {
    WriteEveryKind();
    auto loaded = Addressables::LoadSceneAsync("Scenes/Bonus", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return loaded.IsCompleted(); }));
    engine::Scene* scene = loaded.Result();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "Bonus");
    EXPECT_EQ(scene->rootCount(), 2);
    // The count covers Main, which was there before, and the added Bonus. An additive load leaves
    // Main as the active scene.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");

    console.ExpectError("No asset at the address Scenes/None");
    auto missing = Addressables::LoadSceneAsync("Scenes/None", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return missing.IsCompleted(); }));
    // Unlike an asset handle's task, which completes with null, a scene load from an unknown
    // address faults its task.
    EXPECT_TRUE(missing.IsFaulted());
}

}  // namespace
