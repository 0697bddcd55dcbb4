#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/EventMgr.h"
#include "framework/core/events/ExchangePropsEvent.h"
#include "game/config/SubscriptionConfig.h"
#include "screens/store/CoinExchange.h"
#include "screens/store/StoreWidgetsFixture.h"

namespace ph::store_test {
namespace {

class CoinExchangeTest : public StoreWidgetsFixture {
protected:
    CoinExchangeTest() {
        EventMgr::Instance().AddListener<ExchangePropsEvent>(
            EventMgr::EventDelegate<ExchangePropsEvent>::Make(this, [this](const ExchangePropsEvent& e) {
                exchanged.push_back(e.propsType);
            }));
    }
    ~CoinExchangeTest() override {
        EventMgr::Instance().RemoveListener<ExchangePropsEvent>(
            EventMgr::EventDelegate<ExchangePropsEvent>::Make(this, [](const ExchangePropsEvent&) {}));
    }
    // A home-store row of a prop, set up.
    ProductCategoryView* HomeRow(PropsType type) {
        ProductCategoryView* row = MakeRow();
        row->InitView(Category(type), true);
        return row;
    }
    void CloseToast() {
        mgr->CloseView<TipView>();
        Frames(1);
    }

    std::vector<PropsType> exchanged;
};

// With exactly the price the exchange goes through and leaves 0 coins: one more prop, its count
// rewritten, the level's buttons told, the gain reported from the home store. One coin short, only
// the toast shows: nothing given, taken, told or reported.
TEST_F(CoinExchangeTest, ExactlyThePriceBuysOneAndOneShortShowsOnlyTheToast) {
    struct Case {
        PropsType type;
        const char* report;
    };
    for (const Case c : {Case{PropsType::Magnifier, "HintGet"}, Case{PropsType::Hourglasses, "HourglassesGet"}}) {
        SCOPED_TRACE(c.report);
        ProductCategoryView* row = HomeRow(c.type);
        const int price = Category(c.type).exchange_cost;
        ASSERT_GT(price, 0);
        Player().SetItemCount(c.type, 2);
        row->RefreshRemainText();
        EXPECT_EQ(row->txtRemaining->text, "Owned:2");
        exchanged.clear();
        Analytics::ClearRecordedCalls();

        Player().SetCoin(price - 1);
        row->exchangeBtn->onClick.Invoke();
        Frames(1);
        EXPECT_EQ(Toast(), "Not enough coins");
        EXPECT_EQ(Player().Coin(), price - 1);
        EXPECT_EQ(Player().GetItemCount(c.type), 2);
        EXPECT_EQ(row->txtRemaining->text, "Owned:2");
        EXPECT_FLOAT_EQ(row->cgTxtAdd->alpha, 0) << "no marker";
        EXPECT_TRUE(exchanged.empty());
        EXPECT_TRUE(CallsOf(c.report).empty());
        EXPECT_TRUE(CallsOf("SpendVirtualCurrency").empty());
        CloseToast();

        Player().SetCoin(price);
        row->exchangeBtn->onClick.Invoke();
        EXPECT_EQ(Player().Coin(), 0);
        EXPECT_EQ(Player().GetItemCount(c.type), 3);
        EXPECT_EQ(row->txtRemaining->text, "Owned:3");
        EXPECT_FLOAT_EQ(row->cgTxtAdd->alpha, 1) << "the marker shows";
        EXPECT_EQ(exchanged, std::vector<PropsType>{c.type});
        const auto reports = CallsOf(c.report);
        ASSERT_EQ(reports.size(), 1u);
        const std::string noLevel = c.type == PropsType::Hourglasses ? "null" : "";
        EXPECT_EQ(reports[0].args, (std::vector<std::string>{"home_coin_trade", "1", "", noLevel, ""}));
        const auto spent = CallsOf("SpendVirtualCurrency");
        ASSERT_EQ(spent.size(), 1u);
        EXPECT_EQ(spent[0].args[2], c.type == PropsType::Magnifier ? "hint" : "hourglasses");
        Frames(1);
        EXPECT_EQ(Toast(), "");
    }
}

// A subscriber pays the subscription's single price for either prop and sees the normal price
// beside it, the button's layout raised for the second line; a non-subscriber pays and sees the
// store's own price alone.
TEST_F(CoinExchangeTest, ASubscriberPaysTheSinglePriceBesideTheNormalOne) {
    struct Case {
        const char* name;
        bool subscriber;
        PropsType type;
    };
    const Case cases[] = {{"subscriber, hints", true, PropsType::Magnifier},
                          {"subscriber, hourglasses", true, PropsType::Hourglasses},
                          {"player, hints", false, PropsType::Magnifier},
                          {"player, hourglasses", false, PropsType::Hourglasses}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSubscriber(c.subscriber);
        ProductCategoryView* row = HomeRow(c.type);
        const int normal = Category(c.type).exchange_cost;
        ASSERT_NE(normal, 80);
        const int pays = c.subscriber ? 80 : normal;
        EXPECT_EQ(row->GetExchangeCost(), pays);
        EXPECT_EQ(row->txtExchangeCost->text, std::to_string(pays));
        EXPECT_EQ(row->txtSubsCost->gameObject()->activeSelf(), c.subscriber);
        EXPECT_EQ(row->txtSubsCost->text, std::to_string(normal));
        EXPECT_EQ(row->horiLayoutExchange->padding.top, c.subscriber ? -20 : 0);
        Player().SetCoin(1000);
        row->exchangeBtn->onClick.Invoke();
        EXPECT_EQ(Player().Coin(), 1000 - pays);
    }
    // Becoming a subscriber shows at the next refresh.
    SetSubscriber(false);
    ProductCategoryView* row = HomeRow(PropsType::Magnifier);
    SetSubscriber(true);
    row->ShowRefresh();
    EXPECT_EQ(row->txtExchangeCost->text, "80");
    EXPECT_TRUE(row->txtSubsCost->gameObject()->activeSelf());
}

// A negative price (a fetched subscription price, say) refuses the exchange with a logged error:
// nothing is given or taken, even with coins to spare.
TEST_F(CoinExchangeTest, ANegativePriceIsRefusedAndLogged) {
    auto subscription = std::make_shared<SubscriptionConfig>();
    subscription->exchage_cost = -30;
    GameConfig::RegisterConfig(subscription);
    SetSubscriber(true);
    ProductCategoryView* row = HomeRow(PropsType::Magnifier);
    Player().SetCoin(500);
    const int before = Player().GetItemCount(PropsType::Magnifier);
    console.ExpectError("ProductCategoryView: the price -30 of prop 90001 is negative; nothing is exchanged");
    row->exchangeBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Player().Coin(), 500);
    EXPECT_EQ(Player().GetItemCount(PropsType::Magnifier), before);
    EXPECT_TRUE(exchanged.empty());
    EXPECT_EQ(Toast(), "");
}

// A second exchange while the marker rises starts it over from its place: shown in full, back at
// the start, and rising along the same path as the first.
TEST_F(CoinExchangeTest, TwoQuickExchangesRestartTheMarker) {
    ProductCategoryView* row = HomeRow(PropsType::Hourglasses);
    Player().SetCoin(10000);
    const int owned = Player().GetItemCount(PropsType::Hourglasses);
    auto* rect = dynamic_cast<engine::RectTransform*>(row->cgTxtAdd->transform());
    const engine::Vector2 start = rect->anchoredPosition();
    EXPECT_FLOAT_EQ(start.y, 40);

    row->exchangeBtn->onClick.Invoke();
    Step(0.25f, 1);
    const float firstAt = rect->anchoredPosition().y;
    EXPECT_GT(firstAt, start.y);
    EXPECT_LT(firstAt, ProductCategoryView::kTxtAddRiseY);
    Step(0.35f, 1);  // rising done, fading
    EXPECT_LT(row->cgTxtAdd->alpha, 1);

    row->exchangeBtn->onClick.Invoke();
    EXPECT_EQ(rect->anchoredPosition(), start);
    EXPECT_FLOAT_EQ(row->cgTxtAdd->alpha, 1);
    Step(0.25f, 1);
    EXPECT_NEAR(rect->anchoredPosition().y, firstAt, 0.01f) << "the same path again";
    Step(0.5f, 2);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, ProductCategoryView::kTxtAddRiseY);
    EXPECT_FLOAT_EQ(row->cgTxtAdd->alpha, 0);
    EXPECT_EQ(Player().GetItemCount(PropsType::Hourglasses), owned + 2);
}

// The free-prop popup's coin button takes the coins and hands over to the popup (which gives the
// prop); too few coins show the toast; a prop the store does not list disables the button.
TEST_F(CoinExchangeTest, TheCoinButtonPaysThenHandsOverAndIsDisabledWithoutARecord) {
    auto* root = Rect("Item", canvas, {300, 120});
    auto* item = root->gameObject()->AddComponent<CoinProductItem>();
    item->itemIcon = Part<engine::ui::Image>("Icon", root);
    auto* buy = Part<engine::ui::Image>("Buy", root);
    item->BtnBuy = buy->gameObject()->AddComponent<engine::Button>();
    buy->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    item->txtNum = Part<engine::Text>("Num", buy->transform());
    item->txtSubsCost = Part<engine::Text>("Subs", buy->transform());

    int handedOver = 0;
    item->InitItem(PropsType::Hourglasses, [&] { ++handedOver; });
    const int price = Category(PropsType::Hourglasses).exchange_cost;
    EXPECT_TRUE(item->BtnBuy->interactable());
    EXPECT_EQ(item->txtNum->text, std::to_string(price));
    EXPECT_FALSE(item->txtSubsCost->gameObject()->activeSelf());
    EXPECT_NE(item->itemIcon->sprite, nullptr);
    const int props = Player().GetItemCount(PropsType::Hourglasses);

    Player().SetCoin(price - 1);
    item->BtnBuy->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Toast(), "Not enough coins");
    EXPECT_EQ(handedOver, 0);
    CloseToast();

    Player().SetCoin(price);
    item->BtnBuy->onClick.Invoke();
    EXPECT_EQ(Player().Coin(), 0);
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(Player().GetItemCount(PropsType::Hourglasses), props) << "the popup gives the prop";

    SetSubscriber(true);
    item->RefreshPanel(PropsType::Hourglasses);
    EXPECT_EQ(item->txtNum->text, "80");
    EXPECT_TRUE(item->txtSubsCost->gameObject()->activeSelf());
    EXPECT_EQ(item->txtSubsCost->text, std::to_string(price));

    console.ExpectError("CoinProductItem: the store lists no prop 90000; its coin button is disabled");
    item->InitItem(PropsType::Coin, [&] { ++handedOver; });
    EXPECT_FALSE(item->HasCategory());
    EXPECT_FALSE(item->BtnBuy->interactable());
    EXPECT_EQ(item->GetExchangeCost(), -1);
}

}  // namespace
}  // namespace ph::store_test
