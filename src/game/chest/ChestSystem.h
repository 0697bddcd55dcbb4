#pragma once
// The level chests: finds fill a chest whose widget sits in the find-it and match HUDs.
//
// Placeholder for the chests: chests are switched off (IsEnable false) and the calls the HUDs and
// the levels make are only recorded, so callers can be written and tested where the chests go;
// the chest feature (widget from the common pool, grades, rewards) replaces this class behind the
// same calls.
//
//     ChestSystem::Instance().SpawnLevelChest(GameType::FindIt, hud->transform());
//
// One per process. Main thread only.

#include <vector>

#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "framework/core/Singleton.h"
#include "game/content/GameType.h"

namespace ph {

class ChestSystem : public Singleton<ChestSystem> {
public:
    // One SpawnLevelChest call.
    struct Spawn {
        GameType gameType = GameType::None;
        engine::Ref<engine::Transform> parent;
    };

    // Whether chests run at all.
    bool IsEnable() const { return false; }

    // Places the level chest widget for `gameType` under `parent`, replacing one still out
    // (recorded).
    void SpawnLevelChest(GameType gameType, engine::Transform* parent) { spawns_.push_back({gameType, parent}); }
    // Gives the widget back to the common pool (counted).
    void DespawnLevelChest() { ++despawns_; }
    // Counts finds toward the chest (summed).
    void AddFindCount(int count) { finds_ += count; }

    const std::vector<Spawn>& Spawns() const { return spawns_; }
    int Despawns() const { return despawns_; }
    int Finds() const { return finds_; }
    // Forgets what was recorded.
    void ResetForTests() {
        spawns_.clear();
        despawns_ = 0;
        finds_ = 0;
    }

private:
    // Every SpawnLevelChest call so far, oldest first.
    std::vector<Spawn> spawns_;
    // DespawnLevelChest calls so far.
    int despawns_ = 0;
    // The finds counted so far.
    int finds_ = 0;
};

}  // namespace ph
