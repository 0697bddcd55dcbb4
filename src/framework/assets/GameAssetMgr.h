#pragma once
// The one place through which the game loads addressable content (config objects, sprites,
// thumbnails, text assets). Every asset loaded through it stays in a table keyed by address, so
// later requests for the address are answered at once. At start-up InitCache fills the table with
// the labels "gameconfigs" and "props" and loads the four level-type catalogues, then raises
// IsCacheFinish, which the splash screen waits for. It also keeps a table of asset archives
// loaded from files.
//
//   GameAssetMgr::Instance()->LoadAssetAsync<engine::TextAsset>("LevelConfigs/Find_It",
//       [](engine::AssetPtr<engine::TextAsset> text) { if (text) Parse(text->text()); });
//   auto config = GameAssetMgr::GetAddressAsset<PackagePictureConfig>("GameConfigs/PackagePictureConfig");
//
// A load that fails is logged ("Addressable from {address} Load {type} Asset Fail"), hands none
// to its callback or awaiter, and leaves nothing in the table, so a later request tries again.
// Requests for an address whose load is still running wait for that load instead of starting
// another. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/Addressables.h"
#include "engine/content/Asset.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/render/Sprite.h"
#include "framework/core/MonoSingleton.h"
#include "game/state/PropsType.h"

namespace ph {

class GameAssetMgr : public MonoSingleton<GameAssetMgr> {
public:
    static MonoSingletonAttribute SingletonAttribute() {
        return {EMonoSingletonType::CreateOnNewObject, false};
    }

    // The tag of this component's log lines.
    static constexpr const char* TAG = "GameAssetMgr";

    // --- The start-up cache ---

    // Runs InitCache.
    void Initialize() { InitCache(); }
    // Starts the start-up cache and returns at once: the "gameconfigs" config objects (as their
    // registered classes, PackagePictureConfig among them), the "props" sprites and the level-type
    // catalogues load side by side; failures are logged and reported, and IsCacheFinish becomes
    // true in every case. A second call does nothing.
    void InitCache();
    // The running start-up cache (invalid before InitCache).
    const engine::Task<void>& cacheTask() const { return cache_; }
    // Whether the start-up cache has ended. Without a live instance: what tests last set (false
    // at start).
    static bool IsCacheFinish();
    // Sets the answer of IsCacheFinish, on the live instance and for when there is none.
    static void SetCacheFinishedForTests(bool finished);

    // Loads every asset of type T under any of the labels into the table.
    template <typename T>
    engine::Task<void> CacheLoadLabelAssets(std::vector<std::string> labels) {
        return CacheLabels(std::move(labels), LoaderOf<T>());
    }

    // --- Addressable assets ---

    // The loaded asset kept under the address; none when there is no instance, the address is not
    // loaded or its load failed. Throws engine::InvalidAssetCast when the asset is not a T.
    template <typename T>
    static engine::AssetPtr<T> GetAddressAsset(const std::string& address) {
        if (!InstanceExists()) return nullptr;
        const engine::AsyncOperationHandle<>* handle = Instance()->FindHandle(address);
        if (handle == nullptr || handle->Result().empty()) return nullptr;
        return Cast<T>(handle->Result(), address);
    }
    // Hands the asset to the callback: at once, before returning, when the address is in the
    // table (throwing engine::InvalidAssetCast when it is not a T); otherwise when its load ends,
    // with none when the load failed.
    template <typename T>
    void LoadAssetAsync(const std::string& address, std::function<void(engine::AssetPtr<T>)> callback) {
        if (const engine::AsyncOperationHandle<>* handle = FindHandle(address)) {
            engine::AssetPtr<T> asset =
                handle->Result().empty() ? nullptr : Cast<T>(handle->Result(), address);
            if (callback) callback(std::move(asset));
            return;
        }
        LoadWithCallback(address, LoaderOf<T>(),
                         [callback = std::move(callback)](const engine::Asset& asset) {
                             if (callback) callback(asset.As<T>());
                         });
    }
    // The same as a task: completed at once from the table; else the loaded asset, or none when
    // the load failed. Errors raised while starting the load fail the task.
    template <typename T>
    engine::Task<engine::AssetPtr<T>> LoadAssetAsync(const std::string& address) {
        if (const engine::AsyncOperationHandle<>* handle = FindHandle(address)) {
            try {
                return engine::Task<engine::AssetPtr<T>>::FromResult(
                    handle->Result().empty() ? nullptr : Cast<T>(handle->Result(), address));
            } catch (...) {
                return engine::Task<engine::AssetPtr<T>>::FromException(std::current_exception());
            }
        }
        return engine::TypedTask<T>(LoadAsync(address, LoaderOf<T>()));
    }
    // Takes the address out of the table and releases its handle (the loader may then forget it).
    void ReleaseAsset(const std::string& address);
    // Releases every handle of the table and empties it.
    void UnloadAllAddressableAssets();
    // Whether the table holds the address.
    bool HasAddressAsset(const std::string& address) const { return FindHandle(address) != nullptr; }

    static engine::Task<engine::SpritePtr> LoadSpriteAsync(const std::string& address);
    static void LoadSpriteAsync(const std::string& address, std::function<void(engine::SpritePtr)> callback);
    // The sprite of a prop ("Props/coin", "Props/hint", "Props/hourglass"); after the start-up
    // cache the callback runs before this returns. Another value throws std::invalid_argument
    // "propsType:<value>".
    static void GetPropsSprite(PropsType propsType, std::function<void(engine::SpritePtr)> callback);

    // --- Asset archives loaded from files ---

    // The archive kept for the path when it is still loaded; else the file loaded now and kept.
    // None (logged) when the file does not load as an archive.
    std::shared_ptr<engine::AssetBundle> LoadAssetBundle(const std::string& abFilePath);
    // Loads the file on the worker pool, without looking at the table first, and keeps the
    // archive under the path. None (logged) for an empty path or a file that does not load.
    engine::Task<std::shared_ptr<engine::AssetBundle>> LoadAssetBundleAsync(std::string abFilePath);
    // The same, handing the archive to successCallback or calling failCallback.
    engine::Task<void> LoadAssetBundleAsync(
        std::string abFilePath, std::function<void(std::shared_ptr<engine::AssetBundle>)> successCallback,
        std::function<void()> failCallback);
    // Unloads the archive kept for the path (if still loaded) and forgets it. Nothing for an
    // empty path or one not in the table.
    void RemoveAssetBundle(const std::string& abPath, bool unloadAllLoadedObjects);
    // Forgets the first table entry holding the archive and unloads the archive in any case.
    void RemoveAssetBundle(const std::shared_ptr<engine::AssetBundle>& assetBundle,
                           bool unloadAllLoadedObjects);
    // Unloads every archive of the table, leaving the objects already taken from them, and empties it.
    void UnloadAllABAssets();
    std::size_t assetBundleCount() const { return _loadedABMap.size(); }

protected:
    void OnDestroy() override;

private:
    // How to load one C++ type, without templates in the coroutines below.
    struct Loader {
        engine::AssetType type;
        std::string typeName;
        engine::AsyncOperationHandle<> (*start)(const std::string& address);
        bool (*accepts)(const engine::Asset&);
    };
    template <typename T>
    static Loader LoaderOf() {
        return {engine::AssetTypeOf<T>(), engine::TypeName<T>(),
                [](const std::string& address) -> engine::AsyncOperationHandle<> {
                    return engine::Addressables::LoadAssetAsync<T>(address);
                },
                [](const engine::Asset& asset) { return asset.Is<T>(); }};
    }
    template <typename T>
    static engine::AssetPtr<T> Cast(const engine::Asset& asset, const std::string& address) {
        engine::AssetPtr<T> typed = asset.As<T>();
        if (!typed) ThrowInvalidCast(asset, address, engine::TypeName<T>());
        return typed;
    }
    [[noreturn]] static void ThrowInvalidCast(const engine::Asset& asset, const std::string& address,
                                              const std::string& typeName);

    const engine::AsyncOperationHandle<>* FindHandle(const std::string& address) const;
    // The load of the address: the one in progress, or a new one whose success enters the table.
    engine::AsyncOperationHandle<> StartLoad(const std::string& address, const Loader& loader);
    void LoadWithCallback(const std::string& address, const Loader& loader,
                          std::function<void(const engine::Asset&)> callback);
    engine::Task<engine::Asset> LoadAsync(std::string address, Loader loader);
    engine::Task<void> CacheLabels(std::vector<std::string> labels, Loader loader);
    engine::Task<void> RunInitCache();
    static void LogLoadFailure(const std::string& address, const std::string& typeName);
    static std::string PropsAddress(PropsType propsType);

    bool isCacheFinish_ = false;
    std::map<std::string, engine::AsyncOperationHandle<>> _handleDict;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> _loadedABMap;
    // Loads started and not yet ended, by address.
    std::map<std::string, engine::AsyncOperationHandle<>> loading_;
    engine::Task<void> cache_;
    static inline bool cacheFinishedWithoutInstance_ = false;
};

}  // namespace ph
