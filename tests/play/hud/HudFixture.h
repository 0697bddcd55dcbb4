#pragma once
// The views fixture with the game scene's managers (pool holder, level manager, music, touch, the
// game root) and the test HUD (play/hud/TestHud.h) shown on the level layer as the current HUD, its
// template read from tests/fixtures. The level is a find-it level unless a test changes it.

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/data/Resources.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "framework/views/ViewsFixture.h"
#include "game/chest/ChestSystem.h"
#include "game/startup/GameManager.h"
#include "play/feedback/FeedbackParts.h"
#include "play/hud/TestHud.h"
#include "play/input/GameTouchManager.h"
#include "play/level/LevelManager.h"

namespace ph::hud_test {

class HudFixture : public views_test::ViewsFixture {
protected:
    HudFixture() {
        feedback::RegisterComponents();
        TestHud::Register();
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
        ViewMgr::SetTemplateLoader([](const std::string& key, auto done) {
            if (key != "Views/TestHud") {
                done(engine::Resources::LoadPrefab(key));
                return;
            }
            std::ifstream in(std::filesystem::path(PH_TEST_FIXTURES) / "Views/TestHud.json");
            auto prefab = std::make_shared<engine::Prefab>();
            prefab->name = "TestHud";
            prefab->path = "tests/fixtures/Views/TestHud.json";
            prefab->tree = nlohmann::json::parse(in);
            done(prefab);
        });
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* game = engine::GameObject::Create("Game");
        game->AddComponent<CommonPool>();
        levels = game->AddComponent<Map::LevelManager>();
        game->AddComponent<MusicManager>();
        game->AddComponent<GameTouchManager>()->mainCamera = camera;
        root = game->AddComponent<GameManager>();
        levels->currentGameType = GameType::FindIt;
        Frames(1);
    }
    ~HudFixture() override {
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
    }

    // Shows the test HUD and runs a frame.
    TestHud* ShowHud() {
        mgr->ShowView<TestHud>();
        EXPECT_TRUE(RunUntil([this] { return mgr->GetView<TestHud>() != nullptr; }, 10));
        Frames(1);
        return mgr->GetView<TestHud>();
    }

    Map::LevelManager* levels = nullptr;
    GameManager* root = nullptr;
};

}  // namespace ph::hud_test
