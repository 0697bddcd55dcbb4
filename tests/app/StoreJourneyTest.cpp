// Through the whole app, with injected input only: the prop stores of ocean's find-it HUD (out of
// hints, the free popup's coin row; the store button's hourglass exchange) and the rate prompt of
// a new player's first picture.
// With "sl_game_rate" asking for it at the third find, three taps on items of ocean (the guide
// done) queue the prompt; a tap on the fourth star opens the feedback field, typed text and the
// submit button leave one mailto address with the rating, and the close button records the prompt
// as done without five stars.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "StartUpFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "play/hud/LevelView.h"
#include "play/input/GameTouchManager.h"
#include "play/props/PropButtons.h"
#include "screens/store/CoinProductItem.h"
#include "screens/store/ItemFreeStoreView.h"
#include "screens/store/ItemStoreView.h"
#include "screens/store/LevelStoreView.h"
#include "screens/store/ProductCategoryView.h"
#include "play/input/InteractionItem.h"
#include "play/modes/MapLevelFindIt.h"
#include "screens/settings/RateView.h"
#include "sdk/web/UrlOpener.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using ph::startup_test::StartUpFixture;

class StoreJourneyTest : public StartUpFixture {
protected:
    StoreJourneyTest() { sdk::UrlOpener::ResetForTests(); }
    ~StoreJourneyTest() override { sdk::UrlOpener::ResetForTests(); }

    static ph::GameTouchManager* Touch() { return ph::GameTouchManager::Instance(); }
    static engine::Camera* Camera() { return Touch()->mainCamera.get(); }
    void Tap(Vector2 at) {
        engine::Input::InjectTouch(0, TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, TouchPhase::Ended, at);
        Frames(1);
    }
    // A tap at the middle of an interface part (the canvas's world is the screen's pixels).
    void TapOn(const engine::Component* part) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(part->transform());
        ASSERT_NE(rect, nullptr);
        Tap(rect->worldRect().center());
    }
    // A screen point on an item of the picture that nothing of the interface covers, or none: the
    // first of a 20-pixel grid over the screen, from the middle out.
    static std::optional<Vector2> ItemPoint() {
        std::optional<Vector2> best;
        const Vector2 middle{540, 960};
        for (float y = 200; y < 1720; y += 20) {
            for (float x = 40; x < 1040; x += 20) {
                const Vector2 p{x, y};
                if (best && (p - middle).magnitude() >= (*best - middle).magnitude()) continue;
                const auto* hit =
                    engine::Physics::SphereCast(Camera()->ScreenPointToRay({x, y, 0}), Touch()->radius).collider;
                if (hit == nullptr || hit->GetComponent<ph::Map::InteractionItem>() == nullptr) continue;
                if (engine::EventSystem::Current().RaycastAll(p).empty()) best = p;
            }
        }
        return best;
    }
    static ph::RateView* Rate() { return Views() != nullptr ? Views()->GetView<ph::RateView>() : nullptr; }
};

TEST_F(StoreJourneyTest, TheThirdFindOfANewPlayersOceanAsksForARating) {
    SetRemoteValues(R"("sl_game_rate": {"treasures_no": 3})");
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    ASSERT_TRUE(CloseTheGuide());
    Frames(2);
    auto* level = dynamic_cast<ph::Map::MapLevelFindIt*>(ph::Map::LevelManager::Instance()->currentMapBase.get());
    ASSERT_NE(level, nullptr);

    // The guide's highlighted item was the first find; two taps make the third.
    ASSERT_EQ(level->FoundItems().size(), 1u);
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Rate(), nullptr) << "no prompt before the third find";
        const std::size_t found = level->FoundItems().size();
        const std::optional<Vector2> at = ItemPoint();
        ASSERT_TRUE(at) << "no free item on screen";
        Tap(*at);
        ASSERT_EQ(level->FoundItems().size(), found + 1);
        // The find's flight to the bar.
        Frames(90);
    }
    ASSERT_TRUE(RunUntil([] { return Rate() != nullptr && Rate()->IsActived() && !Rate()->IsPlayingAnimation(); }, 300))
        << "the third find queues the prompt";
    ph::RateView* rate = Rate();
    EXPECT_TRUE(rate->showIsInLevel);
    EXPECT_FALSE(ph::Map::LevelManager::Instance()->isContinue) << "the interstitial timer stops";

    TapOn(rate->btnStars[3].get());
    Frames(40);  // the star row's move
    ASSERT_TRUE(rate->objAdviceRate->activeSelf());
    TapOn(rate->inputFieldAdviceContent.get());
    engine::Input::InjectText("Lovely ocean");
    Frames(1);
    TapOn(rate->btnSubmit.get());
    ASSERT_EQ(sdk::UrlOpener::OpenedUrls().size(), 1u);
    const std::string& mail = sdk::UrlOpener::OpenedUrls()[0];
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u) << mail;
    EXPECT_NE(mail.find("rate-4%29"), std::string::npos) << mail;
    EXPECT_NE(mail.find("&body=Lovely%C2%A0ocean%0A"), std::string::npos) << mail;

    TapOn(rate->btnClose.get());
    ASSERT_TRUE(RunUntil([] { return Rate() == nullptr; }, 60));
    EXPECT_TRUE(ph::GameGlobalData::LocalData().HaveFinishRate());
    EXPECT_FALSE(ph::GameGlobalData::LocalData().HaveRate5());
    EXPECT_GT(ph::GameGlobalData::LocalData().LastRateTimestamp(), 0);
}

TEST_F(StoreJourneyTest, OutOfHintsTheCoinRowGivesOneAndTheStoreExchangesAnHourglass) {
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    ASSERT_TRUE(CloseTheGuide());
    Frames(2);
    ph::PlayerDataMgr& player = ph::PlayerDataMgr::Instance();
    player.SetMagnifierCount(0);
    player.SetCoin(200);
    ph::LevelView* hud = Views()->GetView<ph::LevelView>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->magnifiersProp);
    hud->magnifiersProp->RefreshPropPanel();
    auto* levels = ph::Map::LevelManager::Instance();

    // The magnifier with none left: the out-of-props popup; its close: the free popup.
    TapOn(hud->magnifiersProp->propBtn.get());
    ASSERT_TRUE(RunUntil([] { return Views()->IsViewShow<ph::ItemStoreView>(); }, 60));
    Frames(45);
    EXPECT_FALSE(levels->isContinue) << "the interstitial timer stops";
    TapOn(Views()->GetView<ph::ItemStoreView>()->closeBtn.get());
    ASSERT_TRUE(RunUntil([] { return Views()->IsViewShow<ph::ItemFreeStoreView>(); }, 60));
    Frames(45);
    ph::CoinProductItem* coins = Views()->GetView<ph::ItemFreeStoreView>()->coinProductItem.get();
    const int price = coins->GetExchangeCost();
    TapOn(coins->BtnBuy.get());
    ASSERT_TRUE(RunUntil([] { return !Views()->IsViewShow<ph::ItemFreeStoreView>(); }, 60));
    EXPECT_EQ(player.Coin(), 200 - price);
    EXPECT_EQ(player.MagnifierCount(), 1);
    Frames(120);  // the reward flight
    EXPECT_EQ(hud->magnifiersProp->count->text, "1");
    EXPECT_TRUE(levels->isContinue) << "the interstitial timer counts again";

    // The store button: an hourglass exchange, and closing lets the timer count again.
    const int hourglasses = player.GetItemCount(ph::PropsType::Hourglasses);
    player.SetCoin(300);
    TapOn(hud->_storeBtn.get());
    ASSERT_TRUE(RunUntil([] { return Views()->IsViewShow<ph::LevelStoreView>(); }, 60));
    Frames(10);
    EXPECT_FALSE(levels->isContinue);
    ph::LevelStoreView* store = Views()->GetView<ph::LevelStoreView>();
    const int coinsBefore = player.Coin();
    TapOn(store->hourglassProds->exchangeBtn.get());
    EXPECT_EQ(player.GetItemCount(ph::PropsType::Hourglasses), hourglasses + 1);
    EXPECT_EQ(player.Coin(), coinsBefore - store->hourglassProds->GetExchangeCost());
    TapOn(store->btnClose.get());
    ASSERT_TRUE(RunUntil([] { return !Views()->IsViewShow<ph::LevelStoreView>(); }, 60));
    EXPECT_TRUE(levels->isContinue);
}

}  // namespace
