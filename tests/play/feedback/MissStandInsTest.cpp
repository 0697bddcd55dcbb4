// The stand-ins the touch layer's miss feedback reaches: the HUD's miss marker (half a second at
// the tap, then parked) and the lives star row (none, with its console error, unless a HUD holds
// one).

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "play/feedback/ClickedMiss.h"
#include "play/feedback/StarTableScreen.h"
#include "support/EngineTest.h"

namespace {

class MissStandInsTest : public test_support::EngineTest {};

TEST_F(MissStandInsTest, TheMarkerShowsHalfASecondAtTheTapThenParksAndAShowAgainStartsOver) {
    engine::RectTransform* marker = engine::RectTransform::Create("ClickedMiss");
    auto* miss = marker->gameObject()->AddComponent<ph::ClickedMiss>();
    miss->Rect = marker;
    miss->ResetMiss();
    EXPECT_EQ(marker->anchoredPosition(), ph::ClickedMiss::kParked);

    miss->ShowMiss({-120, 300});
    EXPECT_EQ(marker->anchoredPosition(), engine::Vector2(-120, 300));
    Frames(20);  // a third of a second
    EXPECT_TRUE(miss->IsShowing());
    // A second miss moves it and gives it its full half second again.
    miss->ShowMiss({40, -60});
    Frames(29);
    EXPECT_TRUE(miss->IsShowing());
    EXPECT_EQ(marker->anchoredPosition(), engine::Vector2(40, -60));
    Frames(2);
    EXPECT_FALSE(miss->IsShowing());
    EXPECT_EQ(marker->anchoredPosition(), ph::ClickedMiss::kParked);
}

TEST_F(MissStandInsTest, TheStarRowIsTheOneInTheSceneElseNoneWithItsError) {
    console.ExpectError("StarTableScreen没有实例");
    EXPECT_EQ(ph::StarTableScreen::Instance(), nullptr);

    auto* row = engine::GameObject::Create("Stars")->AddComponent<ph::StarTableScreen>();
    ASSERT_EQ(ph::StarTableScreen::Instance(), row);
    row->SubtractStar(1);
    EXPECT_EQ(row->Subtracted(), 1);
}

}  // namespace
