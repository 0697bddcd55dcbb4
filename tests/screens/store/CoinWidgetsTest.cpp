#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/EventMgr.h"
#include "framework/core/events/CoinChangeEvent.h"
#include "screens/store/StoreWidgetsFixture.h"

namespace ph::store_test {
namespace {

class CoinWidgetsTest : public StoreWidgetsFixture {
protected:
    // A 700-unit bar with a pointer and the bands 50 → 5, 150 → 3, 400 → 2.
    MulSliderWidget* MakeSlider() {
        engine::RectTransform* bar = Rect("Bar", canvas, {700, 80});
        auto* slider = bar->gameObject()->AddComponent<MulSliderWidget>();
        slider->rectPoint = Rect("Pointer", bar, {20, 80});
        slider->mulSliderDatas = {{50, 5}, {150, 3}, {400, 2}};
        slider->duration = 1;
        return slider;
    }
    CoinLabelView* MakeCounter() {
        engine::RectTransform* root = Rect("Coins", canvas, {300, 100});
        auto* counter = root->gameObject()->AddComponent<CoinLabelView>();
        counter->imgItemIcon = Part<engine::ui::Image>("Icon", root);
        counter->txtItemNum = Part<engine::Text>("Num", root);
        auto* plus = Part<engine::ui::Image>("Plus", root);
        counter->btnAdd = plus->gameObject()->AddComponent<engine::Button>();
        counter->transAdd = Rect("PlusFace", plus->transform());
        return counter;
    }
};

// The band under the pointer: the first whose offset reaches the pointer's distance from the
// centre, a border taking its own band; past the last band the multiplier stays as it was.
TEST_F(CoinWidgetsTest, TheMultiplierIsTheFirstBandReachingThePointer) {
    MulSliderWidget* slider = MakeSlider();
    std::vector<int> reported;
    slider->InitWidget([&](int mul) { reported.push_back(mul); });
    EXPECT_FLOAT_EQ(slider->PointStartX(), -320);
    EXPECT_FLOAT_EQ(slider->PointEndX(), 320);
    EXPECT_FLOAT_EQ(slider->rectPoint->anchoredPosition().x, -320);
    slider->StopPoint();
    struct Case {
        float x;
        int mul;
    };
    const Case cases[] = {{-40, 5}, {120, 3}, {-320, 2}, {320, 2}, {50, 5},  {-50, 5},
                          {50.01f, 3}, {150, 3}, {-150.5f, 2}, {0, 5},  {400, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        reported.clear();
        slider->rectPoint->SetAnchoredPosition({c.x, 0});
        slider->UpdateSliderMul();
        EXPECT_EQ(slider->Mul(), c.mul);
        EXPECT_EQ(reported, std::vector<int>{c.mul});
    }
    reported.clear();
    slider->rectPoint->SetAnchoredPosition({-400.5f, 0});
    slider->UpdateSliderMul();
    EXPECT_EQ(slider->Mul(), 2) << "no band covers it: the last multiplier stays";
    EXPECT_TRUE(reported.empty());
}

// The pointer sweeps back and forth between the ends, reporting as it goes; a stop before any step
// leaves the multiplier at 1 (never 0), a stop keeps pointer and multiplier, and a new start
// begins at the left end again.
TEST_F(CoinWidgetsTest, TheSweepReportsAsItGoesAndStopsWhereItIs) {
    MulSliderWidget* slider = MakeSlider();
    EXPECT_EQ(slider->Mul(), 1);
    slider->InitWidget(nullptr);
    slider->StopPoint();
    Step(0.2f, 5);
    EXPECT_EQ(slider->Mul(), 1) << "stopped before the first step";
    EXPECT_FLOAT_EQ(slider->rectPoint->anchoredPosition().x, -320);

    std::vector<int> reported;
    slider->InitWidget([&](int mul) { reported.push_back(mul); });
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 150; ++i) {  // 2.5 sweeps
        Step(1.0f / 60);
        const float x = slider->rectPoint->anchoredPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_GE(lowest, -320.01f);
    EXPECT_LE(highest, 320.01f);
    EXPECT_GT(highest, 300) << "it reached the right end";
    EXPECT_NE(std::find(reported.begin(), reported.end(), 5), reported.end());
    EXPECT_NE(std::find(reported.begin(), reported.end(), 2), reported.end());
    EXPECT_TRUE(slider->IsSweeping());

    slider->StopPoint();
    const float stoppedAt = slider->rectPoint->anchoredPosition().x;
    const int mul = slider->Mul();
    reported.clear();
    Step(0.1f, 10);
    EXPECT_FLOAT_EQ(slider->rectPoint->anchoredPosition().x, stoppedAt);
    EXPECT_EQ(slider->Mul(), mul);
    EXPECT_TRUE(reported.empty());

    slider->InitWidget(nullptr);
    EXPECT_FLOAT_EQ(slider->rectPoint->anchoredPosition().x, -320) << "a new start is at the left end";
}

// The counter follows the balance once set up; the screen that stops it (RemoveListener) keeps its
// number until it refreshes it. A second set-up replaces the plus button's callback and shows or
// hides the button.
TEST_F(CoinWidgetsTest, TheCounterFollowsTheBalanceUntilItsScreenStopsIt) {
    Player().SetCoin(40);
    CoinLabelView* counter = MakeCounter();
    int firstClicks = 0, secondClicks = 0;
    counter->InitCoinLabel([&] { ++firstClicks; }, true);
    EXPECT_EQ(counter->txtItemNum->text, "40");
    EXPECT_TRUE(counter->transAdd->gameObject()->activeSelf());
    EXPECT_TRUE(counter->btnAdd->interactable());
    Player().SetCoin(75);
    EXPECT_EQ(counter->txtItemNum->text, "75");

    counter->InitCoinLabel([&] { ++secondClicks; }, false);
    counter->btnAdd->onClick.Invoke();
    EXPECT_EQ(firstClicks, 0);
    EXPECT_EQ(secondClicks, 1);
    EXPECT_FALSE(counter->transAdd->gameObject()->activeSelf());
    EXPECT_FALSE(counter->btnAdd->interactable());

    counter->RemoveListener();
    Player().SetCoin(500);
    EXPECT_EQ(counter->txtItemNum->text, "75");
    counter->RefreshCountText();
    EXPECT_EQ(counter->txtItemNum->text, "500");

    // Destroyed, it no longer listens (the event goes out without touching it).
    counter->AddListener();
    engine::DestroyImmediate(counter->gameObject());
    Player().SetCoin(1);
}

// The count-up starts after its delay and ends on the balance read at the call; a shown text that
// is not a whole number is left alone.
TEST_F(CoinWidgetsTest, TheCountUpRunsFromTheShownNumberAndOnlyFromANumber) {
    CoinLabelView* counter = MakeCounter();
    Player().SetCoin(300);
    counter->txtItemNum->text = "100";
    counter->UpdateToCurrentNum(1, 1);
    Player().SetCoin(900);  // read at the call: the count ends on 300
    Step(0.1f, 9);
    EXPECT_EQ(counter->txtItemNum->text, "100") << "still in its delay";
    Step(0.1f, 6);
    const int middle = std::stoi(counter->txtItemNum->text);
    EXPECT_GT(middle, 100);
    EXPECT_LT(middle, 300);
    Step(0.5f, 3);
    EXPECT_EQ(counter->txtItemNum->text, "300");

    for (const char* shown : {"", "abc", "12x", " 5", "1.5", "99999999999999"}) {
        SCOPED_TRACE(shown);
        counter->txtItemNum->text = shown;
        counter->UpdateToCurrentNum(0.2f, 0);
        Step(0.5f, 2);
        EXPECT_EQ(counter->txtItemNum->text, shown);
    }
}

}  // namespace
}  // namespace ph::store_test
