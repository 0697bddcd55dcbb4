// The home shell in a real start-up (the app's wiring and content, a data folder with an earlier
// run's player record), driven by injected taps and keys only.

#include <gtest/gtest.h>

#include <string>

#include "StartUpFixture.h"
#include "app/HeadlessLoop.h"
#include "app/StopSignal.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "framework/views/DialogView.h"
#include "game/config/MainStoreShowConfig.h"
#include "screens/home/BackgroundView.h"
#include "screens/home/StoreFragmentView.h"
#include "screens/store/CoinLabelView.h"
#include "screens/store/ProductCategoryView.h"

namespace {

using namespace ph;
using ph::startup_test::StartUpFixture;

class HomeJourneyTest : public StartUpFixture {
protected:
    HomeJourneyTest() { engine::Application::ClearQuitRequest(); }
    ~HomeJourneyTest() override { engine::Application::ClearQuitRequest(); }

    void Tap(const engine::Component& c) {
        const engine::Rect r = dynamic_cast<const engine::RectTransform*>(c.transform())->worldRect();
        const engine::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    void Key() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
};

TEST_F(HomeJourneyTest, ARunningPlayerTapsTheTabsBuysAHintAndQuitsWithTheBackKey) {
    test_support::WriteTextFile(Data("PlayerData/Data.json"), R"({"MainLevel": 0, "Coin": 200, "MagnifierCount": 2})");
    SetCloudAnswer("available");
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
    BackgroundView* home = Views()->GetView<BackgroundView>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->coinLabel->txtItemNum->text, "200");
    Frames(40);

    // Each tab scrolls to its place and takes the selected label colour.
    const engine::Color selected = BackgroundView::ParseColor(BackgroundView::kColorSelect);
    const engine::Color other = BackgroundView::ParseColor(BackgroundView::kColorNoSelect);
    engine::Toggle* tabs[] = {home->toggleChallenge.get(), home->toggleEvent.get(), home->toggleStore.get(),
                              home->toggleHome.get(), home->toggleStore.get()};
    const int tabOf[] = {1, 2, 3, 0, 3};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        Tap(*tabs[k]);
        Frames(40);
        EXPECT_EQ(home->Page(), tabOf[k]);
        EXPECT_NEAR(home->centerScrollRect->horizontalNormalizedPosition(), tabOf[k] / 3.0f, 1e-3f);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(home->Bottom_Text[static_cast<std::size_t>(i)]->color, i == tabOf[k] ? selected : other) << i;
    }

    // On the store tab, a tap on the hint row's button buys one hint for its price.
    ProductCategoryView& hints = *home->fragStore->hintProds;
    const int price = hints.GetExchangeCost();
    ASSERT_GT(price, 0);
    ASSERT_LE(price, 200);
    EXPECT_EQ(hints.txtRemaining->text, "Owned:2");
    Tap(*hints.exchangeBtn);
    EXPECT_EQ(PlayerDataMgr::Instance().Coin(), 200 - price);
    EXPECT_EQ(PlayerDataMgr::Instance().MagnifierCount(), 3);
    EXPECT_EQ(hints.txtRemaining->text, "Owned:3");
    EXPECT_EQ(home->coinLabel->txtItemNum->text, std::to_string(200 - price));

    // The back key asks; yes ends the run: the loop stops at once, as a finished run (exit 0).
    Key();
    DialogView* dialog = Views()->GetView<DialogView>();
    ASSERT_TRUE(dialog != nullptr && dialog->IsActived());
    EXPECT_EQ(dialog->ContentKey(), "game_quit");
    Tap(*dialog->_btnYes);
    EXPECT_TRUE(engine::Application::quitRequested());
    app::StopSignal stop;
    EXPECT_EQ(app::HeadlessLoop(player, 1.0 / 60, 600, stop).Run(), 0);
}

}  // namespace
