#pragma once
// The level fixture with the game's own root on "GameRoot": the pools, the music and the game
// manager, started as the game starts them (the asset cache filled, the cloud's start-up run), with
// the remote value "max_lives" the test gives. The game manager and the chests are reset around
// each test.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/OrderedMap.h"
#include "engine/objects/GameObject.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "game/chest/ChestSystem.h"
#include "game/startup/GameManager.h"
#include "play/level/LevelFixture.h"
#include "sdk/cloud/RemoteConfigService.h"

namespace ph::level_test {

class GameRootFixture : public LevelFixture {
protected:
    GameRootFixture() {
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
    }
    ~GameRootFixture() override {
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
    }

    // Adds the root's components and runs until its start-up and the cloud's have completed, then
    // sets "max_lives" among the remote defaults (after the cloud's start-up has set its own). Call
    // once the view classes the test shows are registered.
    GameManager* StartGameRoot(int maxLives) {
        engine::GameObject* gameRoot = engine::GameObject::Find("GameRoot");
        gameRoot->AddComponent<CommonPool>();
        gameRoot->AddComponent<MusicManager>();
        GameManager* root = gameRoot->AddComponent<GameManager>();
        EXPECT_TRUE(RunUntil([root] { return GameAssetMgr::IsCacheFinish() && root->HasRunAfterCloud(); }, 300));
        engine::OrderedMap<std::string, nlohmann::json> defaults;
        defaults["max_lives"] = maxLives;
        sdk::cloud::RemoteConfigService::Instance().SetDefaults(defaults);
        return root;
    }
};

}  // namespace ph::level_test
