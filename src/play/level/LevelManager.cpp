#include "play/level/LevelManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "play/modes/MapLevelFindIt.h"

namespace ph::Map {

void LevelManager::Awake() { MonoSingleton<LevelManager>::Awake(); }
void LevelManager::LoadLevel(std::shared_ptr<MapLevelBase> levelBase, Action, Action) {
    currentMapBase = std::move(levelBase);
}
void LevelManager::UnLoadCurrentLevel(Action) {}
void LevelManager::UnLoadCurrentEventsLevel(Action) {}
void LevelManager::UnLoadFailedLevel(std::shared_ptr<MapLevelBase>, Action) {}
void LevelManager::OnLevelLoadEnded(const MapLevelBase*) {}
Map::MapLevelFindIt* LevelManager::MapLevelFindIt() { return dynamic_cast<Map::MapLevelFindIt*>(currentMapBase.get()); }
Map::MapLevelMatch* LevelManager::MapLevelMatch() { return nullptr; }
Map::MapLevelEvents* LevelManager::MapLevelEvents() { return nullptr; }
Map::MapLevelChallenge* LevelManager::MapLevelChallenge() { return nullptr; }
Level_EventsVIew* LevelManager::EventsView() { return nullptr; }
void LevelManager::FindItem(engine::Transform*) {}
void LevelManager::FindAnimationItem(engine::Transform*, const std::string&, engine::Transform*) {}
void LevelManager::FindBalloonItem(engine::Transform*) {}
void LevelManager::FindItem_Match(engine::Transform*) {}
void LevelManager::FindItem_Events(engine::Transform*) {}
void LevelManager::UpdateLevelTime() {}
void LevelManager::PauseTiming() {}
void LevelManager::ContinueTiming() {}
void LevelManager::BindFields(LevelManager& manager, engine::FieldVisitor& fields) {
    manager.testCircle.Bind("testCircle", fields);
}
void LevelManager::Register() {
    engine::ComponentRegistry::Instance().Register<LevelManager>("LevelManager", &LevelManager::BindFields);
}

}  // namespace ph::Map
