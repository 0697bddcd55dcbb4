#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ArchiveSprites.h"
#include "engine/content/AssetBundle.h"
#include "engine/render/SpriteResolver.h"
#include "support/ContentFiles.h"
#include "support/EngineTest.h"

namespace {

using engine::ArchiveSprites;

// An archive "pics" with a whole-picture sprite "sun" (40 x 20), an atlas "icons" with the sprites
// "a" and "b", a texture "plain" and a text "notes".
class ArchiveSpritesTest : public test_support::EngineTest {
protected:
    ArchiveSpritesTest() {
        const auto scratch = dataDir.path() / "scratch";
        const std::string sun = test_support::PngBytes({255, 200, 0, 255}, 40, 20, scratch);
        const std::string sheet = test_support::PngBytes({0, 0, 255, 255}, 64, 32, scratch);
        const std::string atlas = R"({"texture": "icons.png", "sprites": [
            {"name": "a", "x": 0, "y": 0, "w": 32, "h": 32}, {"name": "b", "x": 32, "y": 0, "w": 32, "h": 16}]})";
        const std::string manifest = R"({"name": "pics", "assets": [
            {"name": "sun", "type": "Sprite", "path": "sun.png", "pixelsPerUnit": 20},
            {"name": "icons", "type": "SpriteAtlas", "path": "icons.json"},
            {"name": "plain", "type": "Texture", "path": "sun.png"},
            {"name": "notes", "type": "TextAsset", "path": "icons.json"}]})";
        file = dataDir.path() / "pics.ab";
        test_support::WriteZip(file, {{"manifest.json", manifest}, {"sun.png", sun}, {"icons.png", sheet},
                                      {"icons.json", atlas}});
    }
    ~ArchiveSpritesTest() override { engine::SpriteResolver::Set({}); }

    std::filesystem::path file;
};

TEST_F(ArchiveSpritesTest, KeysNameSpritesAndAtlasSpritesOfLoadedArchives) {
    auto loaded = engine::AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(loaded) << loaded.message;
    struct Case {
        const char* key;
        bool found;
        float width;  // world units
    };
    const std::vector<Case> cases{
        {"pics/sun", true, 2.0f},          // a Sprite object, 20 px a unit
        {"pics/icons/b", true, 0.32f},     // a sprite of an atlas, 100 px a unit
        {"pics/icons/c", false, 0},        // the atlas has no such sprite
        {"pics/icons", false, 0},          // an atlas is not a sprite
        {"pics/plain", false, 0},          // nor is a texture
        {"pics/notes/a", false, 0},        // nor a text
        {"pics/moon", false, 0},           // no such object
        {"other/sun", false, 0},           // no archive of that name is loaded
        {"pics", false, 0},                // not a key of archives
        {"pics/icons/a/x", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::SpritePtr sprite = ArchiveSprites::Find(c.key);
        EXPECT_EQ(sprite != nullptr, c.found);
        if (sprite) EXPECT_FLOAT_EQ(sprite->size().x, c.width);
    }
    EXPECT_TRUE(console.Errors().empty()) << console.Errors().front();
}

TEST_F(ArchiveSpritesTest, InstalledLookupResolvesArchiveKeysOnlyWhileTheArchiveIsLoaded) {
    ArchiveSprites::Install();
    {
        auto loaded = engine::AssetBundle::LoadFromFile(file);
        ASSERT_TRUE(loaded);
        EXPECT_NE(engine::SpriteResolver::Resolve("pics/icons/a"), nullptr);
        loaded.bundle->Unload(true);
    }
    engine::SpriteResolver::ClearCache();
    console.ExpectError("No sprite pics/icons/a");
    EXPECT_EQ(engine::SpriteResolver::Resolve("pics/icons/a"), nullptr);
}

}  // namespace
