#pragma once
// Addressable content: assets loaded by address through the catalogue content/catalog.json
// (docs/content.md), files read and decoded on the worker pool, results handed over on the main
// thread through handles (AsyncOperationHandle.h).
//
//   auto handle = engine::Addressables::LoadAssetAsync<engine::TextAsset>("LevelConfigs/Find_It");
//   auto locations = co_await engine::Addressables::LoadResourceLocationsAsync({"props"}, MergeMode::Union,
//                                                                              AssetType::Sprite);
//
// The catalogue is read on first use from Application::ContentRoot() / "catalog.json", once per
// runtime. A load of an address the catalogue lacks, of a type the entry is not, or whose file
// does not decode fails (a console error says why) and is not kept, so a later load tries again.
// Main thread only; a runtime must be current.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/AssetType.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/content/ContentCatalog.h"
#include "engine/core/TypeName.h"
#include "engine/objects/Runtime.h"

namespace engine {

class Addressables {
public:
    // Loads the asset at `address` as T. Loads of one address and type share one operation while
    // any handle to it lives.
    template <typename T>
    static AsyncOperationHandle<T> LoadAssetAsync(std::string_view address) {
        return AsyncOperationHandle<T>(LoadAsset(address, Request{AssetTypeOf<T>(), typeid(T), TypeName<T>(),
                                                                  [](const Asset& a) { return a.Is<T>(); }}));
    }
    template <typename T>
    static AsyncOperationHandle<T> LoadAssetAsync(const ResourceLocation& location) {
        return LoadAssetAsync<T>(location.primaryKey);
    }

    // The locations of the assets carrying the labels (any of them with Union, all with
    // Intersection), in catalogue order, optionally only of one type.
    static Task<std::vector<ResourceLocation>> LoadResourceLocationsAsync(
        std::vector<std::string> labels, MergeMode mode = MergeMode::Union,
        std::optional<AssetType> type = std::nullopt);
    // The same, only of the type T is loaded from.
    template <typename T>
    static Task<std::vector<ResourceLocation>> LoadResourceLocationsAsync(std::vector<std::string> labels,
                                                                          MergeMode mode = MergeMode::Union) {
        return LoadResourceLocationsAsync(std::move(labels), mode, AssetTypeOf<T>());
    }

    // A task that completes when every handle's load has ended, succeeded or failed.
    static Task<void> WhenAll(std::vector<AsyncOperationHandle<>> handles);

    // Loads the scene asset at `address` and then the scene, named after the asset's last address
    // segment ("Scenes/Game" loads the scene "Game"). The task fails when either cannot be loaded.
    static Task<Scene*> LoadSceneAsync(std::string address, LoadSceneMode mode = LoadSceneMode::Single);

    // Gives up a handle's hold on its asset (AsyncOperationHandle::Release).
    static void Release(AsyncOperationHandle<>& handle) { handle.Release(); }

    // The catalogue in use, read on first use.
    static const ContentCatalog& Catalog();
    // Replaces the catalogue with the one in `file` (its files are relative to its folder) and
    // forgets the loads kept so far; handles already given keep their assets. False (and the
    // catalogue left empty) when the file cannot be read.
    static bool LoadContentCatalog(const std::filesystem::path& file);

private:
    struct Request {
        AssetType type;
        std::type_index cppType;
        std::string typeName;
        bool (*accepts)(const Asset&);
    };
    static AsyncOperationHandle<> LoadAsset(std::string_view address, Request request);
};

}  // namespace engine
