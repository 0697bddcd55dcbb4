/*
 * Keeps loaded asset archives in one static map and fills it from a list of files. LoadABs starts
 * the coroutine LoadInTurn, which takes one path at a time, reuses an archive that is still loaded
 * or loads and registers it, and reports once through the action. A file that yields no archive
 * ends the run and may be deleted by DropBrokenFile. UnloadAllAssetBundles empties the map again,
 * which lets the same names be added anew.
 */
#include "framework/assets/AssetBundleMgr.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "framework/core/GameLog.h"

namespace ph {
namespace {

constexpr const char* kTag = "AssetBundleMgr";

}  // namespace

AssetBundleMgr::BundleMap& AssetBundleMgr::Registry() {
    static BundleMap registry;
    return registry;
}

void AssetBundleMgr::AddAssetBundle(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle) {
    // emplace leaves an existing entry as it is, so a duplicate name throws without replacing the
    // registered archive.
    if (!Registry().emplace(name, std::move(bundle)).second) {
        throw std::invalid_argument("An asset archive is already registered under the name " + name);
    }
}

void AssetBundleMgr::UnloadAllAssetBundles() {
    BundleMap bundles;
    // The registry is already empty when the first Unload runs, and the local map keeps the
    // archives alive until the loop ends.
    bundles.swap(Registry());
    for (auto& [name, bundle] : bundles) {
        if (bundle) bundle->Unload(true);
    }
}

std::shared_ptr<engine::AssetBundle> AssetBundleMgr::Get(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::size_t AssetBundleMgr::Count() {
    return Registry().size();
}

bool AssetBundleMgr::IsDownloadedFile(const std::string& path) {
    const std::filesystem::path downloads =
        std::filesystem::path(engine::Application::persistentDataPath()) / kDownloadFolder;
    return engine::DataPath::IsInsideDataFolder(path) && engine::DataPath::IsInsideFolder(path, downloads);
}

void AssetBundleMgr::DropBrokenFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;  // nothing to delete or to keep
    if (!IsDownloadedFile(path)) {
        GameLog::LogError(kTag, "kept the archive " + path + " that does not load: it is not a downloaded file");
        return;
    }
    // remove also returns false, with no error set, when the file is already gone; only a real
    // error is logged.
    if (!std::filesystem::remove(path, ec) && ec) {
        GameLog::LogError(kTag, "cannot delete the archive " + path + " that does not load: " + ec.message());
    }
}

// Both parameters are taken by value because the coroutine outlives the call that started it and
// still needs them after co_await.
engine::Task<void> AssetBundleMgr::LoadInTurn(std::vector<std::string> stack, Action action) {
    BundleMap result;
    while (!stack.empty()) {
        // Paths come off the back: for {"a", "b", "c"} the order is c, b, a. If b fails, a is
        // never tried and c stays registered.
        const std::string path = std::move(stack.back());
        stack.pop_back();
        std::shared_ptr<engine::AssetBundle> bundle = Get(path);
        bool keepFile = false;
        if (!bundle || !bundle->isLoaded()) {
            // An entry can be null or hold an archive unloaded elsewhere. It has to go first,
            // since AddAssetBundle throws on a name that is taken.
            Registry().erase(path);
            bundle = nullptr;
            try {
                engine::AssetBundleLoadResult loaded = co_await engine::AssetBundle::LoadFromFileAsync(path);
                bundle = loaded.bundle;
                // A refusal because the archive is already loaded says nothing bad about the file,
                // so it must not be deleted.
                keepFile = loaded.error == engine::AssetBundleError::AlreadyLoaded;
            } catch (const std::exception& e) {
                // The load itself went wrong, not the file: try once more synchronously.
                GameLog::LogError(e.what());
                // co_await is not allowed inside a catch block, so this second attempt blocks the
                // thread.
                try {
                    bundle = engine::AssetBundle::LoadFromFile(path).bundle;
                } catch (const std::exception& again) {
                    GameLog::LogError(again.what());
                }
            }
            if (bundle) AddAssetBundle(path, bundle);
        }
        if (!bundle) {
            if (!keepFile) DropBrokenFile(path);
            if (action) action(false, std::nullopt);
            co_return;
        }
        result[path] = bundle;
    }
    if (action) action(true, result);
}

void AssetBundleMgr::LoadABs(std::vector<std::string> abPaths, Action action) {
    if (abPaths.empty()) {
        if (action) action(true, BundleMap{});
        return;
    }
    LoadInTurn(std::move(abPaths), std::move(action));
}

}  // namespace ph
