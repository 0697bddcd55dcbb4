// The out-of-props popup and the free-prop popup over a level: placements, texts, the hand-over of
// the opener's actions, and the three ways out of the free popup (ad, coins, close) with their
// failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/localization/ILUtil.h"
#include "screens/store/CoinProductItem.h"
#include "screens/store/FreeProductItem.h"
#include "screens/store/StoreViewsFixture.h"

namespace ph::store_test {
namespace {

using Category = EADVideoCategory;

// A test opens ItemStoreView for a prop. Closing that popup opens ItemFreeStoreView, which takes
// over the opener's two actions. The counters rewarded and openerClosed tell which of them ran and
// how often, and exchanged collects the exchange events.
class OutOfPropsTest : public StoreViewsFixture {
protected:
    // The out-of-props popup for a prop, then its close button: the free popup.
    ItemFreeStoreView* OpenFree(int prop) {
        ItemStoreView* store = OpenOutOfProps(prop);
        // EXPECT with an explicit return is used because ASSERT_NE returns without a value and so
        // compiles only in a void function. Callers must check the result for null.
        EXPECT_NE(store, nullptr);
        if (store == nullptr) return nullptr;
        Press(store->closeBtn);
        EXPECT_TRUE(FreePopupShown());
        return FreePopup();
    }
};

TEST_F(OutOfPropsTest, PlacementsByLevelKindAndProp) {
    // Only challenges tell the two props apart. The other kinds use one placement for both, so
    // hint and hourglass repeat there, and a challenge without a theme has no placement at all.
    const struct {
        GameType kind;
        ChallengeType theme;
        Category hint;
        Category hourglass;
    } table[] = {
        {GameType::FindIt, ChallengeType::None, Category::main_hint, Category::main_hint},
        {GameType::Match, ChallengeType::None, Category::match_hint, Category::match_hint},
        {GameType::Events, ChallengeType::None, Category::daily_events_hint, Category::daily_events_hint},
        {GameType::Challenge, ChallengeType::Balloon, Category::challenges_balloon_hint,
         Category::challenges_balloon_hourglasses},
        {GameType::Challenge, ChallengeType::Puppies, Category::challenges_puppies_hint,
         Category::challenges_puppies_hourglasses},
        {GameType::Challenge, ChallengeType::Thief, Category::challenges_thief_hint,
         Category::challenges_thief_hourglasses},
        {GameType::Challenge, ChallengeType::Diamond, Category::challenges_diamond_hint,
         Category::challenges_diamond_hourglasses},
        {GameType::Challenge, ChallengeType::None, Category::none, Category::none},
    };
    for (const auto& row : table) {
        // The trace number joins kind and theme, and names one row only while theme values stay
        // below 10.
        SCOPED_TRACE(static_cast<int>(row.kind) * 10 + static_cast<int>(row.theme));
        EXPECT_EQ(ItemFreeStoreView::ADCategoryFor(row.kind, row.theme, 90001), row.hint);
        EXPECT_EQ(ItemFreeStoreView::ADCategoryFor(row.kind, row.theme, 90002), row.hourglass);
    }
    // The free popup's row holds its placement as an int, so the number matters as well as the
    // name. Adding an enumerator ahead of this one would shift it and fail here.
    EXPECT_EQ(static_cast<int>(Category::challenges_diamond_hourglasses), 11);

    // Through the popup: the loaded match level gives its row the match placement.
    ItemFreeStoreView* free = OpenFree(90001);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->freeProductItem->adCategory, static_cast<int>(Category::match_hint));
}

TEST_F(OutOfPropsTest, WithoutALevelThePlacementIsNoneAndThePopupStillWorks) {
    // The level has to be gone before the popup opens, because the placement is worked out from it
    // on the way.
    levels->currentMapBase.reset();
    console.ExpectError(ItemFreeStoreView::kNoLevelError);
    ItemFreeStoreView* free = OpenFree(90001);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->freeProductItem->adCategory, static_cast<int>(Category::none));
    Player().SetCoin(500);
    Press(free->coinProductItem->BtnBuy);
    EXPECT_EQ(Player().MagnifierCount(), 1);
    EXPECT_FALSE(FreePopupShown());
}

TEST_F(OutOfPropsTest, TextsByProp) {
    const struct {
        int prop;
        const char* title;
        const char* description;
    } table[] = {
        {90001, "iap/magnifier", "iap/item_store_desc"},
        {90002, "hourglasses", "hourglasses_desc"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.prop);
        ItemStoreView* store = OpenOutOfProps(row.prop);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->titel->text, ILUtil::Translate(row.title));
        EXPECT_EQ(store->description->text, ILUtil::Translate(row.description));
        EXPECT_NE(store->propIcon->sprite, nullptr) << "the prop's picture";
        // Closing the first popup is what brings up the free one, so each round checks both sets
        // of texts. Closing the free one as well lets the next prop start with neither popup open.
        Press(store->closeBtn);
        ASSERT_NE(FreePopup(), nullptr);
        EXPECT_EQ(FreePopup()->title->text, ILUtil::Translate(row.title));
        EXPECT_EQ(FreePopup()->description->text, ILUtil::Translate(row.description));
        Press(FreePopup()->closeBtn);
    }
    // Another id leaves the texts as they were.
    ItemStoreView* store = OpenOutOfProps(90000);
    // A marker text is put in so that a refresh that writes anything for this id, even an empty
    // string, is noticed.
    store->titel->text = "kept";
    store->RefreshPanelText();
    EXPECT_EQ(store->titel->text, "kept");
}

TEST_F(OutOfPropsTest, BackOpensTheFreePopupAndTheOpenerCloseActionRunsOnceWhenItCloses) {
    ItemStoreView* store = OpenOutOfProps(90001);
    ASSERT_NE(store, nullptr);
    levels->isContinue = false;  // the opener stopped the timer
    Back();
    Settle();
    EXPECT_FALSE(mgr->IsViewShow<ItemStoreView>());
    ASSERT_TRUE(FreePopupShown()) << "the back key acts as the close button";
    EXPECT_EQ(openerClosed, 0) << "not when the out-of-props popup closes";
    // Both actions must have left the first popup once they are handed over. A copy kept here
    // could run a second time when this view is closed again. The pointer is still read after the
    // close, so the view object has to outlive being hidden.
    EXPECT_FALSE(store->HasCloseAction());
    EXPECT_FALSE(store->freeADCallback);

    Press(FreePopup()->closeBtn);
    EXPECT_FALSE(FreePopupShown());
    EXPECT_EQ(openerClosed, 1);
    EXPECT_EQ(rewarded, 0) << "closed without a prop";
    EXPECT_TRUE(levels->isContinue) << "the interstitial timer counts again";

    // A second round hands the new opener's action over, and the old one does not run again.
    OpenOutOfProps(90002);
    Back();
    Settle();
    Press(FreePopup()->closeBtn);
    // One run for each round gives 2; an action left over from the first round would make it 3.
    EXPECT_EQ(openerClosed, 2);
}

TEST_F(OutOfPropsTest, AnAdGivesThePropWithoutTheExchangeEvent) {
    ItemFreeStoreView* free = OpenFree(90001);
    ASSERT_NE(free, nullptr);
    // A value other than 0, so that the 0 read at the end proves the ad reset it.
    levels->adTime = 40;
    // Only 0.2 s pass after this press, so the loading view is caught while it is still up. The
    // further 1.5 s let the one-second ad finish and pay out.
    free->freeProductItem->ADButton_->Press();
    Step(0.1f, 2);
    ASSERT_TRUE(mgr->IsViewShow<ADLoadingView>());
    EXPECT_EQ(mgr->GetView<ADLoadingView>()->Category(), Category::match_hint);
    Step(0.1f, 15);  // the simulated ad plays its second
    EXPECT_EQ(Player().MagnifierCount(), 1);
    EXPECT_TRUE(exchanged.empty()) << "the opener's reward action refreshes the panel instead";
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(openerClosed, 1);
    EXPECT_FALSE(FreePopupShown());
    EXPECT_EQ(levels->adTime, 0) << "the interstitial timer restarts from 0";
    EXPECT_EQ(CallsOf("HintRadsClk"), (std::vector<std::vector<std::string>>{{"2", "ocean", "1"}}));
    EXPECT_EQ(CallsOf("HintGet"), (std::vector<std::vector<std::string>>{{"rads", "1", "match", "ocean", ""}}));
}

TEST_F(OutOfPropsTest, CoinsGiveThePropAndOneExchangeEvent) {
    Player().SetCoin(200);
    ItemFreeStoreView* free = OpenFree(90002);
    ASSERT_NE(free, nullptr);
    // The price is read from the popup's own button before the press, so the test holds for
    // whatever the store charges, as long as 200 coins cover it.
    const int price = free->coinProductItem->GetExchangeCost();
    ASSERT_GT(price, 0);
    Press(free->coinProductItem->BtnBuy);
    EXPECT_EQ(Player().Coin(), 200 - price);
    EXPECT_EQ(Player().GetItemCount(PropsType::Hourglasses), 1);
    // Unlike the ad, the coin route sends the exchange event. One event and a count of 1 show that
    // the button and the popup do not both give the prop.
    EXPECT_EQ(exchanged, std::vector<PropsType>{PropsType::Hourglasses});
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(openerClosed, 1);
    EXPECT_FALSE(FreePopupShown());
    EXPECT_EQ(CallsOf("HourglassesGet"),
              (std::vector<std::vector<std::string>>{{"item_coin_trade", "1", "match", "ocean", ""}}));
}

TEST_F(OutOfPropsTest, ACancelledAdOrTooFewCoinsGiveNothingAndKeepThePopup) {
    ItemFreeStoreView* free = OpenFree(90001);
    ASSERT_NE(free, nullptr);
    // Has to be set before the press. The 1.5 s stepped afterwards would be enough for a full ad,
    // so the missing prop is due to the cancel and not to an ad still playing.
    ADLoadingView::SetCancelAdsForTests(true);
    Press(free->freeProductItem->ADButton_);
    Step(0.1f, 15);
    EXPECT_FALSE(mgr->IsViewShow<ADLoadingView>());
    EXPECT_TRUE(FreePopupShown());
    EXPECT_EQ(Player().MagnifierCount(), 0);

    // 50 must stay below the hint's price, or the press would buy the prop.
    Player().SetCoin(50);
    Press(free->coinProductItem->BtnBuy);
    EXPECT_EQ(Toast(), ILUtil::Translate("coin_not_enough"));
    EXPECT_TRUE(FreePopupShown());
    EXPECT_EQ(Player().Coin(), 50);
    EXPECT_EQ(Player().MagnifierCount(), 0);
    EXPECT_TRUE(exchanged.empty());
    EXPECT_EQ(rewarded, 0);
    // The popup is still open, so the opener's close action is still waiting and must not have run
    // after either failure.
    EXPECT_EQ(openerClosed, 0);
}

TEST_F(OutOfPropsTest, ShowDataOfTheWrongTypeIsLoggedAndReadAsAbsent) {
    // One error for each argument: a string stands where the int prop id belongs, and an int where
    // the callback belongs. The text "90001" is not parsed into a number, so propsType reads 0.
    console.ExpectErrors(2);
    mgr->ShowView<ItemStoreView>(ViewArgs{std::string("90001"), 7});
    Settle();
    ItemStoreView* store = mgr->GetView<ItemStoreView>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->propsType, 0);
    EXPECT_FALSE(store->freeADCallback);
}

}  // namespace
}  // namespace ph::store_test
