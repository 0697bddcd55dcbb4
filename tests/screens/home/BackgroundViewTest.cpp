#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/InterstitialConfig.h"
#include "screens/home/HomeFixture.h"
#include "sdk/ads/AdBanner.h"

namespace ph::home_test {
namespace {

using Flags = std::vector<bool>;

class BackgroundViewTest : public HomeFixture {
protected:
    BackgroundViewTest() { EXPECT_EQ(ViewMgr::Instance(), mgr); }
};

// Callers open the shell with no values (the splash), a flag (leaving a level) or a flag and a tab;
// each shows the page of the tab (any other index: the main page, the index kept as Page), with its
// label and icon selected, the plus button shown except on the store tab, and the scroll at the
// page. A tab that is not a whole number is logged and read as absent.
TEST_F(BackgroundViewTest, TheShownDatasChooseThePageItsLabelIconAndPlusButton) {
    struct Case {
        const char* name;
        ViewArgs datas;
        int page;  // Page()
        int tab;   // the page shown
    };
    const std::vector<Case> cases{
        {"none", {}, 0, 0},          {"a flag", {true}, 0, 0},     {"main", {true, 0}, 0, 0},
        {"challenge", {true, 1}, 1, 1}, {"events", {true, 2}, 2, 2}, {"store", {true, 3}, 3, 3},
        {"unknown tab", {true, 7}, 7, 0}, {"a text", {true, std::string("x")}, 0, 0},
        {"back to none", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "a text") console.ExpectError("BackgroundView: the tab index is not a whole number");
        BackgroundView* home = ShowHome(c.datas);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->transform()->parent(), layers->Root(EViewLayer::BackgroundLayer));
        EXPECT_EQ(home->Page(), c.page);
        EXPECT_EQ(home->CurrentFragment(), home->GetFragment(c.tab));
        EXPECT_NEAR(Scroll(), c.tab / 3.0f, 1e-4f);
        Flags selected(4, false);
        selected[static_cast<std::size_t>(c.tab)] = true;
        EXPECT_EQ(Selected(), selected);
        EXPECT_EQ(Interactable(), selected);
        EXPECT_EQ(PlusShown(), c.tab != BackgroundView::kStoreTab);
        mgr->CloseView<BackgroundView>();
        Frames(1);
        EXPECT_FALSE(mgr->IsViewShow<BackgroundView>());
    }
}

// Turning a tab on turns the previous one off first: its handler runs with false (recolouring for
// its own index, the page unchanged) and then the new one with true leaves the final state.
TEST_F(BackgroundViewTest, ATabSwitchRunsTheOldTabOffBeforeTheNewOneOn) {
    BackgroundView* home = ShowHome();
    struct Seen {
        std::string tab;
        bool isOn;
        int page;
        ViewFragment* current;
        Flags selected;
    };
    std::vector<Seen> seen;
    auto watch = [&](engine::Toggle* toggle, const char* name) {
        toggle->onValueChanged.AddListener(
            [&, name](bool on) { seen.push_back({name, on, home->Page(), home->CurrentFragment(), Selected()}); });
    };
    watch(home->toggleHome.get(), "home");
    watch(home->toggleEvent.get(), "events");
    home->toggleEvent->SetIsOn(true);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tab, "home");
    EXPECT_FALSE(seen[0].isOn);
    EXPECT_EQ(seen[0].page, 0);
    EXPECT_EQ(seen[0].current, home->GetFragment(0)) << "turning off shows nothing";
    EXPECT_EQ(seen[0].selected, (Flags{true, false, false, false}));
    EXPECT_EQ(seen[1].tab, "events");
    EXPECT_TRUE(seen[1].isOn);
    EXPECT_EQ(seen[1].page, 2);
    EXPECT_EQ(seen[1].current, home->GetFragment(2));
    EXPECT_EQ(seen[1].selected, (Flags{false, false, true, false}));
    Settle();
    EXPECT_NEAR(Scroll(), 2 / 3.0f, 1e-4f);
    EXPECT_EQ(LastScreen(), "events/EventsView");
}

// The coin counter's plus button opens the store tab, where it is hidden and takes no taps; it
// comes back on the next tab.
TEST_F(BackgroundViewTest, ThePlusButtonOpensTheStoreTabWhereItIsHidden) {
    BackgroundView* home = ShowHome();
    EXPECT_TRUE(PlusShown());
    home->coinLabel->btnAdd->onClick.Invoke();
    Settle();
    EXPECT_TRUE(home->toggleStore->isOn());
    EXPECT_EQ(home->Page(), BackgroundView::kStoreTab);
    EXPECT_NEAR(Scroll(), 1, 1e-4f);
    EXPECT_FALSE(PlusShown());
    EXPECT_FALSE(home->coinLabel->transAdd->gameObject()->activeSelf());
    EXPECT_EQ(LastScreen(), "home_store/HomeStoreView");
    home->toggleChallenge->SetIsOn(true);
    EXPECT_TRUE(PlusShown());
}

// The back key asks "exit_level" / "game_quit": no closes the dialog and the game goes on; yes
// asks the application to quit.
TEST_F(BackgroundViewTest, TheBackKeyAsksBeforeQuitting) {
    ShowHome();
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Back();
        DialogView* dialog = mgr->GetView<DialogView>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->IsActived());
        EXPECT_EQ(dialog->TitleKey(), "exit_level");
        EXPECT_EQ(dialog->ContentKey(), "game_quit");
        EXPECT_EQ(dialog->_txtContent->text, "Do you want to quit Picture Hunt?");
        if (yes) dialog->OnYesBtnClick();
        else dialog->OnNoBtnClick();
        Frames(20);
        EXPECT_FALSE(dialog->IsActived());
        EXPECT_TRUE(mgr->IsViewShow<BackgroundView>());
        EXPECT_EQ(engine::Application::quitRequested(), yes);
    }
}

// The gear opens the settings panel from the home screen; closing it asks the popup queue again.
TEST_F(BackgroundViewTest, TheGearOpensTheSettingsAndItsCloseAsksTheQueueAgain) {
    ShowHome();
    int asked = 0;
    PopupWindowsMgr::SetPopupTable({{"SomePopup", {EViewShowOrder::First, ShowTypePopup::None}, [&] {
                                         ++asked;
                                         return false;
                                     }}});
    Home()->topBtnSetting->onClick.Invoke();
    Frames(30);
    SettingView* settings = mgr->GetView<SettingView>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsActived());
    EXPECT_EQ(settings->settingSource, ESettingSource::settings);
    asked = 0;
    settings->CloseSelf();
    Frames(30);
    EXPECT_FALSE(settings->IsActived());
    EXPECT_EQ(asked, 1);
}

// With ad removal in force the banner is hidden when the shell is made; otherwise it is shown.
TEST_F(BackgroundViewTest, TheBannerIsHiddenWhenTheShellIsMadeUnderAdRemoval) {
    sdk::ads::ShowBanner();
    PlayerDataMgr::Instance().SetIsNoAD(true);
    ASSERT_TRUE(InterstitialConfig::IsRemoveBanner());
    ShowHome();
    EXPECT_FALSE(sdk::ads::IsBannerShown());
}

TEST_F(BackgroundViewTest, TheBannerIsShownWhenTheShellIsMadeWithAds) {
    sdk::ads::HideBanner();
    ShowHome();
    EXPECT_TRUE(sdk::ads::IsBannerShown());
    sdk::ads::ResetBannerForTests();
}

// The title follows the language, on one line in the top bar in every language: at the template's
// size where it fits, smaller where it would not (French is long).
TEST_F(BackgroundViewTest, TheTitleIsTranslatedAndFitsOnOneLine) {
    ShowHome();
    ASSERT_TRUE(Home()->_txtTitle);
    engine::Text& title = *Home()->_txtTitle;
    EXPECT_EQ(title.text, "Picture Hunt");
    const int full = title.fontSize;
    enum class Size { Full, Smaller, Either };
    struct Case {
        ILLanguage language;
        std::string logical;
        bool prepared;
        Size size;
    };
    const std::vector<Case> cases{{ILLanguage::French, "Chasse aux images", false, Size::Smaller},
                                  {ILLanguage::English, "Picture Hunt", false, Size::Full},
                                  {ILLanguage::Arabic, "صيد الصور", true, Size::Either},
                                  {ILLanguage::Hebrew, "ציד תמונות", true, Size::Either}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logical);
        ILUtil::ChangeLanguage(c.language);
        Frames(1);
        EXPECT_EQ(title.text, ILUtil::PrepareForDisplay(c.logical));
        EXPECT_EQ(title.rightToLeftPrepared, c.prepared);
        EXPECT_LE(title.preferredWidth(), title.rectTransform()->rect().width);
        if (c.size == Size::Full) EXPECT_EQ(title.fontSize, full);
        if (c.size == Size::Smaller) EXPECT_LT(title.fontSize, full);
        EXPECT_GE(title.fontSize, full * 2 / 3);
    }
    // Hidden, it keeps following, so it shows the right title when it opens again.
    mgr->CloseView<BackgroundView>();
    Frames(1);
    ILUtil::ChangeLanguage(ILLanguage::French);
    EXPECT_EQ(title.text, "Chasse aux images");
    ShowHome({true});
    EXPECT_EQ(title.text, "Chasse aux images");
    EXPECT_LE(title.preferredWidth(), title.rectTransform()->rect().width);
}

// The shell asks the popup queue only while it is the top of the shown-view stack and not on the
// store tab: once at the end of each show (never while it is being made, before the show puts it
// there), at tab changes, and after the settings panel has left the stack; a popup that is ready
// at the first show appears.
TEST_F(BackgroundViewTest, ThePopupQueueIsAskedOnlyWhileTheShellIsOnTop) {
    std::vector<bool> shellOnTop;  // one entry per request
    bool offer = true;
    PopupWindowsMgr::SetPopupTable({{"DialogView", {EViewShowOrder::First, ShowTypePopup::None}, [&] {
                                         shellOnTop.push_back(ViewMgr::GetTopView() != nullptr &&
                                                              ViewMgr::GetTopView() == Home());
                                         return offer;
                                     }}});
    ShowHome();
    EXPECT_EQ(shellOnTop, Flags{true}) << "the first show: once, with the shell on top";
    EXPECT_TRUE(mgr->IsViewShow<DialogView>()) << "the popup ready at the first show appears";

    // A tab change under the popup does not ask; once the popup is gone one does.
    offer = false;
    Home()->toggleStore->SetIsOn(true);
    Settle();
    EXPECT_EQ(shellOnTop.size(), 1u);
    mgr->CloseView<DialogView>();
    Settle();
    Home()->toggleHome->SetIsOn(true);
    Settle();
    EXPECT_EQ(shellOnTop, (Flags{true, true}));
    // On the store tab no home popup may appear, so it does not ask either.
    Home()->toggleStore->SetIsOn(true);
    Settle();
    EXPECT_EQ(shellOnTop.size(), 2u);
    Home()->toggleHome->SetIsOn(true);
    Settle();

    // The settings panel's close asks once it has left the stack.
    Home()->topBtnSetting->onClick.Invoke();
    Settle();
    ASSERT_TRUE(mgr->IsViewShow<SettingView>());
    mgr->GetView<SettingView>()->CloseSelf();
    Settle();
    EXPECT_EQ(shellOnTop, (Flags{true, true, true, true}));
}

}  // namespace
}  // namespace ph::home_test
