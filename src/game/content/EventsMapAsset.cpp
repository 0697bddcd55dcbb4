/*
 * Binds an events level to three file entries that the registry makes or hands out, and passes
 * each operation on to them. Create returns a level only with all three entries present, and the
 * other methods rely on that.
 */
#include "game/content/EventsMapAsset.h"

#include "game/content/MapAssetMgr.h"

namespace ph {

std::shared_ptr<EventsMapAsset> EventsMapAsset::Create(MapAssetMgr& registry, Source source) {
    auto level = std::make_shared<EventsMapAsset>(Key{}, std::move(source));
    // Read from the member because the parameter has been moved from.
    const std::string& m = level->source_.mapID;
    const bool packaged = m == _packageMapId;
    const std::string map(_mapAsset);
    const std::string scene(_sceneAsset);
    // For map "ocean" and theme "animal" the entry names are ocean_MapAsset, ocean_SceneAsset and
    // animal_AdapterAsset.
    const std::string adapter = level->source_.themeName + "_" + std::string(_adapterAsset);
    level->map_ = registry.GetOrCreateLevelIndependentAssets(m, level->source_.mapUrl, m + "_" + map, map,
                                                             packaged, EAssetType::Other);
    level->scene_ = registry.GetOrCreateLevelIndependentAssets(m, level->source_.sceneUrl, m + "_" + scene,
                                                               scene, packaged, EAssetType::Other);
    level->adapter_ = registry.GetOrCreateLevelIndependentEventsAssets(m, level->source_.adapterUrl, adapter,
                                                                       adapter, false);
    if (!level->map_ || !level->scene_ || !level->adapter_) return nullptr;
    return level;
}

EventsMapAsset::EventsMapAsset(Key, Source source) : source_(std::move(source)) {}

void EventsMapAsset::CacheAsset(bool addFirst, const Action& succesAction) {
    for (const auto* entry : {&map_, &scene_, &adapter_}) {
        // The action goes to each of the three entries, so it reports single files;
        // IsAllAssetSave2Local tells whether the level is whole.
        if (succesAction) (*entry)->OnAssetSaveComplete().Add(succesAction);
    }
    // A second loop, so all subscriptions are in place before the first download can complete.
    for (const auto* entry : {&map_, &scene_, &adapter_}) (*entry)->DownLoad(addFirst);
}

bool EventsMapAsset::IsAllAssetSave2Local() const {
    return map_->IsSaveComplete() && scene_->IsSaveComplete() && adapter_->IsSaveComplete();
}

float EventsMapAsset::DownLoadProgress() const {
    // Two stored files of three give 2 / 3, about 0.67.
    return (map_->DownLoadProgress() + scene_->DownLoadProgress() + adapter_->DownLoadProgress()) / 3.0f;
}

void EventsMapAsset::RefreshAllAssetState() {
    map_->RefreshState();
    scene_->RefreshState();
    adapter_->RefreshState();
}

}  // namespace ph
