// Templates taken from a pool by name: one sleeping original per name, copies told apart by name
// and reused after a give-back, and a name with no template spawning nothing.

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "game/state/PooledTemplates.h"
#include "play/props/PropsItemWidget.h"
#include "play/props/PropsTrailWidget.h"
#include "support/EngineTest.h"

namespace {

using namespace ph;

// The constructor registers both widget types before either test spawns by name, and both tests
// use the pool fetched under "test". The first test checks two fresh copies and the original
// behind one of them, then gives that copy back and shows that a spawn under the other name passes
// it by while a spawn under its own name returns it. The second test asks for an unknown name.
class PooledTemplatesTest : public test_support::EngineTest {
protected:
    PooledTemplatesTest() {
        PropsItemWidget::Register();
        PropsTrailWidget::Register();
    }
};

TEST_F(PooledTemplatesTest, CopiesComeFromOneSleepingOriginalPerNameAndAreReused) {
    engine::ObjectPool& pool = engine::ObjectPool::Get("test");
    engine::GameObject* parent = engine::GameObject::Create("Parent");

    auto* trail = PooledTemplates::Spawn<PropsTrailWidget>(pool, "PropsTrailWidget", parent->transform());
    auto* widget = PooledTemplates::Spawn<PropsItemWidget>(pool, "PropsItemWidget", parent->transform());
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(trail->gameObject()->activeInHierarchy());
    EXPECT_EQ(trail->transform()->parent(), parent->transform());
    EXPECT_EQ(trail->icon->transform()->parent(), trail->transform()) << "references point into the copy";
    EXPECT_NE(widget->_icon.get(), nullptr);

    engine::GameObject* original = PooledTemplates::Original("PropsTrailWidget");
    ASSERT_NE(original, nullptr);
    EXPECT_FALSE(original->activeInHierarchy()) << "the original never shows or wakes";
    EXPECT_EQ(PooledTemplates::Original("PropsTrailWidget"), original) << "built once";

    // The give-back has to come before the next two spawns, as it leaves the one idle copy they
    // are tested against.
    pool.Despawn(trail->gameObject());
    EXPECT_EQ(pool.IdleCount(*original), 1);
    // The other name is asked for while the trail is still idle. After the trail's reuse this
    // check would prove nothing.
    auto* second = PooledTemplates::Spawn<PropsItemWidget>(pool, "PropsItemWidget", nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->gameObject(), trail->gameObject()) << "an idle trail is no reward widget";
    EXPECT_EQ(PooledTemplates::Spawn<PropsTrailWidget>(pool, "PropsTrailWidget", nullptr), trail) << "reused";
}

TEST_F(PooledTemplatesTest, ANameWithoutATemplateSpawnsNothing) {
    // Announced before the call, because the failed spawn is expected to report one console error
    // besides returning null.
    console.ExpectErrors(1);
    EXPECT_EQ(PooledTemplates::Spawn(engine::ObjectPool::Get("test"), "NoSuchWidget", nullptr), nullptr);
}

}  // namespace
