// The in-level store over a level: the two exchange rows, the clocks it stops and starts, and the
// source its exchanges are reported with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/localization/ILUtil.h"
#include "game/config/MainStoreShowConfig.h"
#include "screens/store/CoinLabelView.h"
#include "screens/store/ProductCategoryView.h"
#include "screens/store/StoreViewsFixture.h"

namespace ph::store_test {
namespace {

// Both tests reach the store through OpenStore, whose close action adds one to openerClosed, so
// that count tells how often the store has run its opener's action.
class LevelStoreViewTest : public StoreViewsFixture {
protected:
    // The lambda is wrapped in std::function<void()> so that this type, not the closure's own,
    // reaches ShowView. The returned view can be null, so callers assert on it first.
    LevelStoreView* OpenStore() {
        mgr->ShowView<LevelStoreView>(std::function<void()>([this] { ++openerClosed; }));
        Settle();
        return mgr->GetView<LevelStoreView>();
    }
};

TEST_F(LevelStoreViewTest, ShowAndCloseStopAndStartTheInterstitialTimer) {
    // Set to true by hand, so the false read after opening can only come from showing the store.
    levels->isContinue = true;
    Player().SetCoin(345);
    LevelStoreView* store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(levels->isContinue);
    EXPECT_EQ(store->gameType, GameType::Match);
    EXPECT_EQ(store->coinLabel->txtItemNum->text, "345");
    ASSERT_TRUE(store->hintProds->gameObject()->activeSelf());
    ASSERT_TRUE(store->hourglassProds->gameObject()->activeSelf());
    EXPECT_EQ(store->hintProds->txtTitle->text, ILUtil::Translate("store/hint_name"));
    EXPECT_EQ(store->hourglassProds->txtTitle->text, ILUtil::Translate("store/hourglass_name"));

    Press(store->btnClose);
    EXPECT_FALSE(mgr->IsViewShow<LevelStoreView>());
    EXPECT_TRUE(levels->isContinue);
    EXPECT_EQ(openerClosed, 1);

    // Shown again: stopped again.
    OpenStore();
    // This round closes through CloseView instead of the button. The timer must restart and the
    // action must run on that route too, which brings the count to 2.
    EXPECT_FALSE(levels->isContinue);
    mgr->CloseView<LevelStoreView>();
    Settle();
    EXPECT_TRUE(levels->isContinue);
    EXPECT_EQ(openerClosed, 2);
}

TEST_F(LevelStoreViewTest, AnExchangeHereIsReportedWithTheLevelAndAtHomeWithTheHomeSource) {
    Player().SetCoin(1000);
    LevelStoreView* store = OpenStore();
    ASSERT_NE(store, nullptr);
    Press(store->hintProds->exchangeBtn);
    Press(store->hourglassProds->exchangeBtn);
    EXPECT_EQ(Player().MagnifierCount(), 1);
    EXPECT_EQ(Player().GetItemCount(PropsType::Hourglasses), 1);
    // The events must arrive in the order of the presses, one for each exchange.
    EXPECT_EQ(exchanged, (std::vector<PropsType>{PropsType::Magnifier, PropsType::Hourglasses}));
    EXPECT_EQ(CallsOf("HintGet"), (std::vector<std::vector<std::string>>{{"level_coin_trade", "1", "match", "ocean", ""}}));
    EXPECT_EQ(CallsOf("HourglassesGet"),
              (std::vector<std::vector<std::string>>{{"level_coin_trade", "1", "match", "ocean", ""}}));

    // The same row set up for the home store reports the home source and no level.
    Analytics::ClearRecordedCalls();
    const auto layout = MainStoreShowConfig::Instance();
    ASSERT_NE(layout, nullptr);
    // This row was already set up by the level store. Exactly one report after the press shows
    // that a second InitView replaces the earlier button callback and source instead of adding to
    // them.
    store->hintProds->InitView(*layout->Find(PropsType::Magnifier), true);
    Press(store->hintProds->exchangeBtn);
    EXPECT_EQ(CallsOf("HintGet"), (std::vector<std::vector<std::string>>{{"home_coin_trade", "1", "", "", ""}}));
}

}  // namespace
}  // namespace ph::store_test
