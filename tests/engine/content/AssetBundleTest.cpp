/*
 * Checks asset archives: zip files whose manifest.json lists named, typed objects and the entries
 * that hold them. The fixture builds the entries in memory, writes them as an archive, and loads
 * it; the load returns a bundle, or an error code with a message. Objects are then asked for by
 * name and type, at once or through tasks that need frames to finish. The loaded archives are
 * static state keyed by the name in the manifest, so an archive must be unloaded before another of
 * the same name can be loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/AssetBundle.h"
#include "engine/content/SceneAsset.h"
#include "engine/content/TextAsset.h"
#include "engine/content/ZipReader.h"
#include "engine/data/Prefab.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scenes/SceneManager.h"
#include "support/ContentFiles.h"
#include "support/EngineTest.h"
#include "support/WorkerGate.h"

namespace {

using engine::AssetBundle;
using engine::AssetBundleError;
using Entries = std::vector<std::pair<std::string, std::string>>;
using nlohmann::json;

// Fills each picture in the archives, so a pixel read from a decoded tile can be compared with a
// known colour.
constexpr engine::Color32 kTeal{20, 160, 150, 255};

// Substring search over the captured errors, for checks on the telling part of a message. It is
// false when nothing was logged.
bool AnyErrorMentions(const test_support::ConsoleCapture& console, const std::string& what) {
    for (const auto& e : console.Errors()) {
        if (e.find(what) != std::string::npos) return true;
    }
    return false;
}

class AssetBundleTest : public test_support::EngineTest {
protected:
    // Loaded archives outlast the fixture because they are static state. Without this, a test that
    // leaves ocean_map loaded would make the next one fail with AlreadyLoaded.
    ~AssetBundleTest() override {
        for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->Unload(true);
    }

    std::filesystem::path Path(const std::string& name) const { return dataDir.path() / "archives" / name; }
    // The default size is 32 by 16, which makes (31, 15) the last pixel of tile_0.
    std::string Png(int width = 32, int height = 16) const {
        return test_support::PngBytes(kTeal, width, height, dataDir.path() / "scratch");
    }
    // The files of a picture archive named `name`: tiles, an atlas, a template, a scene, a text.
    Entries PictureEntries(const std::string& name = "ocean_map") const {
        // The icons and shell objects both point to atlas/icons.json, one as the whole atlas and
        // one as a sprite in it, so tests can check that they share a texture. nlohmann::json
        // turns a braced list of pairs that start with a string into an object, which is why the
        // nesting has to be kept exactly.
        const json manifest = {
            {"name", name},
            {"assets",
             {{{"name", "tile_0"}, {"type", "Texture"}, {"path", "tiles/tile_0.png"}},
              {{"name", "tile_1"}, {"type", "Texture"}, {"path", "tiles/tile_1.png"}},
              {{"name", "icons"}, {"type", "SpriteAtlas"}, {"path", "atlas/icons.json"}},
              {{"name", "shell"}, {"type", "Sprite"}, {"path", "atlas/icons.json"}, {"sprite", "shell"}},
              {{"name", "Item"}, {"type", "Prefab"}, {"path", "prefabs/item.json"}},
              {{"name", "positions"}, {"type", "TextAsset"}, {"path", "data/positions.json"}},
              {{"name", "ocean"}, {"type", "Scene"}, {"path", "scenes/ocean.json"}}}}};
        // The manifest has to stay the first entry: other tests replace entries[0] to change it.
        // tile_1 is 16 by 16, unlike tile_0, so its width shows that the right picture was loaded.
        return {
            {"manifest.json", manifest.dump()},
            {"tiles/tile_0.png", Png()},
            {"tiles/tile_1.png", Png(16, 16)},
            {"atlas/icons.json",
             R"({"texture": "icons.png", "sprites": [{"name": "shell", "x": 0, "y": 0, "w": 8, "h": 8}]})"},
            {"atlas/icons.png", Png()},
            {"prefabs/item.json", R"({"name": "Item", "children": [{"name": "Glow"}]})"},
            {"data/positions.json", R"([{"x": 1}, {"x": 2}])"},
            {"scenes/ocean.json", R"({"name": "ocean", "roots": [{"name": "Map"}, {"name": "Items"}]})"},
        };
    }
    // The file name and the archive name are set apart from each other, so a test can write two
    // files that claim the same name, or different ones.
    std::filesystem::path WritePicture(const std::string& file = "ocean_map.ab",
                                       const std::string& name = "ocean_map") {
        test_support::WriteZip(Path(file), PictureEntries(name));
        return Path(file);
    }
    // Loads the standard archive synchronously. A failure is recorded without stopping the test,
    // and the bundle that comes back should then be checked for null.
    std::shared_ptr<AssetBundle> LoadPicture() {
        auto loaded = AssetBundle::LoadFromFile(WritePicture());
        EXPECT_TRUE(loaded) << loaded.message;
        return loaded.bundle;
    }
};

// --- Loading archives ---

TEST_F(AssetBundleTest, AnArchiveListsAndLoadsItsObjectsFromMemory) {
    auto bundle = LoadPicture();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "ocean_map");
    EXPECT_TRUE(bundle->isLoaded());
    // Names come in manifest order. The scene is left out here and is listed by its entry path
    // below, though it can still be loaded by name as a SceneAsset.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"tile_0", "tile_1", "icons", "shell", "Item", "positions"}));
    EXPECT_EQ(bundle->GetAllScenePaths(), (std::vector<std::string>{"scenes/ocean.json"}));

    auto tile = bundle->LoadAsset<engine::Texture>("tile_0");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->width(), 32);
    // The far corner of a 32 by 16 picture, so a tile decoded at a smaller size would not pass.
    EXPECT_EQ(tile->ReadPixels().GetPixel(31, 15), kTeal);
    EXPECT_EQ(bundle->LoadAsset<engine::Texture>("tile_0"), tile) << "an object is decoded once and kept";

    auto shell = bundle->LoadAsset<engine::Sprite>("shell");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->rect.width, 8);
    EXPECT_EQ(bundle->LoadAsset<engine::SpriteAtlas>("icons")->spriteCount(), 1);
    EXPECT_EQ(bundle->LoadAsset<engine::Prefab>("Item")->tree["children"][0]["name"], "Glow");
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("positions")->text(), R"([{"x": 1}, {"x": 2}])");
    EXPECT_EQ(bundle->LoadAsset<engine::SceneAsset>("ocean")->data["roots"].size(), 2u);
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(AssetBundleTest, AskingForAMissingNameOrTheWrongTypeGivesNoneAndSaysWhy) {
    auto bundle = LoadPicture();
    ASSERT_NE(bundle, nullptr);
    console.ExpectError("has no object tile_9");
    console.ExpectError("is a Texture, not a TextAsset");
    // A missing name gives null and a console error, not an exception, so callers have to test the
    // pointer.
    EXPECT_EQ(bundle->LoadAsset<engine::Texture>("tile_9"), nullptr);
    EXPECT_TRUE(AnyErrorMentions(console, "has no object tile_9"));
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("tile_0"), nullptr);
    EXPECT_TRUE(AnyErrorMentions(console, "is a Texture, not a TextAsset"));
    EXPECT_NE(bundle->LoadAsset<engine::Texture>("tile_0"), nullptr) << "the refusal left nothing behind";
}

TEST_F(AssetBundleTest, AsyncLoadsDoTheFileWorkOffTheMainThread) {
    // The gate has to be taken before the load starts. It holds back the worker threads, so the
    // check that the load is unfinished does not depend on timing.
    test_support::WorkerGate gate;
    auto load = AssetBundle::LoadFromFileAsync(WritePicture());
    EXPECT_FALSE(load.IsCompleted());
    gate.Open();
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    ASSERT_TRUE(load.Result()) << load.Result().message;
    auto bundle = load.Result().bundle;

    // Both requests are made before a frame runs, so the second cannot simply be handed the
    // finished result of the first.
    auto tile = bundle->LoadAssetAsync<engine::Texture>("tile_1");
    auto again = bundle->LoadAssetAsync<engine::Texture>("tile_1");
    console.ExpectError("has no object Nothing");
    auto missing = bundle->LoadAssetAsync<engine::Prefab>("Nothing");
    // The gate is open by now, yet the task is not complete on return: its result is delivered
    // while frames run.
    EXPECT_FALSE(tile.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return tile.IsCompleted() && again.IsCompleted() && missing.IsCompleted(); }));
    ASSERT_NE(tile.Result(), nullptr);
    EXPECT_EQ(tile.Result()->width(), 16);
    EXPECT_EQ(again.Result(), tile.Result()) << "two loads in flight end with the one object kept";
    EXPECT_EQ(bundle->LoadAsset<engine::Texture>("tile_1"), tile.Result());
    // A missing object completes its task with null, the same answer as the synchronous call
    // gives.
    EXPECT_EQ(missing.Result(), nullptr);
}

TEST_F(AssetBundleTest, AnAsyncLoadDecodesThePicturesAheadAndUploadsThemToTheLiveRenderers) {
    // The same archive is loaded twice, once with a live renderer to upload to and once without.
    // What differs is where the pixels end up.
    for (const bool withRenderer : {true, false}) {
        SCOPED_TRACE(withRenderer ? "with a renderer" : "without a renderer");
        auto renderer = withRenderer ? engine::OffscreenRenderer::Create({8, 8}) : nullptr;
        auto load = AssetBundle::LoadFromFileAsync(WritePicture());
        ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
        ASSERT_TRUE(load.Result()) << load.Result().message;
        auto bundle = load.Result().bundle;
        // Textures, atlases and sprites are decoded as part of the asynchronous load, before
        // anything asks for them.
        for (const char* picture : {"tile_0", "tile_1", "icons", "shell"})
            EXPECT_TRUE(bundle->IsObjectLoaded(picture)) << picture;
        // Objects that are not pictures are left until they are requested.
        for (const char* other : {"Item", "positions", "ocean"})
            EXPECT_FALSE(bundle->IsObjectLoaded(other)) << other;

        auto tile = bundle->LoadAsset<engine::Texture>("tile_0");
        auto atlas = bundle->LoadAsset<engine::SpriteAtlas>("icons");
        auto shell = bundle->LoadAsset<engine::Sprite>("shell");
        ASSERT_TRUE(tile && atlas && shell);
        EXPECT_EQ(shell->texture, atlas->texture()) << "the atlas PNG is decoded once for both";
        // Four picture objects make three uploads, because shell and icons use one PNG: tile_0,
        // tile_1 and the atlas picture.
        if (renderer) {
            // The two tiles and the atlas PNG are on the renderer, which holds their only pixels.
            EXPECT_EQ(renderer->cachedTextureCount(), 3u);
            EXPECT_FALSE(tile->hasPixels());
        } else {
            // With no renderer to hold them, the pixels have to stay in the texture.
            EXPECT_TRUE(tile->hasPixels());
        }
        // Reading works in both rounds, whether the pixels lie in the texture or on the renderer.
        EXPECT_EQ(tile->ReadPixels().GetPixel(31, 15), kTeal);
        EXPECT_TRUE(console.Errors().empty());
        // Needed before the next round, which loads an archive of the same name and would
        // otherwise be refused.
        bundle->Unload(true);
    }
}

TEST_F(AssetBundleTest, APictureThatDoesNotDecodeIsLeftForTheRequestThatAsksForIt) {
    Entries entries = PictureEntries();
    for (auto& [name, bytes] : entries) {
        // Cuts the picture before it is packed. The zip and its manifest stay intact, so the
        // archive opens and just this one object is damaged.
        if (name == "tiles/tile_1.png") bytes = bytes.substr(0, bytes.size() / 2);
    }
    test_support::WriteZip(Path("cut.ab"), entries);
    auto load = AssetBundle::LoadFromFileAsync(Path("cut.ab"));
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    ASSERT_TRUE(load.Result()) << load.Result().message;
    auto bundle = load.Result().bundle;
    EXPECT_TRUE(bundle->IsObjectLoaded("tile_0"));
    EXPECT_FALSE(bundle->IsObjectLoaded("tile_1"));
    // The failed decoding stays silent here. Nobody has asked for the picture yet, and the other
    // objects can be used.
    EXPECT_TRUE(console.Errors().empty());
    // Asking for it reports why, as a synchronous archive would.
    console.ExpectError("Cannot load the texture tile_1: cannot be decoded");
    // The message names the archive ocean_map, from the manifest, although the file is called
    // cut.ab.
    console.ExpectError("tiles/tile_1.png is not a picture (archive ocean_map)");
    EXPECT_EQ(bundle->LoadAsset<engine::Texture>("tile_1"), nullptr);
}

TEST_F(AssetBundleTest, FilesThatAreNoUsableArchiveFailWithTheirReason) {
    const Entries picture = PictureEntries();
    // Relies on the manifest being the first entry. The remaining entries stay valid, so the new
    // manifest text is the one thing that can fail.
    auto withManifest = [&](const std::string& manifest) {
        Entries entries = picture;
        entries[0].second = manifest;
        return entries;
    };
    // Leaves one entry out and keeps the manifest as it is, unless the manifest is the entry left
    // out. Without tiles/tile_1.png, the manifest then lists an entry that the zip lacks.
    auto without = [&](const std::string& name) {
        Entries entries;
        for (const auto& e : picture) {
            if (e.first != name) entries.push_back(e);
        }
        return entries;
    };
    // Adds an entry that the manifest does not mention. The archive is still refused, so entry
    // names are checked even when no object uses them.
    auto plus = [&](const std::string& name) {
        Entries entries = picture;
        entries.emplace_back(name, "x");
        return entries;
    };
    test_support::WriteZip(Path("whole.ab"), picture);
    // Read back as raw bytes to make the truncated case. A zip keeps its directory at the end, so
    // the first two thirds of the file have lost it.
    const std::string whole = test_support::ReadTextFile(Path("whole.ab"));

    // A case pairs a function that puts a file at the given path with the error that loading it
    // must give. The "no file" case writes nothing.
    struct Case {
        std::string label;
        std::function<void(const std::filesystem::path&)> make;
        AssetBundleError error;
    };
    // The position in this list becomes the file's number. The asynchronous check below uses
    // case4.ab, which is "no manifest" counted from zero, so a case inserted before it would shift
    // that number.
    const std::vector<Case> cases = {
        {"no file", [](const auto&) {}, AssetBundleError::FileNotFound},
        {"plain text", [](const auto& p) { test_support::WriteTextFile(p, "not a zip at all"); },
         AssetBundleError::NotAnArchive},
        {"empty file", [](const auto& p) { test_support::WriteTextFile(p, ""); },
         AssetBundleError::NotAnArchive},
        {"truncated",
         [&](const auto& p) { test_support::WriteTextFile(p, whole.substr(0, whole.size() * 2 / 3)); },
         AssetBundleError::NotAnArchive},
        {"no manifest", [&](const auto& p) { test_support::WriteZip(p, without("manifest.json")); },
         AssetBundleError::MissingManifest},
        {"manifest not JSON", [&](const auto& p) { test_support::WriteZip(p, withManifest("{ nope")); },
         AssetBundleError::BadManifest},
        {"manifest without list",
         [&](const auto& p) { test_support::WriteZip(p, withManifest(R"({"name": "x"})")); },
         AssetBundleError::BadManifest},
        {"names a missing entry",
         [&](const auto& p) { test_support::WriteZip(p, without("tiles/tile_1.png")); },
         AssetBundleError::BadManifest},
        {"unknown type",
         [&](const auto& p) {
             // The path exists in the archive, so the unknown type is the sole reason to refuse.
             test_support::WriteZip(
                 p,
                 withManifest(R"({"assets": [{"name": "a", "type": "Mesh", "path": "tiles/tile_0.png"}]})"));
         },
         AssetBundleError::BadManifest},
        {"repeated name",
         [&](const auto& p) {
             // Both paths exist and differ; the clash is in the name, which is the key objects are
             // asked for by.
             test_support::WriteZip(
                 p, withManifest(R"({"assets": [{"name": "a", "type": "Texture", "path": "tiles/tile_0.png"},
                                                                  {"name": "a", "type": "Texture", "path": "tiles/tile_1.png"}]})"));
         },
         AssetBundleError::BadManifest},
        {"entry name that is not a text",
         [&](const auto& p) {
             // A number as an object's name refuses the whole archive. A number as the archive's
             // own name is tolerated and replaced, as a later test shows.
             test_support::WriteZip(
                 p,
                 withManifest(R"({"assets": [{"name": 5, "type": "Texture", "path": "tiles/tile_0.png"}]})"));
         },
         AssetBundleError::BadManifest},
        {"entry type that is not a text",
         [&](const auto& p) {
             test_support::WriteZip(
                 p, withManifest(
                        R"({"assets": [{"name": "a", "type": ["Texture"], "path": "tiles/tile_0.png"}]})"));
         },
         AssetBundleError::BadManifest},
        {"manifest path leaving the archive",
         [&](const auto& p) {
             // The climbing path stands in the manifest and not in the zip's own entry names, so
             // the result is BadManifest and not UnsafeEntry.
             test_support::WriteZip(
                 p,
                 withManifest(R"({"assets": [{"name": "a", "type": "Texture", "path": "../tile_0.png"}]})"));
         },
         AssetBundleError::BadManifest},
        {"entry with ..", [&](const auto& p) { test_support::WriteZip(p, plus("../../evil.sh")); },
         AssetBundleError::UnsafeEntry},
        {"entry with inner ..",
         [&](const auto& p) { test_support::WriteZip(p, plus("tiles/../../evil.sh")); },
         AssetBundleError::UnsafeEntry},
        {"absolute entry", [&](const auto& p) { test_support::WriteZip(p, plus("/etc/evil")); },
         AssetBundleError::UnsafeEntry},
        {"drive entry", [&](const auto& p) { test_support::WriteZip(p, plus("C:\\evil")); },
         AssetBundleError::UnsafeEntry},
    };
    int n = 0;
    for (const Case& c : cases) {
        const auto file = Path("case" + std::to_string(n++) + ".ab");
        c.make(file);
        // Drops the messages of the case before, so the comparison below sees those of this load
        // alone.
        console.Clear();
        console.ExpectErrors(1);
        auto loaded = AssetBundle::LoadFromFile(file);
        EXPECT_FALSE(loaded) << c.label;
        EXPECT_EQ(loaded.error, c.error) << c.label << ": " << loaded.message;
        EXPECT_NE(loaded.message.find(file.string()), std::string::npos) << c.label << ": " << loaded.message;
        // Exactly one error is logged, and it is the same text that the result carries, so callers
        // need not log it again.
        EXPECT_EQ(console.Errors(), std::vector<std::string>{loaded.message}) << c.label;
        if (c.error != AssetBundleError::FileNotFound) {
            EXPECT_TRUE(std::filesystem::exists(file)) << c.label << ": the caller decides on deletion";
        }
    }
    // The asynchronous load reports the same.
    console.ExpectError("case4.ab");
    // Loads the file left by the synchronous run, which also shows that a refused archive can be
    // tried again.
    auto async = AssetBundle::LoadFromFileAsync(Path("case4.ab"));
    ASSERT_TRUE(RunUntil([&] { return async.IsCompleted(); }));
    EXPECT_EQ(async.Result().error, AssetBundleError::MissingManifest);
    // A failed load must not leave an archive registered, or its name would stay taken.
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, NamesThatAreNotTextsFallBackToTheFileAndEntryNames) {
    Entries entries = PictureEntries();
    json manifest = json::parse(entries[0].second);
    // A number where the archive's name should be a string. The load goes on and uses the file
    // name without its extension, here "numbered".
    manifest["name"] = 5;
    entries[0].second = manifest.dump();
    for (auto& [path, bytes] : entries) {
        // The prefab's own name is a list, so the name comes from the manifest entry. "Item" with
        // a capital shows this, since the file is called item.json.
        if (path == "prefabs/item.json") bytes = R"({"name": ["Item"]})";
    }
    test_support::WriteZip(Path("numbered.ab"), entries);
    auto loaded = AssetBundle::LoadFromFile(Path("numbered.ab"));
    ASSERT_TRUE(loaded) << loaded.message;
    EXPECT_EQ(loaded.bundle->name(), "numbered");
    auto item = loaded.bundle->LoadAsset<engine::Prefab>("Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, "Item");
}

TEST_F(AssetBundleTest, EntryNamesAreCheckedSegmentBySegment) {
    // Two dots are accepted inside a longer segment, as in "a..b", and so are a leading dot and
    // the closing slash of a folder entry.
    for (const char* safe : {"a.png", "tiles/a.png", "tiles/", "a..b/c", ".hidden"}) {
        EXPECT_TRUE(engine::ZipReader::IsSafeEntryName(safe)) << safe;
    }
    // Refused are the empty name, a leading slash, segments that are empty or consist of one or
    // two dots, backslashes, and a drive prefix. "a/../b" is refused although it would not leave
    // the folder.
    for (const char* unsafe : {"", "/a", "..", "../a", "a/../b", "a/..", "a//b", "./a", "a\\b", "C:a"}) {
        EXPECT_FALSE(engine::ZipReader::IsSafeEntryName(unsafe)) << unsafe;
    }
}

TEST_F(AssetBundleTest, OneNameIsLoadedOnceAtATime) {
    auto first = LoadPicture();
    console.ExpectError("the archive ocean_map is already loaded");
    // A different file with the same name in its manifest. What counts is the archive's name, not
    // its path.
    auto copy = AssetBundle::LoadFromFile(WritePicture("copy.ab"));
    EXPECT_EQ(copy.error, AssetBundleError::AlreadyLoaded);
    EXPECT_NE(copy.message.find("ocean_map"), std::string::npos);
    auto other = AssetBundle::LoadFromFile(WritePicture("other.ab", "ocean_scene"));
    EXPECT_TRUE(other);
    // ocean_map and ocean_scene are loaded; the refused copy adds nothing.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 2u);

    // Unloading frees the name at once, even when the archive's objects are kept, so the copy
    // refused above now loads.
    first->Unload(false);
    EXPECT_TRUE(AssetBundle::LoadFromFile(Path("copy.ab")));
}

// --- Unloading ---

TEST_F(AssetBundleTest, UnloadingWithoutObjectsKeepsThemUntilUnusedAssetsAreUnloaded) {
    auto bundle = LoadPicture();
    // Weak pointers let the test see whether the engine itself still keeps the objects. The text
    // in held is the one object the test owns.
    std::weak_ptr<engine::Texture> tile = bundle->LoadAsset<engine::Texture>("tile_0");
    std::weak_ptr<const engine::Prefab> item = bundle->LoadAsset<engine::Prefab>("Item");
    auto held = bundle->LoadAsset<engine::TextAsset>("positions");

    bundle->Unload(false);
    EXPECT_FALSE(bundle->isLoaded());
    // ASSERT, because the next line follows the locked pointer and would crash if the texture were
    // gone.
    ASSERT_FALSE(tile.expired());
    EXPECT_EQ(tile.lock()->ReadPixels().GetPixel(0, 0), kTeal);
    EXPECT_EQ(item.lock()->name, "Item");
    console.ExpectError("it is unloaded");
    EXPECT_EQ(bundle->LoadAsset<engine::Texture>("tile_1"), nullptr);
    EXPECT_TRUE(AnyErrorMentions(console, "it is unloaded"));

    // tile_0 and Item are dropped, which makes two. The text is still held by the test and is not
    // counted.
    EXPECT_EQ(AssetBundle::UnloadUnusedAssets(), 2u);
    EXPECT_TRUE(tile.expired());
    EXPECT_TRUE(item.expired());
    EXPECT_EQ(held->text(), R"([{"x": 1}, {"x": 2}])") << "what the game still holds stays";
}

TEST_F(AssetBundleTest, UnloadingWithObjectsDropsThemAtOnce) {
    auto bundle = LoadPicture();
    std::weak_ptr<engine::Texture> tile = bundle->LoadAsset<engine::Texture>("tile_0");
    std::weak_ptr<const engine::SpriteAtlas> icons = bundle->LoadAsset<engine::SpriteAtlas>("icons");
    bundle->Unload(true);
    // No owner is left outside the archive, so the objects go during the unload itself and no
    // later clean-up is needed.
    EXPECT_TRUE(tile.expired());
    EXPECT_TRUE(icons.expired());
    EXPECT_EQ(AssetBundle::UnloadUnusedAssets(), 0u);
    bundle->Unload(true);  // a second unload does nothing
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, AnObjectStillLoadingWhenItsArchiveIsUnloadedComesBackEmpty) {
    auto bundle = LoadPicture();
    // Taken after the synchronous load and before the asynchronous one, so the request for tile_0
    // is sure to be pending when the archive is unloaded.
    test_support::WorkerGate gate;
    console.ExpectError("was unloaded while tile_0 was loading");
    auto tile = bundle->LoadAssetAsync<engine::Texture>("tile_0");
    bundle->Unload(true);
    // Opened after the unload, so the worker finishes for an archive that is gone. The task still
    // completes, with null and a logged reason, and does not leave its caller waiting.
    gate.Open();
    ASSERT_TRUE(RunUntil([&] { return tile.IsCompleted(); }));
    EXPECT_EQ(tile.Result(), nullptr);
}

// --- Scenes ---

TEST_F(AssetBundleTest, ArchiveScenesLoadAdditivelyWhileTheArchiveIsLoaded) {
    auto bundle = LoadPicture();
    // A loaded archive makes its scenes known to SceneManager, so the plain name "ocean" is enough
    // here.
    ASSERT_TRUE(engine::SceneManager::LoadScene("ocean", engine::LoadSceneMode::Additive));
    engine::Scene* scene = engine::SceneManager::GetSceneByName("ocean");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->rootCount(), 2);
    EXPECT_EQ(scene->GetRootGameObjects()[0]->name(), "Map");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");

    // The same scene can be asked for by its entry path, the form GetAllScenePaths returns.
    auto byPath = engine::SceneManager::LoadSceneAsync("scenes/ocean.json", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return byPath.IsCompleted(); }));
    EXPECT_TRUE(byPath.IsCompletedSuccessfully());

    bundle->Unload(false);
    console.Clear();
    console.ExpectError("Scene ocean cannot be loaded");
    // The name no longer resolves once the archive is unloaded, even though Unload(false) keeps
    // what was already loaded.
    EXPECT_FALSE(engine::SceneManager::LoadScene("ocean", engine::LoadSceneMode::Additive));
    EXPECT_NE(engine::SceneManager::GetSceneByName("ocean"), nullptr) << "loaded scenes stay";
}

}  // namespace
