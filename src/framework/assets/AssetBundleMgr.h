#pragma once
// The registry of the asset archives loaded for the level being played, so that all of them can
// be unloaded in one call, and a loader of a list of archive files one after another. The
// registry holds the archives until they are unloaded; the files belong to their callers, and the
// loader deletes only a broken file that was downloaded (below the data folder's download folder).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/AssetBundle.h"

namespace ph {

class AssetBundleMgr {
public:
    using BundleMap = std::map<std::string, std::shared_ptr<engine::AssetBundle>>;

    // Registers the archive under `name`. A name already registered throws std::invalid_argument;
    // callers empty the registry first.
    static void AddAssetBundle(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle);
    // Unloads every registered archive with every object loaded from it, then empties the registry.
    static void UnloadAllAssetBundles();
    // The archive registered under `name`; null when none is.
    static std::shared_ptr<engine::AssetBundle> Get(const std::string& name);
    static std::size_t Count();

    // The folder of the data folder that downloaded level files are stored in.
    static constexpr const char* kDownloadFolder = "AllLevelAssets";
    // Whether `path` lies below <data>/AllLevelAssets and inside the data folder, by its text and
    // with symbolic links followed: the only archives LoadABs may delete.
    static bool IsDownloadedFile(const std::string& path);

    // Loads the archive files one after another, the last path first, registering each under its
    // path, then calls action(true, path → archive). At the first file that does not load as an
    // archive the paths after it are not loaded and action(false, none) is called; that file is
    // deleted (so it is downloaded again) when it lies in the download folder (IsDownloadedFile),
    // any other file (one shipped with the app, say) is logged and kept. An empty list reports
    // success at once. A path whose archive is registered and loaded is taken from the registry
    // without loading it again; a file refused only because an archive of the same name is loaded
    // is reported but not deleted.
    static void LoadABs(std::vector<std::string> abPaths,
                        std::function<void(bool, const std::optional<BundleMap>&)> action);

private:
    using Action = std::function<void(bool, const std::optional<BundleMap>&)>;
    static BundleMap& Registry();
    static engine::Task<void> LoadInTurn(std::vector<std::string> stack, Action action);
    // Deletes a broken downloaded archive; logs and keeps any other file.
    static void DropBrokenFile(const std::string& path);
};

}  // namespace ph
