// What the touch layer's miss feedback reaches: the lives star row (none, with its console error,
// unless a HUD holds one). The miss marker's pulse is shown in FindFeedbackTest, the lives in
// LivesTest.

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "play/feedback/StarTableScreen.h"
#include "support/EngineTest.h"

namespace {

class MissStandInsTest : public test_support::EngineTest {};

TEST_F(MissStandInsTest, TheStarRowIsTheOneInTheSceneElseNoneWithItsError) {
    console.ExpectError("StarTableScreen没有实例");
    EXPECT_EQ(ph::StarTableScreen::Instance(), nullptr);

    auto* row = engine::GameObject::Create("Stars")->AddComponent<ph::StarTableScreen>();
    ASSERT_EQ(ph::StarTableScreen::Instance(), row);
    // Without a game root the lives are off: a miss takes nothing and opens nothing.
    EXPECT_FALSE(row->isOpenThisFunction);
    row->SubtractStar(1);
    EXPECT_EQ(row->starIndex, -1);
    EXPECT_TRUE(row->stars.empty());
}

}  // namespace
