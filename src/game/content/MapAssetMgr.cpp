/*
 * Looks up or makes the shared objects behind level files and starts their downloads. A lookup
 * searches its table by key, calls a factory on a miss and stores the result only when it is not
 * null, so a refused request leaves no entry and is tried afresh next time. The cache calls that
 * take a catalogue first turn the entry into a picture, then go on to the overload taking the
 * object, which chooses between a download and an immediate callback.
 */
#include "game/content/MapAssetMgr.h"

#include "engine/core/DataPath.h"
#include "framework/core/GameLog.h"

namespace ph {
namespace {

constexpr const char* kTag = "MapAssetMgr";

}  // namespace

std::shared_ptr<MapAsset> MapAssetMgr::GetOrCreateMapAsset(
    const std::shared_ptr<const OneTypesLevelConfig>& levelConfig, const LevelData* levelData) {
    // An empty map id is turned away here without a log line, unlike the refusals below.
    if (!levelConfig || levelData == nullptr || levelData->map_id.empty()) return nullptr;
    // Each mode has its own table, so a map id present in both catalogues gives two separate
    // objects.
    std::map<std::string, std::shared_ptr<MapAsset>>* table = nullptr;
    switch (levelConfig->LevelsType()) {
        case ELevelType::Find_It:
            table = &findItMapAssets_;
            break;
        case ELevelType::Match:
            table = &matchMapAssets_;
            break;
        default:
            GameLog::LogError(kTag, "pictures exist for find-it and match only, not for " +
                                        ToString(levelConfig->LevelsType()));
            return nullptr;
    }
    // The search comes before the name check, so a known picture skips both the check and the
    // factory, and a changed entry with the same map id has no effect.
    if (auto found = table->find(levelData->map_id); found != table->end()) return found->second;
    if (!engine::DataPath::IsSafeName(levelData->map_id)) {
        GameLog::LogError(kTag, "refused a picture whose map id is not a safe file name");
        return nullptr;
    }
    // The map id has passed the check by now; a null result therefore concerns the file names
    // built for the picture, and the map id can be printed in the log.
    std::shared_ptr<MapAsset> picture = MapAsset::Create(*this, levelConfig, *levelData);
    if (!picture) {
        GameLog::LogError(kTag,
                          "refused the picture " + levelData->map_id + ": one of its file names is not safe");
        return nullptr;
    }
    (*table)[picture->levelID()] = picture;
    return picture;
}

// The key is the scene id while the name check is on the map id. Scenes "a" and "b" that both use
// map "ocean" get two objects, and a second request for "a" returns the first object whatever map
// id it carries.
std::shared_ptr<EventsMapAsset> MapAssetMgr::GetOrCreateEventsMapAsset(const EventsMapAsset::Source& level) {
    if (level.sceneID.empty()) return nullptr;
    if (auto found = eventsMapAssets_.find(level.sceneID); found != eventsMapAssets_.end())
        return found->second;
    if (!engine::DataPath::IsSafeName(level.mapID)) {
        GameLog::LogError(kTag, "refused an events level whose map id is not a safe file name");
        return nullptr;
    }
    std::shared_ptr<EventsMapAsset> made = EventsMapAsset::Create(*this, level);
    if (!made) {
        GameLog::LogError(kTag,
                          "refused the events level " + level.mapID + ": one of its file names is not safe");
        return nullptr;
    }
    eventsMapAssets_[level.sceneID] = made;
    return made;
}

// The shared lookup for the four file forms. They use one table, so the form that first asks for
// an asset id decides what later callers of any form receive. The make callable runs at most once,
// before this returns, and is not kept, which is why the callers' lambdas may capture their
// parameters by reference. A null result is passed on but not stored.
template <typename Make>
std::shared_ptr<LevelIndependentAssets> MapAssetMgr::GetOrCreateEntry(const std::string& assetId,
                                                                      Make&& make) {
    if (auto found = levelIndependentAssets_.find(assetId); found != levelIndependentAssets_.end()) {
        return found->second;
    }
    std::shared_ptr<LevelIndependentAssets> made = make();
    if (made) levelIndependentAssets_[assetId] = made;
    return made;
}

std::shared_ptr<LevelIndependentAssets> MapAssetMgr::GetOrCreateLevelIndependentAssets(
    const std::string& mapId, const std::string& url, const std::string& assetId,
    const std::string& assetType, bool isPackageAsset, EAssetType eAssetType) {
    return GetOrCreateEntry(assetId, [&] {
        return LevelIndependentAssets::Create(mapId, url, assetId, assetType, isPackageAsset, eAssetType);
    });
}

std::shared_ptr<LevelIndependentAssets> MapAssetMgr::GetOrCreateLevelIndependentEventsAssets(
    const std::string& mapId, const std::string& url, const std::string& assetId,
    const std::string& assetType, bool isPackageAsset) {
    return GetOrCreateEntry(assetId, [&] {
        return LevelIndependentAssets::CreateEvents(mapId, url, assetId, assetType, isPackageAsset);
    });
}

std::shared_ptr<LevelIndependentAssets> MapAssetMgr::GetOrCreateLevelIndependentAssetsThumbnailChallenge(
    const std::string& mapId, const std::string& url, const std::string& assetId,
    const std::string& assetType, bool isPackageThumbnailAsset, ChallengeType challengeType,
    const std::string& levelID) {
    return GetOrCreateEntry(assetId, [&] {
        return LevelIndependentAssets::CreateChallengeThumbnail(
            mapId, url, assetId, assetType, isPackageThumbnailAsset, challengeType, levelID);
    });
}

std::shared_ptr<LevelIndependentAssets> MapAssetMgr::GetOrCreateLevelIndependentAssetsPkgChallenge(
    const std::string& mapId, const std::string& url, const std::string& assetId,
    const std::string& assetType, bool isPackageAsset, ChallengeType challengeType,
    const std::string& levelID) {
    return GetOrCreateEntry(assetId, [&] {
        // Despite its name this factory runs only when the id is not yet in the table.
        return LevelIndependentAssets::GetLevelIndependentAssets(mapId, url, assetId, assetType,
                                                                 isPackageAsset, challengeType, levelID);
    });
}

void MapAssetMgr::CacheMapAsset(const std::shared_ptr<MapAsset>& mapAsset, bool addToFirst,
                                const Action& succesAction) {
    if (!mapAsset) return;
    // With everything stored the action runs inside this call, so a caller must have its own state
    // ready before calling. It is tested first because calling an empty std::function throws; the
    // download branch passes it on even when empty.
    if (!mapAsset->IsAllAssetSave2Local()) {
        mapAsset->CacheAsset(addToFirst, succesAction);
    } else if (succesAction) {
        succesAction();
    }
}

void MapAssetMgr::CacheMapAsset(const std::shared_ptr<const OneTypesLevelConfig>& levelConfig,
                                const LevelData* levelData, bool addToFirst, const Action& succesAction) {
    // A refused picture arrives as null and stops at the overload's first check, so the action is
    // then not called at all.
    CacheMapAsset(GetOrCreateMapAsset(levelConfig, levelData), addToFirst, succesAction);
}

void MapAssetMgr::CacheMapAsset(const std::shared_ptr<const OneTypesLevelConfig>& levelConfig, int index,
                                bool addToFirst, const Action& succesAction) {
    if (!levelConfig) return;
    // The pointer refers to an entry owned by the catalogue, which the caller's shared pointer
    // keeps alive during the call. With three levels, index 3 gives null and ends here without
    // running the action. Entries marked unusable are returned too, so refusing an unsafe map id
    // is left to GetOrCreateMapAsset.
    const LevelData* entry = levelConfig->GetLevelData(index);
    if (entry == nullptr) return;
    CacheMapAsset(GetOrCreateMapAsset(levelConfig, entry), addToFirst, succesAction);
}

void MapAssetMgr::CacheMapAssetOther(const std::shared_ptr<MapAsset>& mapAsset, bool addToFirst,
                                     const Action& succesAction) {
    if (!mapAsset) return;
    // The test covers the map and scene as well, so while either is missing the action does not
    // run at once, even if the adapter and positions are already stored.
    if (!mapAsset->IsAllAssetSave2Local()) {
        mapAsset->CacheAssetOther(addToFirst, succesAction);
    } else if (succesAction) {
        succesAction();
    }
}

void MapAssetMgr::CacheMapAssetOther(const std::shared_ptr<const OneTypesLevelConfig>& levelConfig, int index,
                                     bool addToFirst, const Action& succesAction) {
    if (!levelConfig) return;
    const LevelData* entry = levelConfig->GetLevelData(index);
    if (entry == nullptr) return;
    CacheMapAssetOther(GetOrCreateMapAsset(levelConfig, entry), addToFirst, succesAction);
}

void MapAssetMgr::CacheEventsMapAsset(const std::shared_ptr<EventsMapAsset>& mapAsset, bool addToFirst,
                                      const Action& succesAction) {
    if (!mapAsset) return;
    if (!mapAsset->IsAllAssetSave2Local()) {
        mapAsset->CacheAsset(addToFirst, succesAction);
    } else if (succesAction) {
        succesAction();
    }
}

void MapAssetMgr::CoverMapAsset(const std::shared_ptr<MapAsset>& mapAsset, bool addToFirst,
                                const Action& succesAction) {
    if (!mapAsset) return;
    // There is no stored test here, so the action is always handed to CoverAsset and not run
    // directly by this method.
    mapAsset->CoverAsset(addToFirst, succesAction);
}

}  // namespace ph
