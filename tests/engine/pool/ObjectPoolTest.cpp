// Object pools: a copy given back is the one taken next, given back it is inactive under the pool's
// root with its tweens (and those of its children) killed and its IPoolable parts told, and a
// delayed give-back never touches a copy that was destroyed or taken out again meanwhile.

#include <gtest/gtest.h>

#include "engine/data/ComponentRegistry.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::ObjectPool;

// Counts how often its object went back to a pool.
class Returns : public engine::Component, public engine::IPoolable {
public:
    void OnDespawned() override { ++count; }
    // Give-backs so far.
    int count = 0;
};

class ObjectPoolTest : public test_support::EngineTest {
protected:
    ObjectPoolTest() {
        engine::TweenManager::Install(player);
        engine::ComponentRegistry::Instance().Register<Returns>("ObjectPoolTestReturns");
        original = GameObject::Create("Icon");
        GameObject::Create("Trail", original->transform())->AddComponent<Returns>();
        original->SetActive(false);
        parent = GameObject::Create("Hud")->transform();
        GameObject::Create("Before", parent);
    }

    ObjectPool& pool = ObjectPool::Get("test");
    GameObject* original = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(ObjectPoolTest, AGivenBackCopyIsReusedActiveAndLastUnderItsNewParent) {
    GameObject* first = pool.Spawn(*original, parent);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, original);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), parent);
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 1);

    pool.Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool.Root());
    EXPECT_EQ(pool.IdleCount(*original), 1);

    GameObject* later = GameObject::Create("Later", parent);
    EXPECT_EQ(pool.Spawn(*original, parent), first);  // the idle copy, not a new one
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->GetSiblingIndex(), later->transform()->GetSiblingIndex() + 1);
    EXPECT_EQ(pool.IdleCount(*original), 0);
    // A second one while the first is out is a new copy; a copy destroyed is forgotten.
    GameObject* second = pool.Spawn(*original, parent);
    EXPECT_NE(second, first);
    engine::DestroyImmediate(second);
    EXPECT_EQ(pool.SpawnedCount(), 1);
    // Objects the pool did not make, and idle ones, are left alone.
    pool.Despawn(later);
    EXPECT_TRUE(later->activeSelf());
}

TEST_F(ObjectPoolTest, DespawnAllGivesBackEveryCopyAndTellsItsParts) {
    GameObject* a = pool.Spawn(*original, parent);
    GameObject* b = pool.Spawn(*original, parent);
    pool.DespawnAll();
    for (GameObject* copy : {a, b}) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->GetComponent<Returns>()->count, 1);
    }
    EXPECT_EQ(pool.IdleCount(*original), 2);
    EXPECT_EQ(pool.SpawnedCount(), 0);
    pool.DespawnAll();  // nothing out: nobody is told twice
    EXPECT_EQ(a->transform()->GetChild(0)->gameObject()->GetComponent<Returns>()->count, 1);
}

TEST_F(ObjectPoolTest, ADelayedDespawnSkipsACopyDestroyedOrTakenOutAgainMeanwhile) {
    // Given back after its delay.
    GameObject* copy = pool.Spawn(*original, parent);
    pool.Despawn(copy, 0.5f);
    Frames(27);
    EXPECT_TRUE(copy->activeSelf());
    Frames(5);
    EXPECT_FALSE(copy->activeSelf());

    // Given back at once and taken out again before the delay ends: stays out.
    GameObject* reused = pool.Spawn(*original, parent);
    ASSERT_EQ(reused, copy);
    pool.Despawn(reused, 0.2f);
    pool.Despawn(reused);
    EXPECT_EQ(pool.Spawn(*original, parent), reused);
    Frames(20);
    EXPECT_TRUE(reused->activeSelf());

    // Destroyed before the delay ends: nothing happens, and the pool forgets it.
    pool.Despawn(reused, 0.1f);
    engine::Destroy(reused);
    Frames(10);
    EXPECT_EQ(pool.SpawnedCount(), 0);
    EXPECT_EQ(pool.IdleCount(*original), 0);
}

TEST_F(ObjectPoolTest, GivingBackKillsTheTweensOfTheCopyAndItsChildrenWithoutTheirCallbacks) {
    GameObject* copy = pool.Spawn(*original, parent);
    engine::Transform* trail = copy->transform()->GetChild(0);
    int completed = 0;
    engine::tween::Move(copy->transform(), {10, 0, 0}, 1).OnComplete([&] { ++completed; });
    engine::tween::Scale(trail, 3.0f, 1).OnComplete([&] { ++completed; });
    Frames(30);
    const engine::Vector3 at = copy->transform()->position();
    pool.Despawn(copy);
    EXPECT_FALSE(engine::TweenManager::IsTweening(copy));
    EXPECT_FALSE(engine::TweenManager::IsTweening(trail));
    Frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(copy->transform()->position(), at);
}

}  // namespace
