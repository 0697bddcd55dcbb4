// The waiting steps of MapLevelBase, run on CoroutineTools: the archive routine of a load, the
// unload routine and the delayed close after a failed load.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/content/AssetBundle.h"
#include "engine/core/Guard.h"
#include "engine/scenes/SceneManager.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/core/GameLog.h"
#include "framework/views/LoadingView.h"
#include "framework/views/TipView.h"
#include "framework/views/ViewMgr.h"
#include "play/feedback/EliminateManager.h"
#include "play/input/GameTouchManager.h"
#include "play/level/LevelManager.h"
#include "play/level/MapLevelBase.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph::Map {
namespace {

// The scene that holds the game root and stays loaded.
constexpr const char* kGameScene = "Game";

// One of the picture's three archives, with the texts of its records.
struct ArchiveKind {
    // Put after "Failed to load AssetBundle!" in the error log line, when true.
    bool errorLineHasPath;
    // The crash-report record of a synchronous load that gave the archive.
    const char* syncSucceeded;
    // Put before the path in the details of a failed load.
    const char* detailsLabel;
};
constexpr ArchiveKind kMapArchive{false, "map load sync is succeed", "\n MapABPath:"};
constexpr ArchiveKind kAdapterArchive{true, "level load sync is succeed", "\n LevelABPath:"};
constexpr ArchiveKind kSceneArchive{false, "Scene load sync is succeed", "\n MapLevelScenePath:"};

// One archive of the level being loaded: its load, and where the level holds it.
struct ArchiveLoad {
    const ArchiveKind* kind;
    std::string path;
    bool isPkg;
    std::shared_ptr<engine::AssetBundle>* held;
    engine::Task<engine::AssetBundleLoadResult> load;
};

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The names of the loaded scenes other than "Game", in the engine's order.
std::vector<std::string> PictureScenes() {
    std::vector<std::string> names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (scene != nullptr && scene->name() != kGameScene) names.push_back(scene->name());
    }
    return names;
}

// Unloads every scene but "Game" (as loaded when it starts), each after the one before; ends at
// once when there is none.
engine::Routine UnloadPictureScenes() {
    for (const std::string& name : PictureScenes()) {
        try {
            co_await engine::SceneManager::UnloadSceneAsync(name);
        } catch (const std::exception& e) {
            GameLog::LogError("The scene " + name + " did not unload: " + e.what());
        }
    }
}

// The archive an asynchronous load gave, else the same file loaded synchronously (with its
// records); registered under its own name when held. Null when neither gave one.
std::shared_ptr<engine::AssetBundle> HoldArchive(const ArchiveKind& kind, const std::string& path,
                                                 std::shared_ptr<engine::AssetBundle> loaded) {
    if (!loaded) {
        GameLog::LogError(kind.errorLineHasPath ? "Failed to load AssetBundle!" + path
                                                : std::string("Failed to load AssetBundle!"));
        FirebaseUtil::CrashReportLog("Failed to load AssetBundle!" + path);
        try {
            loaded = engine::AssetBundle::LoadFromFile(path).bundle;
        } catch (const std::exception& e) {
            FirebaseUtil::CrashReportLog(std::string("map sync load fail : ") + e.what());
            GameLog::LogError(e.what());
        }
        if (loaded) FirebaseUtil::LogException(std::runtime_error(kind.syncSucceeded));
    }
    if (loaded) {
        try {
            AssetBundleMgr::AddAssetBundle(loaded->name(), loaded);
        } catch (const std::exception& e) {
            GameLog::LogError(e.what());
        }
    }
    return loaded;
}

}  // namespace

engine::Routine MapLevelBase::LoadAssetBundlesRoutine(std::shared_ptr<MapLevelBase> self) {
    MapLevelBase& level = *self;
    const std::string mapPath = level.MapAssetBundlePath();
    const std::string adapterPath = level.AdapterAssetBundlePath();
    const std::string scenePath = level.SceneAssetBundlePath();

    // 1. Every archive that does not ship with the app must exist as a file.
    const bool mapExists = IsFile(mapPath);
    const bool sceneExists = IsFile(scenePath);
    const bool adapterExists = IsFile(adapterPath);
    if ((!level.mapAssetBundleIsPkg && !mapExists) || (!level.sceneAssetBundleIsPkg && !sceneExists) ||
        (!level.adapterAssetBundleIsPkg && !adapterExists)) {
        std::string details;
        for (const auto& [path, exists] : {std::pair{&mapPath, mapExists}, std::pair{&scenePath, sceneExists},
                                           std::pair{&adapterPath, adapterExists}}) {
            if (!exists) details = details + "\n" + *path + " Exists :False";
        }
        level.LoadFail(MapLevelBaseLoadError(ErrorType::FileIsNotExists, "file exists is false",
                                             level.GetInformation(details)));
        co_return;
    }

    // 2. The previous picture's scenes, one after the other; 3. every archive.
    co_await UnloadPictureScenes();
    AssetBundleMgr::UnloadAllAssetBundles();
    GAME_LOG("卸载所有ab包");

    // 4 to 6. The three archives load side by side and are taken in the order map, adapter, scene,
    // so that each one's records stay its own and in that order.
    std::vector<ArchiveLoad> archives;
    archives.push_back({&kMapArchive, mapPath, level.mapAssetBundleIsPkg, &level.currentMapAssetBundle,
                        engine::AssetBundle::LoadFromFileAsync(mapPath)});
    archives.push_back({&kAdapterArchive, adapterPath, level.adapterAssetBundleIsPkg,
                        &level.currentAdapterAssetBundle,
                        engine::AssetBundle::LoadFromFileAsync(adapterPath)});
    archives.push_back({&kSceneArchive, scenePath, level.sceneAssetBundleIsPkg,
                        &level.currentSceneAssetBundle, engine::AssetBundle::LoadFromFileAsync(scenePath)});
    for (ArchiveLoad& archive : archives) {
        std::shared_ptr<engine::AssetBundle> loaded;
        try {
            loaded = (co_await archive.load).bundle;
        } catch (const std::exception& e) {
            GameLog::LogError(e.what());
        }
        *archive.held = HoldArchive(*archive.kind, archive.path, std::move(loaded));
    }

    // 7. An archive that is still missing fails the load; its downloaded file goes, to be fetched again.
    std::string details;
    for (const ArchiveLoad& archive : archives) {
        if (*archive.held) continue;
        details += archive.kind->detailsLabel + archive.path;
        level.DropArchive(archive.path, archive.isPkg);
    }
    if (!details.empty()) {
        level.LoadFail(MapLevelBaseLoadError(ErrorType::AssetBundleLoadFail, "Asset Bundle Load Fail",
                                             level.GetInformation(details)));
        co_return;
    }

    // 8. The picture's scene beside the game scene. One that does not load leaves no "Map", which
    // the next steps report.
    const std::string sceneName = level.MapID() + "_scene";
    try {
        co_await engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    } catch (const std::exception& e) {
        GameLog::LogError("The scene " + sceneName + " did not load: " + e.what());
    }

    // 9.
    level.LoadScene();
}

engine::Routine MapLevelBase::UnloadRoutine(std::shared_ptr<MapLevelBase> self) {
    GameTouchManager* touch = GameTouchManager::Instance();
    if (touch != nullptr) touch->StopTouch();
    if (EliminateManager* culling = EliminateManager::Instance()) culling->StopEliminate();
    if (touch != nullptr) touch->DisableShield();

    co_await UnloadPictureScenes();
    AssetBundleMgr::UnloadAllAssetBundles();

    try {
        self->OnUnLoadLeveled();
    } catch (...) {
        const std::string text = engine::ExceptionText(std::current_exception());
        FirebaseUtil::LogException(std::runtime_error("OnUnLoadLeveled Exception"));
        GameLog::LogError(text);
    }
    // What the picture held and nothing holds any more.
    engine::AssetBundle::UnloadUnusedAssets();

    if (Action complete = self->unloadCompleteAction) {
        try {
            complete();
        } catch (...) {
            GameLog::LogError(engine::ExceptionText(std::current_exception()));
            FirebaseUtil::LogException(std::runtime_error("unloadCompleteAction Exception"));
        }
    }
}

engine::Routine MapLevelBase::DelayedCloseRoutine() {
    co_await engine::WaitForSeconds(1);
    ViewMgr* views = ViewMgr::Instance();
    if (views != nullptr && views->IsViewShow<LoadingView>()) {
        if (LoadingView* loading = views->GetView<LoadingView>()) loading->CloseLoading();
    }
    try {
        LevelManager* levels = LevelManager::Instance();
        if (levels != nullptr) {
            const LevelManager::FailCloseHooks& hooks = levels->failCloseHooks;
            if (ViewBase* hud = hooks.shownLevelView ? hooks.shownLevelView() : nullptr) hud->CloseSelf();
            if (hooks.showHome) hooks.showHome();
        }
    } catch (...) {
        GameLog::LogError(engine::ExceptionText(std::current_exception()));
    }
    TipUtil::ShowTip("Load Level Failed!!");
}

}  // namespace ph::Map
