/*
 * Compares the content folder with the asset catalogue in both directions. The test walks the
 * catalogue once, noting each entry's path and starting its load, then walks the folder on disk
 * and requires a noted path for each regular file outside the excluded folders. Only then does it
 * run frames until the loads have finished and check their results one by one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/content/Addressables.h"
#include "engine/content/DataObject.h"
#include "engine/content/SceneAsset.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/data/Prefab.h"
#include "engine/render/SpriteAtlas.h"
#include "support/EngineTest.h"

namespace {

using engine::Addressables;
using engine::AssetType;

class ShippedContentTest : public test_support::EngineTest {};

// The folders that have ways of their own: the resources folder, the packaged read-only files and
// the sound clips (read by name from content/sounds, docs/audio.md).
bool OutsideTheCatalogue(const std::filesystem::path& relative) {
    // The first path component decides, so "sounds/a/b" gives "sounds". The path must not be
    // empty, because an empty one has no first component to read.
    const std::string first = relative.begin()->string();
    // Sound clips are found by name in their own folder (engine::AudioClip), fonts by the text layer.
    return relative == "catalog.json" || first == "resources" || first == "packaged" || first == "sounds" ||
           first == "fonts";
}

// The typed handles are returned as the untyped handle, which lets loads of different asset types
// share one vector.
engine::AsyncOperationHandle<> Load(const engine::ResourceLocation& location) {
    switch (location.type) {
        case AssetType::Texture:
            return Addressables::LoadAssetAsync<engine::Texture>(location);
        case AssetType::Sprite:
            return Addressables::LoadAssetAsync<engine::Sprite>(location);
        case AssetType::SpriteAtlas:
            return Addressables::LoadAssetAsync<engine::SpriteAtlas>(location);
        case AssetType::Prefab:
            return Addressables::LoadAssetAsync<engine::Prefab>(location);
        case AssetType::Scene:
            return Addressables::LoadAssetAsync<engine::SceneAsset>(location);
        case AssetType::TextAsset:
            return Addressables::LoadAssetAsync<engine::TextAsset>(location);
        case AssetType::DataObject:
            return Addressables::LoadAssetAsync<engine::DataObject>(location);
    }
    return {};
}

TEST_F(ShippedContentTest, TheCatalogueNamesEveryContentFileAndEachOneLoads) {
    const std::filesystem::path root = engine::Application::ContentRoot();
    const auto& entries = Addressables::Catalog().entries();
    ASSERT_FALSE(entries.empty());
    // Reading the catalogue must not have logged an error either.
    EXPECT_TRUE(console.Errors().empty());

    std::set<std::string> named;
    std::vector<engine::AsyncOperationHandle<>> loads;
    for (const auto& entry : entries) {
        named.insert(entry.location.internalId);
        loads.push_back(Load(entry.location));
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (!file.is_regular_file()) continue;
        const auto relative = std::filesystem::relative(file.path(), root);
        if (OutsideTheCatalogue(relative)) continue;
        // The generic form uses forward slashes on each platform, which is the form compared with
        // the catalogue's ids.
        EXPECT_TRUE(named.contains(relative.generic_string())) << relative << " has no catalogue entry";
    }

    auto all = Addressables::WhenAll(loads);
    ASSERT_TRUE(RunUntil([&] { return all.IsCompleted(); }));
    for (const auto& load : loads) {
        // Checking the loads singly lets a failure name its own address and error.
        EXPECT_EQ(load.Status(), engine::AsyncOperationStatus::Succeeded)
            << load.address() << ": " << load.Error();
    }
}

}  // namespace
