#pragma once
// A fresh engine with the culling manager in the scene (as the game scene holds it), a main camera
// on a 1080 x 1920 screen, and helpers that make registered items.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "play/feedback/EliminateManager.h"
#include "support/EngineTest.h"

namespace culling_test {

class CullingFixture : public test_support::EngineTest {
public:
    using EngineTest::console;
    using EngineTest::Frames;

    CullingFixture() {
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject::Create("Game")->AddComponent<ph::EliminateManager>();
        manager = ph::EliminateManager::Instance();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // A view of 2 x 1.125 units: inside one cell wherever it is centred on a cell.
        camera->orthographicSize = 1;
        LookAt({2.5f, 2.5f});
    }

    void LookAt(engine::Vector2 centre) { camera->transform()->SetPosition({centre.x, centre.y, -10}); }

    // An object at a world position with a sprite renderer and, when asked, an animator.
    static engine::GameObject* Item(const std::string& name, engine::Vector2 pos, bool animated = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({pos.x, pos.y, 0});
        go->AddComponent<engine::SpriteRenderer>();
        if (animated) go->AddComponent<engine::Animator>()->AddState("Idle", 1, true);
        return go;
    }
    static bool Shown(const engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->enabled(); }
    static float Speed(const engine::GameObject* go) { return go->GetComponent<engine::Animator>()->speed; }

    static std::shared_ptr<const ph::EliminateManager::NameGroups> Groups(
        std::initializer_list<std::vector<std::string>> groups) {
        return std::make_shared<const ph::EliminateManager::NameGroups>(groups);
    }

    // Registers a scene decoration the way the level base does: a name of a group (or of the
    // single animations) keeps its animators out of its cell and is offered to the groups.
    void RegisterOrdinary(engine::GameObject* go, bool inGroups) {
        if (inGroups) {
            manager->AddLevelItemSprite(go->transform(), false);
            manager->TryAddAnimationBatchItem(go->transform(), go->name());
        } else {
            manager->AddLevelItemSprite(go->transform(), true);
        }
    }

    // Starts culling over a picture of `size` units with the test's camera.
    void Start(engine::Vector2 size) { manager->StartEliminate(5, 5, size, camera); }

    ph::EliminateManager* manager = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace culling_test
