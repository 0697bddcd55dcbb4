// The level components in object trees: the game scene's root holds the level manager, the touch
// manager and the cloud effect with their fields, as the app registers them.

#include <gtest/gtest.h>

#include "engine/data/ObjectTree.h"
#include "play/feedback/EffecrManager.h"
#include "play/input/GameTouchManager.h"
#include "play/level/LevelManager.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

// Builds an object tree from JSON text, checks the fields the components read from it, then writes
// the tree out and builds a second one from the result. The fixture's constructor registers the
// three component types before the test body runs, because the JSON names them only by their type
// strings.
class LevelComponentsTest : public test_support::EngineTest {
protected:
    LevelComponentsTest() {
        Map::LevelManager::Register();
        GameTouchManager::Register();
        EffecrManager::Register();
    }
};

TEST_F(LevelComponentsTest, TheGameRootReadsAndWritesTheLevelComponentsFields) {
    const nlohmann::json tree = nlohmann::json::parse(R"({
        "name": "GameRoot",
        "components": [
            {"type": "LevelManager", "testCircle": "Level/TestCircle"},
            {"type": "GameTouchManager", "mainCamera": {"ref": "Main Camera", "component": "Camera"},
             "minScale": 2.5, "HaveUIMask": true, "bottomCloud": "Level/BottomCloud", "bottomSpace": 4,
             "moveMinimumDistance": 0.1},
            {"type": "EffecrManager"}
        ],
        "children": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]
    })");
    engine::GameObject* root = engine::ObjectTree::Build(tree);
    ASSERT_NE(root, nullptr);
    auto* levels = root->GetComponent<Map::LevelManager>();
    auto* touch = root->GetComponent<GameTouchManager>();
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(touch, nullptr);
    EXPECT_NE(root->GetComponent<EffecrManager>(), nullptr);
    EXPECT_EQ(levels->testCircle.path, "Level/TestCircle");
    // The JSON lists the camera's object under children, after the component that refers to it, so
    // the reference can resolve only once that child and its Camera exist.
    EXPECT_EQ(touch->mainCamera.get(), root->transform()->GetChild(0)->GetComponent<engine::Camera>());
    EXPECT_EQ(touch->minScale, 2.5f);
    EXPECT_TRUE(touch->HaveUIMask);
    EXPECT_EQ(touch->bottomCloud.path, "Level/BottomCloud");
    EXPECT_EQ(touch->bottomSpace, 4);
    // 2.5 has an exact binary form and can be compared with ==; 0.1 has none, so this check allows
    // for rounding.
    EXPECT_FLOAT_EQ(touch->moveMinimumDistance, 0.1f);

    // Written back, the tree builds the same fields again.
    engine::GameObject* copy = engine::ObjectTree::Build(engine::ObjectTree::Write(*root));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Map::LevelManager>()->testCircle.path, "Level/TestCircle");
    EXPECT_EQ(copy->GetComponent<GameTouchManager>()->bottomCloud.path, "Level/BottomCloud");
    // The first tree is still alive and has a "Main Camera" too, so this fails if the copy's
    // reference leads to the first root's camera instead of its own child's.
    EXPECT_EQ(copy->GetComponent<GameTouchManager>()->mainCamera.get(),
              copy->transform()->GetChild(0)->GetComponent<engine::Camera>());
}

}  // namespace
}  // namespace ph
