/*
 * Writes small PNG and JSON files under the fixture's data directory, loads them as textures,
 * sprites and atlases, and compares sizes, rectangles, pivots, borders and keys with the written
 * values. The key tests go through SpriteResolver, which maps a key such as "Props/gem" to a
 * picture or atlas sprite, and the object tree tests reach it through a component's "sprite"
 * field. The resolver's lookup, its cache and the resources path are static state, so the fixture
 * resets them around a test. An error a test provokes is announced to the console capture before
 * the call that logs it.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/RenderTestSupport.h"
#include "engine/core/Application.h"
#include "engine/data/ObjectTree.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteResolver.h"

namespace {

using engine::Rect;
using engine::SpriteAtlas;
using engine::SpriteResolver;
using namespace render_test;

// Folders are made first because an ofstream does not create them. Binary mode keeps the newlines
// as given, and the temporary stream closes at the end of its statement, so the file is complete
// when the function returns.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Matches by substring, so a test names only the telling part of a message, such as a file name.
// An empty log gives false.
bool AnyErrorMentions(const test_support::ConsoleCapture& console, const std::string& what) {
    for (const auto& e : console.Errors()) {
        if (e.find(what) != std::string::npos) return true;
    }
    return false;
}

// The base class is built first and destroyed last, so its dataDir is usable in both the
// constructor and the destructor here.
class SpriteAssetsTest : public test_support::EngineTest {
protected:
    SpriteAssetsTest() {
        engine::Application::SetResourcesPath(resources());
        // With an empty lookup, keys are answered from the resources folder. Clearing the cache as
        // well keeps a sprite resolved earlier under the same key, such as "Props/gem", from
        // standing in for the files this test writes.
        SpriteResolver::Set({});
        SpriteResolver::ClearCache();
    }
    ~SpriteAssetsTest() override {
        // An installed lookup may hold references to locals of the test body, which are gone by
        // now, so it must not outlive the test.
        SpriteResolver::Set({});
        SpriteResolver::ClearCache();
        engine::Application::SetResourcesPath({});
    }
    std::filesystem::path resources() const { return dataDir.path() / "resources"; }

    // Props.json + props.png (256 x 128): coin and gem side by side, gem with a foot pivot.
    void WritePropsAtlas() {
        // WritePng asserts inside a void helper, so a failed write is reported but ends only that
        // helper, and the test body goes on.
        WritePng(resources() / "props.png", kRed, 256, 128);
        // The coin has no pivot and the file no pixelsPerUnit, so tests on this atlas also cover
        // the defaults: a centred pivot and 100 pixels per unit.
        WriteText(resources() / "Props.json", R"({
            "texture": "props.png",
            "sprites": [
                {"name": "coin", "x": 0, "y": 0, "w": 64, "h": 64},
                {"name": "gem", "x": 64, "y": 32, "w": 128, "h": 96, "pivotX": 0.5, "pivotY": 0}
            ]})");
    }
};

TEST_F(SpriteAssetsTest, TexturesLoadFromFilesAndFromMemoryAlike) {
    const auto file = dataDir.path() / "blue.png";
    // Unequal sides make swapped width and height show up.
    WritePng(file, kBlue, 30, 20);
    auto fromFile = engine::Texture::Load(file);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->width(), 30);
    EXPECT_EQ(fromFile->height(), 20);
    EXPECT_EQ(fromFile->name(), "blue");
    // (29, 19) is the far corner of a 30 x 20 picture, so the last column and row must have been
    // read too.
    EXPECT_EQ(fromFile->ReadPixels().GetPixel(29, 19), kBlue);

    std::ifstream in(file, std::ios::binary);
    // Takes the file's encoded bytes unchanged. The span passed below only views this vector,
    // which has to live through the load.
    const std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto fromMemory = engine::Texture::LoadFromMemory(std::as_bytes(std::span(chars)), "blue in memory");
    ASSERT_NE(fromMemory, nullptr);
    EXPECT_TRUE(std::ranges::equal(fromMemory->ReadPixels().bytes(), fromFile->ReadPixels().bytes()));
    // Equal pixels do not make equal textures: two loads give two ids.
    EXPECT_NE(fromMemory->id(), fromFile->id());
}

TEST_F(SpriteAssetsTest, UnreadableTexturesAreNullWithTheirNameLogged) {
    WriteText(dataDir.path() / "not-a-picture.png", "hello");
    console.ExpectError("not-a-picture.png: not a PNG picture");
    console.ExpectError("missing.png: no such file");
    console.ExpectError("Cannot load the texture from the net");
    EXPECT_EQ(engine::Texture::Load(dataDir.path() / "not-a-picture.png"), nullptr);
    EXPECT_EQ(engine::Texture::Load(dataDir.path() / "missing.png"), nullptr);
    const std::string garbage = "garbage";
    // Bytes in memory have no path, so the name passed in is what identifies them in the log.
    EXPECT_EQ(engine::Texture::LoadFromMemory(std::as_bytes(std::span(garbage)), "from the net"), nullptr);
    EXPECT_TRUE(AnyErrorMentions(console, "not-a-picture.png"));
    EXPECT_TRUE(AnyErrorMentions(console, "missing.png"));
    EXPECT_TRUE(AnyErrorMentions(console, "from the net"));
}

// Size is the rectangle divided by pixels per unit: 300 x 200 at 100 gives 3 x 2 units, and 100 x
// 150 at 50 gives 2 x 3. Rectangles that cannot be drawn from give null and an error.
TEST_F(SpriteAssetsTest, SpriteSizeIsItsRectInPixelsPerUnit) {
    auto texture = Solid(kWhite, 300, 200);
    struct Case {
        Rect rect;
        float pixelsPerUnit;
        // When this is false, Create must return null and the size is not looked at.
        bool made;
        engine::Vector2 size;
    };
    const std::vector<Case> cases = {
        {{0, 0, 300, 200}, 100, true, {3, 2}}, {{50, 50, 100, 150}, 50, true, {2, 3}},
        {{250, 0, 100, 10}, 100, false, {}},  // leaves the texture
        {{0, 0, 0, 10}, 100, false, {}},      // no area
        {{0, 0, 10, 10}, 0, false, {}},       // no pixels per unit
    };
    // The rectangle starts inside the 300 pixel wide texture but ends at 250 + 100 = 350.
    console.ExpectError("A sprite rectangle (250, 0, 100 x 10) does not fit the texture solid");
    console.ExpectError("A sprite rectangle (0, 0, 0 x 10) does not fit the texture solid");
    console.ExpectError("A sprite of solid needs positive pixels per unit");
    console.ExpectError("A sprite needs a texture");
    for (const auto& c : cases) {
        auto sprite = engine::Sprite::Create(texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit);
        ASSERT_EQ(sprite != nullptr, c.made) << c.rect.x << " " << c.rect.width;
        if (sprite) EXPECT_EQ(sprite->size(), c.size);
    }
    // Counted before the call with a null texture, which logs a fourth error. Three here means the
    // two good cases logged nothing.
    EXPECT_EQ(console.Errors().size(), 3u);
    EXPECT_EQ(engine::Sprite::Create(nullptr), nullptr);
}

TEST_F(SpriteAssetsTest, AtlasGivesItsSpritesInFileOrder) {
    WritePropsAtlas();
    auto atlas = SpriteAtlas::Load(resources() / "Props.json");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(atlas->GetSprites()[0]->name, "coin");
    EXPECT_EQ(atlas->GetSprites()[1]->name, "gem");
    auto gem = atlas->GetSprite("gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->rect, (Rect{64, 32, 128, 96}));
    EXPECT_EQ(gem->pivot, (engine::Vector2{0.5f, 0}));
    // 128 x 96 pixels at the default 100 per unit.
    EXPECT_EQ(gem->size(), (engine::Vector2{1.28f, 0.96f}));
    // The sprite points at the atlas's own texture, not at a second load of the picture.
    EXPECT_EQ(gem->texture, atlas->texture());
    EXPECT_EQ(atlas->GetSprite("coin")->pivot, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(SpriteAssetsTest, AMissingSpriteIsNullAndNamed) {
    WritePropsAtlas();
    auto atlas = SpriteAtlas::Load(resources() / "Props.json");
    ASSERT_NE(atlas, nullptr);
    // HasSprite is the quiet question and GetSprite the one that logs: the single error counted
    // below leaves no room for one from here.
    EXPECT_FALSE(atlas->HasSprite("key"));
    console.ExpectError("has no sprite key");
    EXPECT_EQ(atlas->GetSprite("key"), nullptr);
    ASSERT_EQ(console.Errors().size(), 1u);
    EXPECT_NE(console.Errors()[0].find("key"), std::string::npos);
    EXPECT_NE(console.Errors()[0].find("Props.json"), std::string::npos);
}

TEST_F(SpriteAssetsTest, BrokenAtlasesAreRefusedWithTheirPath) {
    // The picture exists, so the descriptions that name it fail for their own fault and not for
    // want of a texture.
    WritePng(resources() / "props.png", kRed, 256, 128);
    struct Case {
        const char* file;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"Truncated.json", R"({"texture": "props.png", "sprites": [)"},
        {"NotAnObject.json", "[1, 2]"},
        {"NoTexture.json", R"({"sprites": []})"},
        {"MissingTexture.json", R"({"texture": "nowhere.png", "sprites": []})"},
        {"NoList.json", R"({"texture": "props.png"})"},
    };
    // MissingTexture.json gives two errors, one from the texture load and one naming the atlas.
    // This covers the first, and the loop expects the second.
    console.ExpectError("Cannot load the texture " + (resources() / "nowhere.png").string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteText(resources() / c.file, c.text);
        // Emptying the log ties the errors checked below to this file alone.
        console.Clear();
        console.ExpectError((resources() / c.file).string());
        EXPECT_EQ(SpriteAtlas::Load(resources() / c.file), nullptr);
        EXPECT_TRUE(AnyErrorMentions(console, (resources() / c.file).string()));
    }
    console.Clear();
    console.ExpectError("Cannot open the sprite atlas " + (resources() / "Absent.json").string());
    EXPECT_EQ(SpriteAtlas::Load(resources() / "Absent.json"), nullptr);
    EXPECT_TRUE(AnyErrorMentions(console, "Absent.json"));
}

// One bad entry must not cost the whole atlas, unlike the faults of the file as a whole, which
// make Load return null.
TEST_F(SpriteAssetsTest, BadEntriesAreLeftOutAndTheRestLoad) {
    WritePng(resources() / "props.png", kRed, 256, 128);
    WriteText(resources() / "Mixed.json", R"({"texture": "props.png", "pixelsPerUnit": 64, "sprites": [
        {"name": "ok", "x": 0, "y": 0, "w": 64, "h": 64},
        {"name": "outside", "x": 200, "y": 0, "w": 64, "h": 64},
        {"name": "words", "x": "left", "y": 0, "w": 64, "h": 64},
        {"x": 0, "y": 0, "w": 1, "h": 1},
        {"name": "ok", "x": 64, "y": 0, "w": 64, "h": 64}
    ]})");
    // One error per refused entry: "outside" ends at 200 + 64 = 264 in a 256 pixel wide picture,
    // "words" has text for x, one has no name, and the second "ok" repeats a name.
    console.ExpectErrors(4);
    auto atlas = SpriteAtlas::Load(resources() / "Mixed.json");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->spriteCount(), 1);
    // The first entry of a repeated name is kept; the second would give x = 64.
    EXPECT_EQ(atlas->GetSprite("ok")->rect.x, 0);
    // 64 pixels at the file's own 64 per unit make one unit.
    EXPECT_EQ(atlas->GetSprite("ok")->size(), (engine::Vector2{1, 1}));
    EXPECT_EQ(console.Errors().size(), 4u);
}

// Borders of sliced sprites come from the atlas: [left, bottom, right, top] in pixels, each at
// least 0 and not wider than the rectangle on its axis; a bad one leaves the entry out.
TEST_F(SpriteAssetsTest, AtlasBordersAreReadAndBadOnesLeaveTheirEntryOut) {
    WritePng(resources() / "panels.png", kRed, 128, 64);
    WriteText(resources() / "Panels.json", R"({"texture": "panels.png", "sprites": [
        {"name": "plain", "x": 0, "y": 0, "w": 64, "h": 64},
        {"name": "framed", "x": 64, "y": 0, "w": 64, "h": 64, "border": [10, 12, 14, 16]},
        {"name": "edge", "x": 64, "y": 0, "w": 64, "h": 64, "border": [32, 0, 32, 64]},
        {"name": "three", "x": 0, "y": 0, "w": 64, "h": 64, "border": [1, 2, 3]},
        {"name": "negative", "x": 0, "y": 0, "w": 64, "h": 64, "border": [-1, 0, 0, 0]},
        {"name": "wide", "x": 0, "y": 0, "w": 64, "h": 64, "border": [40, 0, 30, 0]},
        {"name": "tall", "x": 0, "y": 0, "w": 64, "h": 64, "border": [0, 40, 0, 30]},
        {"name": "words", "x": 0, "y": 0, "w": 64, "h": 64, "border": ["a", 0, 0, 0]}
    ]})");
    // Five entries are refused. Opposite sides are added up: "wide" has 40 + 30 = 70 across 64
    // pixels, though either side alone would fit, and "tall" does the same in height.
    console.ExpectErrors(5);
    auto atlas = SpriteAtlas::Load(resources() / "Panels.json");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 3);
    // An entry without a border field is valid and has no border.
    EXPECT_FALSE(atlas->GetSprite("plain")->HasBorder());
    EXPECT_EQ(atlas->GetSprite("framed")->border, (engine::Vector4{10, 12, 14, 16}));
    // The limit itself is allowed: 32 + 32 = 64 across and 0 + 64 = 64 upwards.
    EXPECT_EQ(atlas->GetSprite("edge")->border, (engine::Vector4{32, 0, 32, 64})) << "a border may fill its axis";
    for (const char* bad : {"three", "negative", "wide", "tall", "words"}) {
        EXPECT_FALSE(atlas->HasSprite(bad)) << bad;
        EXPECT_TRUE(AnyErrorMentions(console, std::string("(") + bad + ") has a bad border")) << bad;
    }
}

// A picture of the resources folder takes its border (and pivot) from the one-picture atlas next
// to it; a description that lacks the picture's sprite is reported and the picture used whole.
TEST_F(SpriteAssetsTest, APictureTakesItsBorderFromTheDescriptionNextToIt) {
    WritePng(resources() / "UI" / "frame.png", kGreen, 96, 48);
    WriteText(resources() / "UI" / "frame.json", R"({"texture": "frame.png", "sprites": [
        {"name": "frame", "x": 0, "y": 0, "w": 96, "h": 48, "border": [20, 8, 20, 8]}]})");
    WritePng(resources() / "UI" / "odd.png", kGreen, 40, 40);
    // The description is well formed but names its sprite "other", while the resolver looks for
    // one named like the picture, so this border of 4 must not be applied.
    WriteText(resources() / "UI" / "odd.json", R"({"texture": "odd.png", "sprites": [
        {"name": "other", "x": 0, "y": 0, "w": 40, "h": 40, "border": [4, 4, 4, 4]}]})");
    auto frame = SpriteResolver::Resolve("UI/frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect, (Rect{0, 0, 96, 48}));
    EXPECT_EQ(frame->border, (engine::Vector4{20, 8, 20, 8}));
    // The key stays the path without its extension; the description adds no further part such as
    // "UI/frame/frame".
    EXPECT_EQ(frame->key, "UI/frame");
    EXPECT_EQ(SpriteResolver::KeyOf(frame), "UI/frame");
    // Checked before the faulty picture is resolved, which does log.
    EXPECT_TRUE(console.Errors().empty());

    console.ExpectError("has no sprite odd; the picture is used whole");
    auto odd = SpriteResolver::Resolve("UI/odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->rect, (Rect{0, 0, 40, 40}));
    EXPECT_FALSE(odd->HasBorder());
}

TEST_F(SpriteAssetsTest, KeysResolveToPicturesAndAtlasSpritesOfTheResourcesFolder) {
    WritePropsAtlas();
    // No description lies next to this picture, so it resolves to its full 40 x 30 without an
    // error.
    WritePng(resources() / "Pictures" / "sun.png", kGreen, 40, 30);
    auto sun = SpriteResolver::Resolve("Pictures/sun");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->rect, (Rect{0, 0, 40, 30}));
    EXPECT_EQ(sun->key, "Pictures/sun");
    // Here the last part of the key is a sprite name and the part before it the atlas file,
    // Props.json.
    auto gem = SpriteResolver::Resolve("Props/gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->rect, (Rect{64, 32, 128, 96}));
    EXPECT_EQ(gem->key, "Props/gem");
    // Asking again gives the same sprite object, not an equal new one.
    EXPECT_EQ(SpriteResolver::Resolve("Props/gem"), gem);
    EXPECT_EQ(SpriteResolver::KeyOf(gem), "Props/gem");
    EXPECT_TRUE(console.Errors().empty());

    for (const char* bad : {"Props/none", "Nothing/here", "../outside", "/absolute"}) {
        console.Clear();
        console.ExpectError(std::string("No sprite ") + bad);
        // Keys that climb out of the folder or start at the root log two errors: the refusal of
        // the path and the general "No sprite" message.
        if (bad[0] == '.' || bad[0] == '/') console.ExpectError(std::string("Not a resources path for a sprite: ") + bad);
        EXPECT_EQ(SpriteResolver::Resolve(bad), nullptr) << bad;
        EXPECT_TRUE(AnyErrorMentions(console, bad)) << bad;
    }
    EXPECT_EQ(SpriteResolver::Resolve(""), nullptr);
}

TEST_F(SpriteAssetsTest, AnInstalledLookupReplacesTheResourcesFolder) {
    auto made = engine::Sprite::Create(Solid(kBlue, 10, 10));
    std::vector<std::string> asked;
    // The lambda refers to `made` and `asked` by reference, so it may run only while this test
    // body does. The key arrives as a view and is stored as a string of its own.
    SpriteResolver::Set([&](std::string_view key) -> engine::SpritePtr {
        asked.emplace_back(key);
        return key == "Shop/banner" ? made : nullptr;
    });
    auto banner = SpriteResolver::Resolve("Shop/banner");
    ASSERT_NE(banner, nullptr);
    // Compares the textures and not the sprite pointers, so the test does not demand that the
    // resolver hand back `made` itself.
    EXPECT_EQ(banner->texture, made->texture);
    EXPECT_EQ(banner->key, "Shop/banner");
    EXPECT_EQ(SpriteResolver::Resolve("Shop/banner"), banner);
    console.ExpectError("No sprite Shop/other");
    EXPECT_EQ(SpriteResolver::Resolve("Shop/other"), nullptr);
    // "Shop/banner" was resolved twice but asked for once, so the second answer came from the
    // cache.
    EXPECT_EQ(asked, (std::vector<std::string>{"Shop/banner", "Shop/other"}));
}

// Reads a tree into live components, then writes them back. The fractions used, such as 0.25 and
// 7.5, are exact in binary, so plain equality is enough.
TEST_F(SpriteAssetsTest, SpriteRendererAndCameraFieldsRoundTripThroughObjectTrees) {
    WritePropsAtlas();
    const auto tree = nlohmann::json::parse(R"({
        "name": "Scene",
        "components": [{"type": "Camera", "orthographicSize": 7.5, "depth": 2, "clearFlags": 1,
                        "backgroundColor": {"r": 0.25, "g": 0.5, "b": 1, "a": 1},
                        "rect": {"x": 0, "y": 0.5, "width": 1, "height": 0.5}, "cullingMask": 3}],
        "children": [{"name": "Gem", "components": [{"type": "SpriteRenderer", "sprite": "Props/gem",
            "color": {"r": 1, "g": 0.5, "b": 0, "a": 0.75}, "sortingLayer": 2, "sortingOrder": -4,
            "flipX": true, "enabled": false}]}]
    })");
    engine::GameObject* root = engine::ObjectTree::Build(tree);
    ASSERT_NE(root, nullptr);
    auto* camera = root->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->orthographicSize, 7.5f);
    EXPECT_EQ(camera->depth, 2);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Nothing);
    EXPECT_EQ(camera->backgroundColor, (engine::Color{0.25f, 0.5f, 1, 1}));
    EXPECT_EQ(camera->rect, (Rect{0, 0.5f, 1, 0.5f}));
    EXPECT_EQ(camera->cullingMask, 3);
    // The renderer is found although the tree disables it.
    auto* gem = root->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(gem->sprite, nullptr);
    EXPECT_EQ(gem->sprite->rect, (Rect{64, 32, 128, 96}));
    EXPECT_EQ(gem->color, (engine::Color{1, 0.5f, 0, 0.75f}));
    EXPECT_EQ(gem->sortingLayer, 2);
    EXPECT_EQ(gem->sortingOrder, -4);
    EXPECT_TRUE(gem->flipX);
    // flipY is not in the tree and keeps its default.
    EXPECT_FALSE(gem->flipY);
    EXPECT_FALSE(gem->enabled());

    const nlohmann::json written = engine::ObjectTree::Write(*root);
    // The renderer is the first component written for the child; no transform entry comes before
    // it.
    const auto& fields = written["children"][0]["components"][0];
    // The sprite is written as its key, not as a rectangle and texture, so reading it again goes
    // through the resolver.
    EXPECT_EQ(fields["sprite"], "Props/gem");
    EXPECT_EQ(fields["color"]["a"], 0.75f);
    EXPECT_EQ(written["components"][0]["rect"]["y"], 0.5f);
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(SpriteAssetsTest, CopiesOfLiveObjectsKeepSpritesMadeInCode) {
    auto* original = SpriteObject(Solid(kBlue, 20, 20), {1, 2, 0});
    auto* copy = engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    // The copy shares the sprite, although it was made in code and no file could supply it again.
    EXPECT_EQ(copy->sprite, original->sprite);
    EXPECT_GT(copy->creationIndex(), original->creationIndex());

    // Once the sprite is gone, its run-time key names nothing.
    const std::string key = SpriteResolver::KeyOf(original->sprite);
    // Both renderers hold the sprite, so both must let go before it is destroyed. The key had to
    // be taken earlier, from the live sprite. That it then fails to resolve shows that the
    // resolver does not keep such sprites alive.
    original->sprite = nullptr;
    copy->sprite = nullptr;
    console.ExpectError("The sprite " + key + " no longer exists");
    EXPECT_EQ(SpriteResolver::Resolve(key), nullptr);
    EXPECT_TRUE(AnyErrorMentions(console, key));
}

// An unresolved key costs only the sprite: the object and its renderer are still built, and the
// sortingOrder field beside it is still read.
TEST_F(SpriteAssetsTest, AnUnknownSpriteKeyInATreeLeavesTheRendererEmptyAndLogs) {
    const auto tree = nlohmann::json::parse(
        R"({"name": "X", "components": [{"type": "SpriteRenderer", "sprite": "Props/none", "sortingOrder": 3}]})");
    console.ExpectError("No sprite Props/none");
    engine::GameObject* root = engine::ObjectTree::Build(tree);
    ASSERT_NE(root, nullptr);
    auto* r = root->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(r->sprite, nullptr);
    EXPECT_EQ(r->sortingOrder, 3);
    EXPECT_TRUE(AnyErrorMentions(console, "Props/none"));
}

}  // namespace
