#pragma once
// The three files of one daily-events level: map and scene archive, shared with the find-it
// picture of the same map (entries M_MapAsset and M_SceneAsset, packaged when M is "ocean"), and
// the adapter archive of the day's theme (entry H_AdapterAsset in the events folder, never
// packaged), shared by every level of that theme.
//
//     auto level = MapAssetMgr::Instance()->GetOrCreateEventsMapAsset(
//         {.mapID = "ocean", .sceneID = "ocean_3", .themeName = "animal", .mapUrl = ..., ...});
//     MapAssetMgr::Instance()->CacheEventsMapAsset(level, true);
//
// It is made from the level's plain facts (Source): the events catalogue that gives them is not
// part of this layer yet. Made by MapAssetMgr; main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "game/content/LevelIndependentAssets.h"

namespace ph {

class MapAssetMgr;

class EventsMapAsset {
    struct Key {};

public:
    using Action = LevelIndependentAssets::Action;

    // What an events level needs from the events catalogue.
    struct Source {
        std::string mapID;      // the picture (the level's map_id)
        std::string sceneID;    // the level inside the theme's positions (its scene_id)
        std::string themeName;  // the theme's name, such as "animal"
        std::string mapUrl;     // the three download URLs, from the events catalogue
        std::string sceneUrl;
        std::string adapterUrl;
    };

    static constexpr std::string_view _mapAsset = "MapAsset";
    static constexpr std::string_view _sceneAsset = "SceneAsset";
    static constexpr std::string_view _adapterAsset = "AdapterAsset";
    // The one map whose archives ship inside the app.
    static constexpr std::string_view _packageMapId = "ocean";

    // The level's three entries made or fetched through `registry`; null when one is refused.
    static std::shared_ptr<EventsMapAsset> Create(MapAssetMgr& registry, Source source);

    EventsMapAsset(Key, Source source);
    EventsMapAsset(const EventsMapAsset&) = delete;
    EventsMapAsset& operator=(const EventsMapAsset&) = delete;

    const std::string& mapID() const { return source_.mapID; }
    const std::string& sceneID() const { return source_.sceneID; }
    const std::string& themeName() const { return source_.themeName; }
    const std::string& currentMapStorageUrl() const { return source_.mapUrl; }
    const std::string& currentSceneStorageUrl() const { return source_.sceneUrl; }
    const std::string& currentAdapterStorageUrl() const { return source_.adapterUrl; }

    const std::shared_ptr<LevelIndependentAssets>& currentMapAsset() const { return map_; }
    const std::shared_ptr<LevelIndependentAssets>& currentSceneAsset() const { return scene_; }
    const std::shared_ptr<LevelIndependentAssets>& currentAdapterAsset() const { return adapter_; }

    // The paths to open: each entry's packaged copy while it is used, else its live copy.
    const std::string& localPathMapAssetPath() const { return map_->GetEventsLocalPath(); }
    const std::string& localPathSceneAssetPath() const { return scene_->GetEventsLocalPath(); }
    const std::string& localPathAdapterAssetPath() const { return adapter_->GetEventsLocalPath(); }

    // Subscribes `succesAction` (when set) to the three saves and downloads the three files.
    void CacheAsset(bool addFirst, const Action& succesAction = {});
    // All three are stored.
    bool IsAllAssetSave2Local() const;
    bool AdapterAssetIsPackageAsset() const { return adapter_->IsPackageAsset(); }
    // Mean of the three files' progress (each 0 or 1).
    float DownLoadProgress() const;
    void RefreshAllAssetState();

private:
    Source source_;
    std::shared_ptr<LevelIndependentAssets> map_;
    std::shared_ptr<LevelIndependentAssets> scene_;
    std::shared_ptr<LevelIndependentAssets> adapter_;
};

}  // namespace ph
