#pragma once
// Asset archives: zip files with a manifest ("manifest.json", docs/content.md) listing their
// objects (textures, sprites, atlases, templates, scenes, text assets, config objects). Objects
// are read from the zip into memory and decoded when first asked for; nothing is extracted to
// disk (an asynchronous load decodes the pictures ahead, see LoadFromFileAsync). While an archive
// is loaded its scenes can be loaded by name through SceneManager.
//
//   engine::AssetBundleLoadResult loaded = engine::AssetBundle::LoadFromFile(path);
//   if (!loaded) { /* loaded.error, loaded.message: the caller decides whether to delete the file */ }
//   auto tile = loaded.bundle->LoadAsset<engine::Texture>("tile_0");
//   engine::SceneManager::LoadScene("ocean", engine::LoadSceneMode::Additive);
//   loaded.bundle->Unload(true);
//
// An archive keeps every object loaded from it. Unload(false) closes it and leaves those objects
// loaded, held by the engine until UnloadUnusedAssets() finds nothing else using them;
// Unload(true) drops them as well, so they live on only where something still holds them. Two
// archives of one name are never loaded at once. Main thread only, except where said.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/content/Asset.h"
#include "engine/content/AssetType.h"
#include "engine/core/TypeName.h"

namespace engine {

class ZipReader;

enum class AssetBundleError {
    None,
    FileNotFound,     // no file at the path
    NotAnArchive,     // not a zip file, or a truncated or inconsistent one
    MissingManifest,  // a zip without manifest.json
    BadManifest,      // a manifest that is not valid, or names entries the zip lacks
    UnsafeEntry,      // a zip entry whose name is absolute or contains ".."
    AlreadyLoaded,    // an archive of the same name is loaded
};

std::string_view ToString(AssetBundleError error);

class AssetBundle;

// The outcome of loading an archive: the archive, or why there is none.
struct AssetBundleLoadResult {
    std::shared_ptr<AssetBundle> bundle;  // null on failure
    AssetBundleError error = AssetBundleError::None;
    std::string message;  // why it failed, naming the file; empty on success

    explicit operator bool() const { return bundle != nullptr; }
};

// One object the manifest lists.
struct AssetBundleEntry {
    std::string name;  // unique in the archive
    AssetType type = AssetType::TextAsset;
    std::string path;        // the zip entry
    nlohmann::json options;  // the manifest entry's other members (sprite settings, ...)
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
    struct Key {};

public:
    static constexpr std::string_view kManifestName = "manifest.json";

    // Opens the archive and reads its manifest. A failure is also written to the console.
    static AssetBundleLoadResult LoadFromFile(const std::filesystem::path& file);
    // The same with the file work on the worker pool; the result arrives on the main thread. The
    // archive's pictures (textures, sprites, atlases) are decoded too, on the worker pool, one job
    // a PNG, and uploaded to the live renderers a few a frame (Renderer::PrepareEverywhere), so
    // the archive arrives with them ready: asking for them, or building a scene that draws them,
    // decodes nothing. A picture that does not decode is left for the request that asks for it,
    // which reports why.
    static Task<AssetBundleLoadResult> LoadFromFileAsync(std::filesystem::path file);
    // The archives loaded now.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    // Frees the objects of archives unloaded with Unload(false) that nothing else holds any
    // more; returns how many were freed.
    static std::size_t UnloadUnusedAssets();

    AssetBundle(Key, std::shared_ptr<ZipReader> zip, std::string name, std::vector<AssetBundleEntry> entries);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The manifest's "name", else the file's stem.
    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const;
    // False once unloaded: the archive is gone and loads from it fail.
    bool isLoaded() const { return loaded_; }
    bool Contains(std::string_view assetName) const { return byName_.contains(std::string(assetName)); }
    // Whether the object is decoded and kept (after a request, or ahead by an asynchronous load).
    bool IsObjectLoaded(std::string_view assetName) const {
        return objects_.contains(std::string(assetName));
    }
    const std::vector<AssetBundleEntry>& entries() const { return entries_; }
    // The names of the objects that are not scenes, in manifest order.
    std::vector<std::string> GetAllAssetNames() const;
    // The zip paths of the scenes, in manifest order; a scene loads by its name or its path.
    std::vector<std::string> GetAllScenePaths() const;

    // The object of that name as T, decoded on first use and kept; null (with a console error)
    // when the archive is unloaded, has no such object, or it is not a T.
    template <typename T>
    AssetPtr<T> LoadAsset(std::string_view assetName) {
        return LoadNow(assetName, RequestOf<T>()).template As<T>();
    }
    // The same with reading and decoding on the worker pool.
    template <typename T>
    Task<AssetPtr<T>> LoadAssetAsync(std::string assetName) {
        return TypedTask<T>(LoadLater(shared_from_this(), std::move(assetName), RequestOf<T>()));
    }

    // Closes the archive. With unloadAllLoadedObjects the archive's objects are dropped too;
    // without, they stay loaded until UnloadUnusedAssets(). Nothing once unloaded.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct Request {
        AssetType type;
        std::string typeName;
        bool (*accepts)(const Asset&);
    };
    template <typename T>
    static Request RequestOf() {
        return {AssetTypeOf<T>(), TypeName<T>(), [](const Asset& a) { return a.Is<T>(); }};
    }
    // The entry to load for a request; null with a console error when there is none to load.
    const AssetBundleEntry* Check(std::string_view assetName, const Request& request) const;
    // A kept object as the request wants it; empty with a console error when it is not that.
    Asset Accept(const Asset& asset, const AssetBundleEntry& entry, const Request& request) const;
    Asset LoadNow(std::string_view assetName, const Request& request);
    static Task<Asset> LoadLater(std::shared_ptr<AssetBundle> self, std::string assetName, Request request);
    std::optional<nlohmann::json> SceneJson(std::string_view nameOrPath) const;
    void Close();

    // The open zip the objects are read from (shared with jobs reading it).
    std::shared_ptr<ZipReader> zip_;
    // The manifest's name, or the file's stem.
    std::string name_;
    // The manifest's objects, in its order.
    std::vector<AssetBundleEntry> entries_;
    // Index into entries_ by object name.
    std::unordered_map<std::string, std::size_t> byName_;
    // The objects decoded so far and kept, by name.
    std::unordered_map<std::string, Asset> objects_;
    // The SceneManager source of the archive's scenes; 0 when it has none.
    int sceneSource_ = 0;
    // False once unloaded.
    bool loaded_ = true;

    friend struct AssetBundleLoader;
};

}  // namespace engine
