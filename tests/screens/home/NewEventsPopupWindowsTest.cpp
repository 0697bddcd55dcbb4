// The new-events popup: when the queue may show it (and that asking clears the events red dot),
// its texts, and its close button and back key closing it and asking the queue again.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RightToLeftText.h"
#include "game/state/SimpleRedData.h"
#include "screens/home/HomeFixture.h"
#include "screens/home/NewEventsPopupWindows.h"
#include "sdk/cloud/RemoteConfigService.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph::home_test {
namespace {

class NewEventsPopupWindowsTest : public HomeFixture {
protected:
    NewEventsPopupWindowsTest() {
        NewEventsPopupWindows::Register();
        SetSwitch(true);
    }
    ~NewEventsPopupWindowsTest() override { FirebaseUtil::ResetForTests(); }

    static void SetSwitch(bool on) {
        FirebaseUtil::DefaultsMap defaults;
        defaults[FirebaseUtil::_newEventsPopupWindowsIsOpen] = on;
        sdk::cloud::RemoteConfigService::Instance().Reset();
        sdk::cloud::RemoteConfigService::Instance().SetDefaults(defaults);
    }
    NewEventsPopupWindows* Popup() const { return mgr->GetView<NewEventsPopupWindows>(); }
    bool Shown() const { return mgr->IsViewShow<NewEventsPopupWindows>(); }
    static int Calls(const std::string& name) {
        int n = 0;
        for (const auto& call : Analytics::RecordedCalls()) n += call.name == name;
        return n;
    }
};

// Each refusal in order, with the error it logs (events still locked, the normal state of a player
// below the unlocking level, is a warning); the last row has every check passed but the events
// card, which is not ready until the daily events exist.
TEST_F(NewEventsPopupWindowsTest, IsReadyRefusesInOrderAndLogsWhy) {
    struct Case {
        const char* name;
        bool switchOn;
        int home;  // -1: the shell not shown; else the tab it shows
        bool settingsOnTop;
        bool unlocked;
        const char* error;  // nullptr: none
        const char* warning = nullptr;
    };
    const Case cases[] = {
        {"switch off", false, 0, false, true, nullptr},
        {"no top view", true, -1, false, true, "视图栈没有界面，不显示弹窗"},
        {"settings on top", true, 0, true, true, "视图栈顶层不是主页，不显示弹窗"},
        {"store tab", true, BackgroundView::kStoreTab, false, true, "主页商店界面，不显示弹窗"},
        {"events locked", true, 0, false, false, nullptr, "Event没有解锁, 不显示弹窗"},
        {"card not ready", true, BackgroundView::kEventTab, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSwitch(c.switchOn);
        mgr->TryCloseView<SettingView>();
        mgr->TryCloseView<BackgroundView>();
        Frames(30);
        if (c.home >= 0) ShowHome({true, c.home});
        if (c.settingsOnTop) {
            mgr->ShowView<SettingView>();
            Frames(30);
        }
        Frames(30);
        // A fresh record (MainLevel 0) is below the unlocking level, so the refresh keeps the flag.
        GameGlobalData::LocalData().SetIsUnlockedEvents(c.unlocked);
        if (c.error != nullptr) console.ExpectError(c.error);
        console.Clear();
        EXPECT_FALSE(NewEventsPopupWindows::IsReady());
#ifdef ENABLE_LOG
        if (c.warning != nullptr) {
            bool warned = false;
            for (const auto& line : console.Lines())
                warned |= line.level == engine::LogLevel::Warning && line.text.find(c.warning) != std::string::npos;
            EXPECT_TRUE(warned) << c.warning;
        }
#endif
    }
}

TEST_F(NewEventsPopupWindowsTest, AskingRefreshesTheEventsTabAndClearsItsRedDot) {
    // Shown twice: in this fixture the shell's first show does not reach the shown-view stack.
    ShowHome({true, 0});
    mgr->TryCloseView<BackgroundView>();
    Frames(30);
    ShowHome({true, 0});
    ASSERT_NE(ViewMgr::GetTopView(), nullptr);
    GameGlobalData::LocalData().SetIsUnlockedEvents(true);
    SimpleRedData::SetIsShowEventRed(true);
    EXPECT_FALSE(NewEventsPopupWindows::IsReady());
    EXPECT_FALSE(SimpleRedData::IsShowEventRed());

    // Refused before the refresh (store tab): the dot stays.
    SimpleRedData::SetIsShowEventRed(true);
    mgr->TryCloseView<BackgroundView>();
    Frames(30);
    ShowHome({true, BackgroundView::kStoreTab});
    console.ExpectError("主页商店界面，不显示弹窗");
    EXPECT_FALSE(NewEventsPopupWindows::IsReady());
    EXPECT_TRUE(SimpleRedData::IsShowEventRed());
}

TEST_F(NewEventsPopupWindowsTest, TextsAndTheCloseButtonAndBackKeyAskTheQueueAgain) {
    ShowHome({true, 0});
    int asked = 0;
    PopupWindowsMgr::SetPopupTable({{"SomePopup", {EViewShowOrder::First, ShowTypePopup::None}, [&] {
                                         ++asked;
                                         return false;
                                     }}});
    mgr->ShowView<NewEventsPopupWindows>();
    Frames(45);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Popup()->transform()->parent(), layers->Root(EViewLayer::PopLayer));
    EXPECT_EQ(Popup()->titleText->text, "<b>Daily Events</b>");
    EXPECT_EQ(Popup()->descriptionText->text,
              "Today's <b>daily event</b> is ready. Find the hidden items and win the prize!");

    // Play with the card not ready: closes, reports nothing, asks nothing.
    asked = 0;
    Popup()->paleyButton->Press();
    Frames(10);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Calls("DailyEventsPopupClk"), 0);

    for (const bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "back key" : "close button");
        mgr->ShowView<NewEventsPopupWindows>();
        Frames(45);
        ASSERT_TRUE(Shown());
        asked = 0;
        const int closes = Calls("DailyEventsPopupClose");
        if (byBack)
            Back();
        else
            Popup()->closeButton->Press();
        Frames(10);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Calls("DailyEventsPopupClose"), closes + 1);
        EXPECT_EQ(asked, 1);
    }
}

// In a right-to-left language the texts are prepared after the tags are placed, so the bold words
// are the marked ones (not tags turned around with the letters).
TEST_F(NewEventsPopupWindowsTest, TextsInARightToLeftLanguageKeepTheirTagsInPlace) {
    ILUtil::ChangeLanguage(ILLanguage::Arabic);
    ShowHome({true, 0});
    mgr->ShowView<NewEventsPopupWindows>();
    Frames(45);
    ASSERT_TRUE(Shown());
    engine::Text* description = Popup()->descriptionText.get();
    ASSERT_TRUE(description->rightToLeftPrepared);
    EXPECT_EQ(engine::RightToLeftText::RestoreLogical(description->text),
              "<b>حدث اليوم</b> جاهز. ابحث عن الأشياء المخفية واربح الجائزة!");
    EXPECT_EQ(engine::RightToLeftText::RestoreLogical(Popup()->titleText->text),
              "<b>" + ILUtil::TranslateLogical(NewEventsPopupWindows::kTitleKey) + "</b>");
    EXPECT_TRUE(Popup()->titleText->rightToLeftPrepared);
}

}  // namespace
}  // namespace ph::home_test
