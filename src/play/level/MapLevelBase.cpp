#include "play/level/MapLevelBase.h"

namespace ph::Map {

void MapLevelBase::LoadLevel(Action completeAction, Action failAction) {
    loadedCompleteAction = std::move(completeAction);
    loadedFailAction = std::move(failAction);
    isLoaded = true;
}
void MapLevelBase::LoadLevelBefore() {}
int MapLevelBase::GetCurrentMapLevel() { return 0; }
void MapLevelBase::InitData(const std::string& mapID, const std::string& mapABPath, const std::string& levelABPath,
                            const std::string& mapLevelScenePath) {
    SetMapID(mapID);
    SetMapAssetBundlePath(mapABPath);
    SetAdapterAssetBundlePath(levelABPath);
    SetSceneAssetBundlePath(mapLevelScenePath);
}
void MapLevelBase::UnLoadLevel(Action completeAction) { unloadCompleteAction = std::move(completeAction); }
MapLevelBaseLoadError::Details MapLevelBase::GetInformation(std::optional<std::string>) const { return {}; }
void MapLevelBase::SetOrder(engine::Transform*, int) {}
bool MapLevelBase::IsReplay() { return false; }
void MapLevelBase::LoadSceneData() {}
void MapLevelBase::EstOrdinary() {}
void MapLevelBase::LoadMap(int, int) {}
void MapLevelBase::LoadScene() {}
void MapLevelBase::LoadComplete() {}
void MapLevelBase::LoadFail(const MapLevelBaseLoadError&) {}
void MapLevelBase::FailLoadLevelBefore(std::exception_ptr) {}
void MapLevelBase::DropArchive(const std::string&, bool) const {}
void MapLevelBase::EndLoading() { loading_ = false; }

}  // namespace ph::Map
