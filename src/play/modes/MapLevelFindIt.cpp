#include "play/modes/MapLevelFindIt.h"

namespace ph::Map {

MapLevelFindIt::MapLevelFindIt(std::string mapID, std::string mapABPath, std::string levelABPath,
                               std::string mapLevelScenePath, std::string treasuresDataPath, bool mapIsPkg,
                               bool sceneIsPkg, bool adapterIsPkg, bool textIsPkg)
    : treasuresDataPath_(std::move(treasuresDataPath)), textIsPkg_(textIsPkg) {
    InitData(mapID, mapABPath, levelABPath, mapLevelScenePath);
    mapAssetBundleIsPkg = mapIsPkg;
    sceneAssetBundleIsPkg = sceneIsPkg;
    adapterAssetBundleIsPkg = adapterIsPkg;
}
void MapLevelFindIt::OnSceneLoaded() {}
void MapLevelFindIt::LoadLevelBefore() { MapLevelBase::LoadLevelBefore(); }
void MapLevelFindIt::OnUnLoadLeveled() {}
std::string MapLevelFindIt::GetItemName(const std::string& itemName) { return itemName; }
void MapLevelFindIt::FindItem(engine::Transform*) {}
void MapLevelFindIt::FindAnimationItem(engine::Transform*, const std::string&, engine::Transform*) {}
void MapLevelFindIt::InitCamera() {}
void MapLevelFindIt::ReadPositions(const std::string&) {}
void MapLevelFindIt::Found(engine::Transform*, const std::string&) {}

}  // namespace ph::Map
