// The pooled balloon burst, made from the template the game scene's root names: bursts in use
// and returned, the colour of all four systems, bursts kept across a level's unload, and bursts
// destroyed while idle or shown.

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Scene.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "framework/core/CoroutineTools.h"
#include "play/feedback/BalloonEffect.h"
#include "play/feedback/GameSceneBalloon.h"
#include "play/level/TemplateRef.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using ph::BalloonEffect;

class BalloonEffectTest : public test_support::EngineTest {
protected:
    BalloonEffectTest() : burst(balloon_test::GameRootBalloonEffectPath()) {
        BalloonEffect::Register();
        // The game root's template, without the rest of the game's start-up.
        BalloonEffect::templateSource = [this] { return &burst; };
        // Earlier tests' bursts went with their worlds.
        BalloonEffect::usableBalloonEffects.clear();
    }
    ~BalloonEffectTest() override {
        BalloonEffect::templateSource = {};
        BalloonEffect::usableBalloonEffects.clear();
    }

    // The burst ShowEffect used: the one shown most recently (active, in the keep scene).
    static BalloonEffect* Shown(engine::Vector3 pos, Color color) {
        BalloonEffect* effect = BalloonEffect::GetBalloonEffect();
        if (effect != nullptr) effect->ShowThisEffect(pos, color);
        return effect;
    }
    static engine::ParticleSystem* System(BalloonEffect* e, int i) {
        const engine::Ref<engine::ParticleSystem>* systems[] = {&e->particleSystem1, &e->particleSystem2,
                                                                &e->particleSystem3, &e->particleSystem4};
        return systems[i]->get();
    }

    ph::Map::TemplateRef burst;
};

TEST_F(BalloonEffectTest, TheGameRootNamesATemplateOfFourSystems) {
    ASSERT_EQ(burst.path, "Level/BalloonEffect");
    BalloonEffect* effect = BalloonEffect::GetBalloonEffect();
    ASSERT_NE(effect, nullptr);
    for (int i = 0; i < 4; ++i) {
        engine::ParticleSystem* system = System(effect, i);
        ASSERT_NE(system, nullptr) << i;
        EXPECT_TRUE(system->playOnAwake) << i;
        EXPECT_FALSE(system->loop) << i;
        // Every particle has died before the burst is recycled.
        EXPECT_LT(system->duration + system->lifetime(), BalloonEffect::kRecycleSeconds) << i;
        for (int j = 0; j < i; ++j) EXPECT_NE(system, System(effect, j));
    }
}

TEST_F(BalloonEffectTest, TwoWithinFourSecondsUseTwoBurstsAndTheFirstReturnedComesBackFirst) {
    BalloonEffect::ShowEffect({1, 2, 0}, {1, 0, 0, 1});
    ASSERT_EQ(engine::FindObjectsOfType<BalloonEffect>().size(), 1u);
    BalloonEffect* first = engine::FindObjectsOfType<BalloonEffect>()[0];
    Frames(60);
    BalloonEffect* second = Shown({3, 4, 0}, {0, 0, 1, 1});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(engine::ApproximatelyEqual(second->transform()->position(), {3, 4, 0}));

    // The first goes back 4 s after it was shown (counted from the next frame), not before.
    Frames(178);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_TRUE(BalloonEffect::usableBalloonEffects.empty());
    Frames(4);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    ASSERT_EQ(BalloonEffect::usableBalloonEffects.size(), 1u);
    Frames(60);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    ASSERT_EQ(BalloonEffect::usableBalloonEffects.size(), 2u);

    // The third and fourth balloons take the bursts in the order they were returned.
    EXPECT_EQ(Shown({5, 5, 0}, {0, 1, 0, 1}), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_TRUE(engine::ApproximatelyEqual(first->transform()->position(), {5, 5, 0}));
    EXPECT_EQ(Shown({6, 6, 0}, {0, 1, 0, 1}), second);
    EXPECT_EQ(engine::FindObjectsOfType<BalloonEffect>(true).size(), 2u);
}

TEST_F(BalloonEffectTest, StartColourIsSetOnAllFourSystemsEachTime) {
    const Color red{0.9f, 0.1f, 0.2f, 1};
    BalloonEffect* effect = Shown({0, 0, 0}, red);
    ASSERT_NE(effect, nullptr);
    Frames(3);
    for (int i = 0; i < 4; ++i) {
        engine::ParticleSystem* system = System(effect, i);
        EXPECT_EQ(system->startColor, red) << i;
        ASSERT_GT(system->particleCount(), 0) << i;
        for (const engine::Particle& p : system->particles()) EXPECT_EQ(p.color, red) << i;
    }
    // Shown again after its rest, in another colour: every system takes it and plays again.
    Frames(250);
    const Color blue{0.1f, 0.3f, 0.9f, 0.5f};
    ASSERT_EQ(Shown({2, 0, 0}, blue), effect);
    Frames(2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(System(effect, i)->startColor, blue) << i;
        EXPECT_GT(System(effect, i)->particleCount(), 0) << i;
    }
}

// A burst made while a level's scene is the active one lives in the keep scene: the level's unload
// leaves it, and it is used again.
TEST_F(BalloonEffectTest, BurstsOutliveALevelsUnload) {
    engine::Scene* level = engine::SceneManager::CreateScene("ocean_scene");
    engine::SceneManager::SetActiveScene(level);
    BalloonEffect* effect = Shown({0, 0, 0}, {1, 1, 0, 1});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->gameObject()->scene()->name(), "DontDestroyOnLoad");
    const engine::Ref<BalloonEffect> held(effect);
    engine::SceneManager::UnloadSceneAsync("ocean_scene");
    Frames(250);
    ASSERT_TRUE(held);
    EXPECT_EQ(Shown({1, 1, 0}, {1, 1, 0, 1}), effect);
}

// A burst destroyed all the same, idle in the pool or while shown, is never handed out again.
TEST_F(BalloonEffectTest, DestroyedBurstIsNotReused) {
    engine::Scene* game = engine::SceneManager::GetActiveScene();
    engine::Scene* level = engine::SceneManager::CreateScene("ocean_scene");
    BalloonEffect* idle = Shown({0, 0, 0}, {1, 0, 0, 1});
    BalloonEffect* shown = Shown({1, 0, 0}, {1, 0, 0, 1});
    Frames(245);
    ASSERT_EQ(BalloonEffect::usableBalloonEffects.size(), 2u);
    // The first, idle, goes with a level scene's unload; the second is destroyed while shown again.
    engine::SceneManager::SetActiveScene(level);
    GameObject* levelRoot = GameObject::Create("Level");
    engine::SceneManager::SetActiveScene(game);
    idle->transform()->SetParent(levelRoot->transform());
    const engine::Ref<BalloonEffect> idleRef(idle), shownRef(shown);
    engine::SceneManager::UnloadSceneAsync("ocean_scene");
    Frames(1);
    ASSERT_FALSE(idleRef);

    ASSERT_EQ(Shown({2, 0, 0}, {1, 0, 0, 1}), shown);
    engine::Destroy(shown->gameObject());
    Frames(250);
    EXPECT_TRUE(BalloonEffect::usableBalloonEffects.empty());

    BalloonEffect* fresh = Shown({3, 0, 0}, {1, 0, 0, 1});
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject()->activeSelf());
    EXPECT_EQ(engine::FindObjectsOfType<BalloonEffect>(true).size(), 1u);
}

TEST_F(BalloonEffectTest, NoTemplateIsReported) {
    burst = ph::Map::TemplateRef();
    console.ExpectError("No balloon burst template");
    BalloonEffect::ShowEffect({0, 0, 0}, {1, 1, 1, 1});
    EXPECT_TRUE(engine::FindObjectsOfType<BalloonEffect>(true).empty());
}

}  // namespace
