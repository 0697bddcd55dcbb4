/*
 * Loads addressable assets and file archives and keeps them in tables. An addressable request that
 * the table cannot answer goes through StartLoad, which joins a load already in progress or starts
 * one; a Loader carries the requested type into these non-template functions. When a load ends,
 * its callback takes the address out of the in-progress map and, on success, puts the handle in
 * the table. Coroutines and callbacks can outlive the instance, so they hold a reference and test
 * it before touching the tables. Archives have their own table, keyed by path, and OnDestroy
 * empties both.
 */
#include "framework/assets/GameAssetMgr.h"

#include <stdexcept>
#include <utility>

#include "engine/content/DataObject.h"
#include "framework/core/GameLog.h"
#include "framework/core/TextFormat.h"
#include "game/config/MainStoreShowConfig.h"
#include "game/content/ELevelType.h"
#include "game/content/PackagePictureConfig.h"
#include "game/state/GameGlobalData.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

// One level type's catalogue as a step of the start-up cache (the catalogue class of the type).
engine::Task<void> PreLoadLevelTypeConfig(ELevelType type) {
    co_await GameGlobalData::Instance().PreLoadLevelTypeConfig(type);
}

}  // namespace

// --- The start-up cache ---

bool GameAssetMgr::IsCacheFinish() {
    return InstanceExists() ? Instance()->isCacheFinish_ : cacheFinishedWithoutInstance_;
}

void GameAssetMgr::SetCacheFinishedForTests(bool finished) {
    cacheFinishedWithoutInstance_ = finished;
    if (InstanceExists()) Instance()->isCacheFinish_ = finished;
}

void GameAssetMgr::InitCache() {
    if (cache_.valid()) return;
    cache_ = RunInitCache();
}

engine::Task<void> GameAssetMgr::RunInitCache() {
    // The instance may be gone by the time the loads have ended, so the flag is set only after
    // this reference has been tested.
    engine::Ref<GameAssetMgr> self(this);
    // The config classes of "gameconfigs", so their objects load as those classes.
    PackagePictureConfig::Register();
    MainStoreShowConfig::Register();
    // The tasks are all collected before the first one is awaited; awaiting each as it is created
    // would make the loads run one after another.
    std::vector<std::pair<std::string, engine::Task<void>>> loads;
    loads.emplace_back("gameconfigs", CacheLoadLabelAssets<engine::DataObject>({"gameconfigs"}));
    loads.emplace_back("props", CacheLoadLabelAssets<engine::Sprite>({"props"}));
    for (ELevelType type :
         {ELevelType::Find_It, ELevelType::Match, ELevelType::Challenge, ELevelType::Events}) {
        loads.emplace_back(ToString(type), PreLoadLevelTypeConfig(type));
    }
    for (auto& [what, load] : loads) {
        // The try block sits inside the loop so that one failed step neither stops the wait for
        // the others nor keeps the finished flag from being raised.
        try {
            co_await load;
        } catch (const std::exception& e) {
            FirebaseUtil::LogException(e, FormatText("[{0}]::InitCache {1} failed", TAG, what));
        }
    }
    if (self) self->isCacheFinish_ = true;
}

// Both parameters are taken by value because the coroutine uses them after a suspension, when the
// caller's arguments may no longer exist.
engine::Task<void> GameAssetMgr::CacheLabels(std::vector<std::string> labels, Loader loader) {
    engine::Ref<GameAssetMgr> self(this);
    std::vector<engine::ResourceLocation> locations =
        co_await engine::Addressables::LoadResourceLocationsAsync(std::move(labels), engine::MergeMode::Union,
                                                                  loader.type);
    if (!self) co_return;
    std::vector<engine::AsyncOperationHandle<>> loads;
    for (const engine::ResourceLocation& location : locations) {
        // StartLoad returns the existing handle for an address that is loaded or loading, so
        // overlap between this label's assets and earlier requests starts no second load.
        loads.push_back(self->StartLoad(location.primaryKey, loader));
    }
    co_await engine::Addressables::WhenAll(std::move(loads));
}

// --- Addressable assets ---

void GameAssetMgr::ThrowInvalidCast(const engine::Asset& asset, const std::string& address,
                                    const std::string& typeName) {
    throw engine::InvalidAssetCast("The asset of " + address + " is a " + asset.Describe() + ", not a " +
                                   typeName);
}

void GameAssetMgr::LogLoadFailure(const std::string& address, const std::string& typeName) {
    GameLog::LogError(TAG, "Addressable from {0} Load {1} Asset Fail", address, typeName);
}

const engine::AsyncOperationHandle<>* GameAssetMgr::FindHandle(const std::string& address) const {
    auto it = _handleDict.find(address);
    // The pointer leads into the map entry, so it must not be kept beyond a ReleaseAsset or
    // UnloadAllAddressableAssets call.
    return it == _handleDict.end() ? nullptr : &it->second;
}

engine::AsyncOperationHandle<> GameAssetMgr::StartLoad(const std::string& address, const Loader& loader) {
    if (auto it = _handleDict.find(address); it != _handleDict.end()) return it->second;
    // The address alone decides the match, not the type. A sprite request can therefore receive
    // the handle of a running text load, which is why LoadWithCallback and LoadAsync check the
    // result with loader.accepts.
    if (auto it = loading_.find(address); it != loading_.end()) return it->second;
    engine::AsyncOperationHandle<> handle = loader.start(address);
    // Entered before the completion callback is attached, so the callback's erase finds the entry
    // even if it runs straight away; in the opposite order a finished load could stay listed as
    // running.
    loading_[address] = handle;
    // Registered first, so the table holds the asset before any requester hears of it.
    handle.Completed([self = engine::Ref<GameAssetMgr>(this), address,
                      typeName = loader.typeName](const engine::AsyncOperationHandle<>& done) {
        GameAssetMgr* mgr = self.get();
        // Erased whatever the outcome, since an entry left behind by a failed load would be handed
        // to later requests and block a new try.
        if (mgr != nullptr) mgr->loading_.erase(address);
        if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
            // Released with the last copy of its handle; nothing stays in the table.
            LogLoadFailure(address, typeName);
            return;
        }
        if (mgr != nullptr) mgr->_handleDict[address] = done;
    });
    return handle;
}

void GameAssetMgr::LoadWithCallback(const std::string& address, const Loader& loader,
                                    std::function<void(const engine::Asset&)> callback) {
    engine::AsyncOperationHandle<> handle;
    // Only the start of the load is covered. An exception here means there is no handle to wait
    // on, so the callback gets an empty asset at once and still runs exactly once.
    try {
        handle = StartLoad(address, loader);
    } catch (const std::exception& e) {
        LogLoadFailure(address, loader.typeName);
        FirebaseUtil::LogException(e);
        callback({});
        return;
    }
    handle.Completed(
        [address, loader, callback = std::move(callback)](const engine::AsyncOperationHandle<>& done) {
            if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
                // Not logged here, because the callback attached in StartLoad logs the failed load
                // once, however many requesters were waiting for it.
                callback({});
            } else if (!loader.accepts(done.Result())) {
                // The load of another type was already running for this address.
                LogLoadFailure(address, loader.typeName);
                callback({});
            } else {
                callback(done.Result());
            }
        });
}

engine::Task<engine::Asset> GameAssetMgr::LoadAsync(std::string address, Loader loader) {
    engine::AsyncOperationHandle<> handle = StartLoad(address, loader);
    co_await handle.AsTask();
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) co_return engine::Asset{};
    // A type mismatch on a load that was shared while running yields an empty asset, whereas a
    // mismatch on an asset already in the table raises InvalidAssetCast in the header's templates.
    if (!loader.accepts(handle.Result())) {
        LogLoadFailure(address, loader.typeName);
        co_return engine::Asset{};
    }
    co_return handle.Result();
}

void GameAssetMgr::ReleaseAsset(const std::string& address) {
    // Only finished loads are looked up. A load still in progress is not cancelled and enters the
    // table when it succeeds.
    auto it = _handleDict.find(address);
    if (it == _handleDict.end()) return;
    // The handle is moved out and its entry erased before the release, so the table never lists a
    // handle that has been released.
    engine::AsyncOperationHandle<> handle = std::move(it->second);
    _handleDict.erase(it);
    handle.Release();
}

void GameAssetMgr::UnloadAllAddressableAssets() {
    std::map<std::string, engine::AsyncOperationHandle<>> handles;
    // Swapping into a local map empties the table first, so code that runs during the releases
    // cannot find a handle that is about to go or disturb the iteration.
    handles.swap(_handleDict);
    for (auto& [address, handle] : handles) handle.Release();
}

engine::Task<engine::SpritePtr> GameAssetMgr::LoadSpriteAsync(const std::string& address) {
    GameAssetMgr* mgr = Instance();
    if (mgr == nullptr) return engine::Task<engine::SpritePtr>::FromResult(nullptr);
    return mgr->LoadAssetAsync<engine::Sprite>(address);
}

void GameAssetMgr::LoadSpriteAsync(const std::string& address,
                                   std::function<void(engine::SpritePtr)> callback) {
    GameAssetMgr* mgr = Instance();
    // Without an instance the callback is not run, while the task overload completes with null;
    // callers that must hear back in that case need the task form.
    if (mgr == nullptr) return;
    mgr->LoadAssetAsync<engine::Sprite>(address, std::move(callback));
}

std::string GameAssetMgr::PropsAddress(PropsType propsType) {
    switch (propsType) {
        case PropsType::Coin:
            return "Props/coin";
        case PropsType::Magnifier:
            return "Props/hint";
        case PropsType::Hourglasses:
            return "Props/hourglass";
    }
    // Reached only by a value outside the three cases, such as one cast from an integer.
    // GetPropsSprite builds the address first, so the exception leaves it before any load starts
    // and the callback is not run.
    throw std::invalid_argument(FormatText("propsType:{0}", static_cast<int>(propsType)));
}

void GameAssetMgr::GetPropsSprite(PropsType propsType, std::function<void(engine::SpritePtr)> callback) {
    LoadSpriteAsync(PropsAddress(propsType), std::move(callback));
}

// --- Asset archives loaded from files ---

namespace {

void LogNotAnArchive(const std::string& path) {
    GameLog::LogError("请确认" + path + "确实是AssetBundle资源文件");
}

}  // namespace

std::shared_ptr<engine::AssetBundle> GameAssetMgr::LoadAssetBundle(const std::string& abFilePath) {
    if (auto it = _loadedABMap.find(abFilePath); it != _loadedABMap.end()) {
        // An archive can be unloaded through another holder of the pointer while its entry
        // remains. Such an entry is dropped and the file is loaded again.
        if (it->second && it->second->isLoaded()) return it->second;
        _loadedABMap.erase(it);
    }
    engine::AssetBundleLoadResult loaded = engine::AssetBundle::LoadFromFile(abFilePath);
    if (!loaded) {
        LogNotAnArchive(abFilePath);
        return nullptr;
    }
    _loadedABMap[abFilePath] = loaded.bundle;
    return loaded.bundle;
}

engine::Task<std::shared_ptr<engine::AssetBundle>> GameAssetMgr::LoadAssetBundleAsync(
    std::string abFilePath) {
    if (abFilePath.empty()) {
        GameLog::LogError("abFilePath is null or empty");
        co_return nullptr;
    }
    // Tested after the await. If the instance has gone, the caller still receives the archive, but
    // no table keeps it and unloading it is left to the caller.
    engine::Ref<GameAssetMgr> self(this);
    engine::AssetBundleLoadResult loaded = co_await engine::AssetBundle::LoadFromFileAsync(abFilePath);
    if (!loaded) {
        LogNotAnArchive(abFilePath);
        co_return nullptr;
    }
    if (self) self->_loadedABMap[abFilePath] = loaded.bundle;
    co_return loaded.bundle;
}

engine::Task<void> GameAssetMgr::LoadAssetBundleAsync(
    std::string abFilePath, std::function<void(std::shared_ptr<engine::AssetBundle>)> successCallback,
    std::function<void()> failCallback) {
    if (abFilePath.empty()) {
        GameLog::LogError("abFilePath is null or empty");
        // Both callbacks are optional. Every failing path calls failCallback before it ends, so a
        // caller hears of an empty path in the same way as of a file that does not load.
        if (failCallback) failCallback();
        co_return;
    }
    engine::Ref<GameAssetMgr> self(this);
    engine::AssetBundleLoadResult loaded = co_await engine::AssetBundle::LoadFromFileAsync(abFilePath);
    if (!loaded) {
        LogNotAnArchive(abFilePath);
        if (failCallback) failCallback();
        co_return;
    }
    if (self) self->_loadedABMap[abFilePath] = loaded.bundle;
    if (successCallback) successCallback(loaded.bundle);
}

void GameAssetMgr::RemoveAssetBundle(const std::string& abPath, bool unloadAllLoadedObjects) {
    if (abPath.empty()) return;
    auto it = _loadedABMap.find(abPath);
    if (it == _loadedABMap.end()) return;
    // The local pointer keeps the archive alive after its entry is erased, so it can be unloaded
    // once the table has forgotten it.
    std::shared_ptr<engine::AssetBundle> bundle = std::move(it->second);
    _loadedABMap.erase(it);
    if (bundle) bundle->Unload(unloadAllLoadedObjects);
}

void GameAssetMgr::RemoveAssetBundle(const std::shared_ptr<engine::AssetBundle>& assetBundle,
                                     bool unloadAllLoadedObjects) {
    if (!assetBundle) return;
    // The table is keyed by path, so finding an archive by its pointer takes a walk through the
    // entries.
    for (auto it = _loadedABMap.begin(); it != _loadedABMap.end(); ++it) {
        if (it->second == assetBundle) {
            _loadedABMap.erase(it);
            // The loop has to stop here, because erasing has invalidated the iterator that the
            // next step would advance.
            break;
        }
    }
    assetBundle->Unload(unloadAllLoadedObjects);
}

void GameAssetMgr::UnloadAllABAssets() {
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundles;
    // As with the addressable table, the entries are taken out first and the archives unloaded
    // from the local copy.
    bundles.swap(_loadedABMap);
    for (auto& [path, bundle] : bundles) {
        if (bundle) bundle->Unload(false);
    }
}

void GameAssetMgr::OnDestroy() {
    // Loads still running are not waited for. Their callbacks skip the table once their reference
    // to the instance is null.
    UnloadAllAddressableAssets();
    UnloadAllABAssets();
}

}  // namespace ph
