#pragma once
// The five files of one find-it or match picture on the device: map, scene and adapter archives,
// treasure positions and thumbnail. Computes the paths the level loader opens, downloads the files,
// stages replacements and puts them live, and loads the thumbnail as a texture.
//
//     auto picture = MapAssetMgr::Instance()->GetOrCreateMapAsset(findIt, findIt->GetLevelData("ocean"));
//     picture->TryGetThumbnailAsset([card](std::shared_ptr<engine::Texture> t, const std::string&) { ... });
//
// Entries (M the map id, T the thumbnail name) are shared through the registry by id, so the
// find-it and the match form of a picture share map, scene and thumbnail:
//   map M_MapAsset, scene M_SceneAsset, thumbnail T.png (both forms);
//   adapter M_AdapterAsset / M_AdapterAsset_match, positions M_TreasurePosAsset.json / ..._match.
// Of a picture listed as packaged (PackagePictureConfig) the thumbnail ships in the app; the
// archives and positions ship only for "ocean", the level a first launch opens.
//
// A packaged thumbnail is an addressable texture ("Thumbnail/<map id>"), loaded through the asset
// manager (GameAssetMgr::LoadAssetAsync), which keeps it for later requests.
//
// Subscriptions to the entries' save events are only added: every CacheAsset, CoverAsset and
// SetDownLoadAllAssetComplete call adds handlers that run on every later save of their entries,
// so callers check IsAllAssetSave2Local (or the state they wait for) in their actions.
// Made by MapAssetMgr; main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "game/content/ELevelType.h"
#include "game/content/LevelData.h"
#include "game/content/LevelIndependentAssets.h"
#include "game/content/OneTypesLevelConfig.h"

namespace ph {

class MapAssetMgr;

class MapAsset {
    struct Key {};

public:
    using Action = LevelIndependentAssets::Action;
    // Gets the thumbnail and the picture's map id.
    using ThumbnailCallback = std::function<void(std::shared_ptr<engine::Texture>, const std::string& mapId)>;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;

    // File names of the picture's files.
    static constexpr std::string_view _mapAsset = "MapAsset";
    static constexpr std::string_view _sceneAsset = "SceneAsset";
    static constexpr std::string_view _adapterAsset = "AdapterAsset";
    static constexpr std::string_view _adapterAssetMatch = "AdapterAssetMatch";
    static constexpr std::string_view _treasurePosAssetMatch = "TreasurePosAssetMatch.json";
    static constexpr std::string_view _treasurePosAsset = "TreasurePosAsset.json";
    // The one picture whose archives ship inside the app.
    static constexpr std::string_view _packageABAsset = "ocean";

    // The picture of a find-it or match catalogue entry, its five entries made or fetched through
    // `registry`; null (logged) for another level type or when an entry is refused.
    static std::shared_ptr<MapAsset> Create(MapAssetMgr& registry,
                                            std::shared_ptr<const OneTypesLevelConfig> levelConfig,
                                            const ph::LevelData& levelData);

    MapAsset(Key, std::shared_ptr<const OneTypesLevelConfig> levelConfig, ph::LevelData levelData);
    // Stops listening to the entries.
    ~MapAsset();
    MapAsset(const MapAsset&) = delete;
    MapAsset& operator=(const MapAsset&) = delete;

    const std::string& levelID() const { return levelID_; }
    const ph::LevelData& GetLevelData() const { return levelData_; }
    const std::shared_ptr<const OneTypesLevelConfig>& GetLevelConfig() const { return levelConfig_; }
    // The catalogue's level type.
    ph::ELevelType GetLevelType() const { return levelConfig_->LevelsType(); }

    const std::shared_ptr<LevelIndependentAssets>& currentMapAsset() const { return map_; }
    const std::shared_ptr<LevelIndependentAssets>& currentSceneAsset() const { return scene_; }
    const std::shared_ptr<LevelIndependentAssets>& currentAdapterAsset() const { return adapter_; }
    const std::shared_ptr<LevelIndependentAssets>& currentTreasurePosAsset() const { return treasurePos_; }
    const std::shared_ptr<LevelIndependentAssets>& currentThumbnailAsset() const { return thumbnailAsset_; }

    // The five download URLs, from the catalogue.
    const std::string& currentMapStorageUrl() const { return mapUrl_; }
    const std::string& currentSceneStorageUrl() const { return sceneUrl_; }
    const std::string& currentAdapterStorageUrl() const { return adapterUrl_; }
    const std::string& currentTreasurePosStorageUrl() const { return treasurePosUrl_; }
    const std::string& currentThumbnailStorageUrl() const { return thumbnailUrl_; }

    // The paths the level loader opens: all five packaged copies while ABIsPackageAsset, else all
    // five live copies (the archives of one picture must come from the same place).
    const std::string& localPathMapAssetPath() const { return OpenPath(*map_); }
    const std::string& localPathSceneAssetPath() const { return OpenPath(*scene_); }
    const std::string& localPathAdapterAssetPath() const { return OpenPath(*adapter_); }
    const std::string& localPathTreasurePosAssetPath() const { return OpenPath(*treasurePos_); }
    const std::string& localPathThumbnailAssetPath() const { return OpenPath(*thumbnailAsset_); }
    // The five staged copies.
    const std::string& localPrePathMapAssetPath() const { return map_->LocalPreResourcesPath(); }
    const std::string& localPrePathSceneAssetPath() const { return scene_->LocalPreResourcesPath(); }
    const std::string& localPrePathAdapterAssetPath() const { return adapter_->LocalPreResourcesPath(); }
    const std::string& localPrePathTreasurePosAssetPath() const {
        return treasurePos_->LocalPreResourcesPath();
    }
    const std::string& localPrePathThumbnailAssetPath() const {
        return thumbnailAsset_->LocalPreResourcesPath();
    }

    // The loaded thumbnail, or null.
    const std::shared_ptr<engine::Texture>& thumbnail() const { return thumbnail_; }

    // The picture is listed as packaged.
    bool IsPackageAsset() const;
    // Map, scene, adapter or positions is used from the package.
    bool HaveOneAssetIsPackage() const;
    // This is the packaged-archives picture and one of its four files is still used from the package.
    bool ABIsPackageAsset() const;
    // Map, scene, adapter and positions are stored (the thumbnail does not count).
    bool IsAllAssetSave2Local() const;
    bool IsAllAssetAndThumbnailSave2Local() const;
    bool HaveOneAssetSave2Local() const;
    // All five staged copies are stored.
    bool IsAllPreAssetSave2Local() const;

    // Subscribes `succesAction` (when set) to the saves of map, scene, adapter and positions and
    // downloads those four. The thumbnail is not fetched.
    void CacheAsset(bool addFirst, const Action& succesAction = {});
    void DownLoadAsset(bool addfirst, const Action& succesAction = {}) { CacheAsset(addfirst, succesAction); }
    // The same for adapter and positions only: what a match form adds to a stored find-it picture.
    void CacheAssetOther(bool addFirst, const Action& succesAction = {});
    // Subscribes `succesAction` (when set) to the saves of all five and downloads all five into
    // their staged copies.
    void CoverAsset(bool addFirst, const Action& succesAction = {});
    // Puts the staged copies live: map, scene (only with isMoveScene), adapter, positions and
    // thumbnail, each when its staged file exists. False when nothing moved.
    bool PreAssetsMoveToAssets(bool isMoveScene);
    // Moves the waiting downloads of all five to the front of the queue.
    void TryMoveFirst();
    // RefreshState of map, scene, adapter and positions.
    void RefreshAllAssetState();
    // Mean of the five files' progress (each 0 or 1).
    float DownLoadProgress() const;
    // Stores `action` (replacing an earlier one) and subscribes the whole-set check to the saves
    // of all five files: every save, of a live or a staged copy, that finds all five stored runs
    // the action. Each call subscribes the check once more, so after two calls it runs twice.
    void SetDownLoadAllAssetComplete(std::function<void()> action);

    // The held thumbnail at once; else loads a stored or packaged one; else downloads it first.
    void TryGetThumbnailAsset(ThumbnailCallback callback);
    // Downloads the thumbnail and, once it is stored, loads it and hands it to `callback`. The
    // callbacks waiting for one download get the texture once, together.
    void DownLoadThumbnailAsset(bool addfirst, ThumbnailCallback callback);
    // Hands a held texture to `callback` at once; then, in every case, drops it and loads the
    // thumbnail anew (a file a save has just replaced is read again), holds the new texture and
    // hands it over too. So with a texture held the callback runs twice: the held one, then the
    // new one. The packaged texture comes through GameAssetMgr, the live PNG is decoded on the
    // worker pool. A live file that cannot be read or decoded is deleted (so it is downloaded
    // again) and logged; then no texture is held and the callback does not run for the new one.
    void GetThumbnailAsset(TextureCallback callback);

private:
    const std::string& OpenPath(const LevelIndependentAssets& entry) const {
        return ABIsPackageAsset() ? entry.PackagePath() : entry.LocalPath();
    }
    // Makes or fetches the five entries; false when one is refused.
    bool Init(MapAssetMgr& registry);
    std::vector<LevelIndependentAssets*> FourFiles() const;
    std::vector<LevelIndependentAssets*> FiveFiles() const;
    void CheckAllComplete();
    void OnThumbnailSaved();
    void LoadPackagedThumbnail(TextureCallback callback);
    void LoadLiveThumbnail(TextureCallback callback);
    void OnThumbnailLoadFailed(const std::string& path, const std::string& why);

    std::string levelID_;
    std::shared_ptr<const OneTypesLevelConfig> levelConfig_;
    ph::LevelData levelData_;
    std::string mapUrl_;
    std::string sceneUrl_;
    std::string adapterUrl_;
    std::string treasurePosUrl_;
    std::string thumbnailUrl_;
    std::shared_ptr<LevelIndependentAssets> map_;
    std::shared_ptr<LevelIndependentAssets> scene_;
    std::shared_ptr<LevelIndependentAssets> adapter_;
    std::shared_ptr<LevelIndependentAssets> treasurePos_;
    std::shared_ptr<LevelIndependentAssets> thumbnailAsset_;
    std::shared_ptr<engine::Texture> thumbnail_;
    // The whole-set action of SetDownLoadAllAssetComplete.
    std::function<void()> action_;
    // Callbacks waiting for the thumbnail's download.
    std::vector<ThumbnailCallback> thumbnailWaiters_;
    // OnThumbnailSaved is subscribed to the thumbnail's saves (once, for all waiters).
    bool thumbnailWatched_ = false;
    // Expires with the picture; loads that finish later hold a weak reference.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace ph
