// The common pool: the pool "common", whose idle copies wait under the scene's CommonPool object
// once that singleton has been read (the game root reads it at its start), else under the pool's
// own root.

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/CommonPool.h"
#include "game/state/GameDefine.h"
#include "support/EngineTest.h"

namespace {

class CommonPoolTest : public test_support::EngineTest {
protected:
    CommonPoolTest() { engine::TweenManager::Install(player); }
    ~CommonPoolTest() override { ph::CommonPool::DestroyInstance(false); }
};

TEST_F(CommonPoolTest, IdleCopiesWaitUnderTheScenesPoolHolderOnceItIsKnown) {
    engine::GameObject* widget = engine::GameObject::Create("PropsItemWidget");
    engine::Transform* view = engine::GameObject::Create("View")->transform();

    engine::ObjectPool& pool = ph::GameDefine::CommonPool();
    EXPECT_EQ(pool.name(), "common");
    engine::GameObject* early = pool.Spawn(*widget, view);
    pool.Despawn(early);
    EXPECT_EQ(early->transform()->parent()->name(), "Pool_common") << "no holder known yet";

    auto* holder = engine::GameObject::Create("CommonPool")->AddComponent<ph::CommonPool>();
    ASSERT_EQ(ph::CommonPool::Instance(), holder);
    engine::ObjectPool& same = ph::GameDefine::CommonPool();
    EXPECT_EQ(&same, &pool);
    EXPECT_EQ(early->transform()->parent(), holder->transform()) << "the idle copy moved under the holder";
    engine::GameObject* copy = same.Spawn(*widget, view);
    EXPECT_EQ(copy, early);
    same.Despawn(copy, 0.3f);
    Frames(20);
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    EXPECT_FALSE(copy->activeSelf());
}

}  // namespace
