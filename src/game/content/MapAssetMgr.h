#pragma once
// The registry of level files for the whole process: one MapAsset per picture and mode, one
// EventsMapAsset per events level and one LevelIndependentAssets per file id, each made on the
// first request and the same object ever after, so every screen sees the same download states and
// events. Also the "cache" operations: fetch a level's files unless they are stored, else report
// at once.
//
//     auto* files = MapAssetMgr::Instance();
//     files->CacheMapAsset(findIt, 3, false, {});  // the next picture, at the back of the queue
//
// Tables only grow. A catalogue refresh that changes a picture's URLs does not replace an
// existing object. Names from catalogues pass engine::DataPath; an unsafe map id, file name or
// thumbnail name is refused (null, logged). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "framework/core/MonoSingleton.h"
#include "game/content/EventsMapAsset.h"
#include "game/content/LevelIndependentAssets.h"
#include "game/content/MapAsset.h"
#include "game/content/OneTypesLevelConfig.h"

namespace ph {

class MapAssetMgr : public MonoSingleton<MapAssetMgr> {
public:
    using Action = LevelIndependentAssets::Action;

    // Made on first use on a new scene object and kept across scene loads.
    static MonoSingletonAttribute SingletonAttribute() {
        return {EMonoSingletonType::CreateOnNewObject, false};
    }

    // The picture of a find-it or match catalogue entry; null when the catalogue or the entry is
    // missing, the map id is empty or unsafe, or the catalogue is of another level type.
    std::shared_ptr<MapAsset> GetOrCreateMapAsset(
        const std::shared_ptr<const OneTypesLevelConfig>& levelConfig, const LevelData* levelData);
    // The events level stored under its scene id; null for an empty scene id or a refused name.
    std::shared_ptr<EventsMapAsset> GetOrCreateEventsMapAsset(const EventsMapAsset::Source& level);

    // The file entry stored under `assetId`, made on first use in the picture form; an existing
    // entry is returned unchanged (the other arguments are then ignored). Null when refused.
    std::shared_ptr<LevelIndependentAssets> GetOrCreateLevelIndependentAssets(
        const std::string& mapId, const std::string& url, const std::string& assetId,
        const std::string& assetType, bool isPackageAsset, EAssetType eAssetType);
    // The same in the events form.
    std::shared_ptr<LevelIndependentAssets> GetOrCreateLevelIndependentEventsAssets(
        const std::string& mapId, const std::string& url, const std::string& assetId,
        const std::string& assetType, bool isPackageAsset);
    // The same in the challenge thumbnail form.
    std::shared_ptr<LevelIndependentAssets> GetOrCreateLevelIndependentAssetsThumbnailChallenge(
        const std::string& mapId, const std::string& url, const std::string& assetId,
        const std::string& assetType, bool isPackageThumbnailAsset, ChallengeType challengeType,
        const std::string& levelID);
    // The same in the challenge file form.
    std::shared_ptr<LevelIndependentAssets> GetOrCreateLevelIndependentAssetsPkgChallenge(
        const std::string& mapId, const std::string& url, const std::string& assetId,
        const std::string& assetType, bool isPackageAsset, ChallengeType challengeType,
        const std::string& levelID);

    // Nothing for no picture. When map, scene, adapter and positions are all stored the action
    // runs at once; otherwise they are downloaded and the action is subscribed to each file's save.
    void CacheMapAsset(const std::shared_ptr<MapAsset>& mapAsset, bool addToFirst,
                       const Action& succesAction = {});
    void CacheMapAsset(const std::shared_ptr<const OneTypesLevelConfig>& levelConfig,
                       const LevelData* levelData, bool addToFirst, const Action& succesAction = {});
    // The catalogue entry at `index`; nothing for an index without entry.
    void CacheMapAsset(const std::shared_ptr<const OneTypesLevelConfig>& levelConfig, int index,
                       bool addToFirst, const Action& succesAction = {});
    // The same test, but only adapter and positions are fetched (the match files of a picture
    // whose map and scene the find-it form already stored).
    void CacheMapAssetOther(const std::shared_ptr<MapAsset>& mapAsset, bool addToFirst,
                            const Action& succesAction = {});
    void CacheMapAssetOther(const std::shared_ptr<const OneTypesLevelConfig>& levelConfig, int index,
                            bool addToFirst, const Action& succesAction = {});
    // Nothing for none; the action at once when the three files are stored, else downloads them.
    void CacheEventsMapAsset(const std::shared_ptr<EventsMapAsset>& mapAsset, bool addToFirst,
                             const Action& succesAction = {});
    // Nothing for none; otherwise the staged download of all five files, whatever is stored.
    void CoverMapAsset(const std::shared_ptr<MapAsset>& mapAsset, bool addToFirst,
                       const Action& succesAction = {});

    // The tables: find-it and match pictures by map id, events levels by scene id, files by id.
    const std::map<std::string, std::shared_ptr<MapAsset>>& FindItMapAssetsDic() const {
        return findItMapAssets_;
    }
    const std::map<std::string, std::shared_ptr<MapAsset>>& MatchMapAssetsDic() const {
        return matchMapAssets_;
    }
    const std::map<std::string, std::shared_ptr<EventsMapAsset>>& EventsMapAssetsDic() const {
        return eventsMapAssets_;
    }
    const std::map<std::string, std::shared_ptr<LevelIndependentAssets>>& LevelIndependentAssetsDic() const {
        return levelIndependentAssets_;
    }

private:
    template <typename Make>
    std::shared_ptr<LevelIndependentAssets> GetOrCreateEntry(const std::string& assetId, Make&& make);

    // Find-it pictures by map id.
    std::map<std::string, std::shared_ptr<MapAsset>> findItMapAssets_;
    // Match pictures by map id.
    std::map<std::string, std::shared_ptr<MapAsset>> matchMapAssets_;
    // Events levels by scene id.
    std::map<std::string, std::shared_ptr<EventsMapAsset>> eventsMapAssets_;
    // File entries by asset id.
    std::map<std::string, std::shared_ptr<LevelIndependentAssets>> levelIndependentAssets_;
};

}  // namespace ph
