#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/LocalData.h"
#include "screens/home/HomeFixture.h"

namespace ph::home_test {
namespace {

class HomePagesTest : public HomeFixture {
protected:
    MainFragmentView& Main() const { return *Home()->fragMain; }
    EventFragmentView& Events() const { return *Home()->fragEvent; }
    static bool Active(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
    static bool Active(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
    float SubScroll() const { return Main().scrollRect->horizontalNormalizedPosition(); }
};

// The match toggle shows the match sub-page (reported as "match"), clears its red dot and stores the
// cleared flag; asking again while it shows does nothing; the find-it toggle goes back.
TEST_F(HomePagesTest, TheMatchToggleClearsAndStoresItsRedDotOnce) {
    SimpleRedData::SetIsShowMatchRed(true);
    ShowHome();
    MainFragmentView& main = Main();
    EXPECT_TRUE(Active(main.redMatch.get()));
    EXPECT_EQ(main.CurrentChild(), main.firstView_FindIt.get());
    EXPECT_TRUE(main.firstView_FindIt->IsShowing);
    EXPECT_FALSE(main.secondView_MatchMode->IsShowing);
    EXPECT_EQ(LastScreen(), "main/MainView");
    const engine::Color grey = BackgroundView::ParseColor("#999999");
    EXPECT_EQ(main.firstText->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(main.secondText->color, grey);

    main.second->SetIsOn(true);
    Settle();
    EXPECT_FALSE(SimpleRedData::IsShowMatchRed());
    EXPECT_FALSE(Active(main.redMatch.get()));
    EXPECT_EQ(main.CurrentChild(), main.secondView_MatchMode.get());
    EXPECT_TRUE(main.secondView_MatchMode->IsShowing);
    EXPECT_FALSE(main.firstView_FindIt->IsShowing);
    EXPECT_NEAR(SubScroll(), 1, 1e-4f);
    EXPECT_EQ(LastScreen(), "match/MatchView");
    EXPECT_EQ(main.secondText->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(main.firstText->color, grey);

    // A second time, while it shows: nothing (the flag raised meanwhile stays).
    SimpleRedData::SetIsShowMatchRed(true);
    Analytics::ClearRecordedCalls();
    main.ShowSecondView_MatchMode(true);
    EXPECT_TRUE(SimpleRedData::IsShowMatchRed());
    EXPECT_EQ(LastScreen(), "");

    main.first->SetIsOn(true);
    Settle();
    EXPECT_EQ(main.CurrentChild(), main.firstView_FindIt.get());
    EXPECT_NEAR(SubScroll(), 0, 1e-4f);
    EXPECT_EQ(LastScreen(), "main/MainView");
    // Shown again, the shell's main page shows the raised dot.
    Home()->toggleChallenge->SetIsOn(true);
    Home()->toggleHome->SetIsOn(true);
    EXPECT_TRUE(Active(main.redMatch.get()));
}

// Opening the challenge page or the events page clears its red dot, stored and on the tab.
TEST_F(HomePagesTest, TheChallengeAndEventsPagesClearTheirRedDots) {
    ShowHome();
    BackgroundView* home = Home();
    struct Case {
        const char* name;
        engine::Toggle* toggle;
        engine::RectTransform* dot;
        void (*raise)(bool);
        bool (*stored)();
        const char* screen;
    };
    const Case cases[] = {
        {"challenge", home->toggleChallenge.get(), home->redChallenge.get(), &SimpleRedData::SetIsShowChallengeRed,
         &SimpleRedData::IsShowChallengeRed, "challenge/ChallengeView"},
        {"events", home->toggleEvent.get(), home->redEvent.get(), &SimpleRedData::SetIsShowEventRed,
         &SimpleRedData::IsShowEventRed, "events/EventsView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        home->toggleHome->SetIsOn(true);
        c.raise(true);
        mgr->CloseView<BackgroundView>();
        Frames(1);
        ShowHome({true});
        EXPECT_TRUE(Active(c.dot)) << "the shell shows the stored dot";
        c.toggle->SetIsOn(true);
        EXPECT_FALSE(c.stored());
        EXPECT_FALSE(Active(c.dot));
        EXPECT_EQ(LastScreen(), c.screen);
    }
}

// With MainLevel 0 the events page is locked and names the first find-it level; once MainLevel
// reaches 1 the next Show() unlocks events for good (stored), and they stay unlocked.
TEST_F(HomePagesTest, EventsAreLockedNamingTheFirstLevelUntilMainLevelOne) {
    ShowHome({true, 2});
    EventFragmentView& events = Events();
    EXPECT_EQ(EventFragmentView::Instance(), &events);
    EXPECT_TRUE(Active(events.notUnlockedObj.get()));
    EXPECT_FALSE(Active(events.unlockedObj.get()));
    EXPECT_EQ(events.notUnlockCopywriting->text, "Finish Ocean to unlock the daily events");
    EXPECT_FALSE(GameGlobalData::LocalData().IsUnlockedEvents());

    PlayerDataMgr::Instance().playerData.MainLevel = 1;
    events.Show();
    EXPECT_TRUE(GameGlobalData::LocalData().IsUnlockedEvents());
    EXPECT_TRUE(Active(events.unlockedObj.get()));
    EXPECT_FALSE(Active(events.notUnlockedObj.get()));
    PlayerDataMgr::Instance().playerData.MainLevel = 0;
    events.Show();
    EXPECT_TRUE(Active(events.unlockedObj.get())) << "unlocked for good";
}

// The store tab holds the hint row and the hourglass row of the store layout, refreshed when the
// tab is shown and translated again on a change of language.
TEST_F(HomePagesTest, TheStoreTabHoldsTheTwoExchangeRows) {
    PlayerDataMgr::Instance().SetMagnifierCount(4);
    ShowHome({true, 3});
    StoreFragmentView& store = *Home()->fragStore;
    ProductCategoryView& hints = *store.hintProds;
    ProductCategoryView& hourglasses = *store.hourglassProds;
    EXPECT_EQ(hints.Category().propsType, PropsType::Magnifier);
    EXPECT_EQ(hourglasses.Category().propsType, PropsType::Hourglasses);
    EXPECT_TRUE(hints.IsHome());
    EXPECT_EQ(hints.txtRemaining->text, "Owned:4");
    EXPECT_EQ(hints.txtExchangeCost->text, std::to_string(hints.Category().exchange_cost));
    EXPECT_NE(hints.exchangeIcon->sprite, nullptr);
    PlayerDataMgr::Instance().SetMagnifierCount(6);
    Home()->toggleHome->SetIsOn(true);
    Home()->toggleStore->SetIsOn(true);
    EXPECT_EQ(hints.txtRemaining->text, "Owned:6");
    const std::string english = hourglasses.txtTitle->text;
    ILUtil::ChangeLanguage(ILLanguage::French);
    EXPECT_NE(hourglasses.txtTitle->text, english);
    EXPECT_EQ(hints.txtRemaining->text, "Possédés:6");
}

}  // namespace
}  // namespace ph::home_test
