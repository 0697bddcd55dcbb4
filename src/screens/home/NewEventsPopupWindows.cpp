/*
 * Decides whether the daily-event popup may appear, fills its texts and handles its two buttons.
 * The popup queue calls IsReady through the table set in RegisterHomePopups; once the view is
 * made, OnInitView connects the buttons and OnShow writes the texts. The events card belongs to
 * the home shell and is looked up afresh through EventFragmentView::Instance, never kept, because
 * the shell can go away. Both buttons close the popup, but only CloseFunction passes control back
 * to the queue.
 */
#include "screens/home/NewEventsPopupWindows.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/GameLog.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/state/GameGlobalData.h"
#include "screens/home/BackgroundView.h"
#include "screens/home/PopupTexts.h"
#include "screens/home/EventFragmentView.h"
#include "screens/home/EventsItem.h"
#include "screens/home/NewEventsPopupWindowsData.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

namespace {

// The events card of the live shell; null without one.
EventsItem* Card() {
    EventFragmentView* page = EventFragmentView::Instance();
    return page != nullptr ? page->GetEventsItem() : nullptr;
}

}  // namespace

ViewAttribute NewEventsPopupWindows::GetViewAttribute() {
    return ViewAttributeOf("NewEventsPopupWindows");
}

// The tests run in order and stop at the first refusal, so the events tab is refreshed only when
// the home shell is on top and not on its store tab.
bool NewEventsPopupWindows::IsReady() {
    if (!FirebaseUtil::NewEventsPopupWindowsIsOpen()) return false;
    GAME_LOG("尝试显示 NewEventsPopupWindows 弹窗");
    ViewBase* top = ViewMgr::GetTopView();
    if (top == nullptr) {
        GameLog::LogError("视图栈没有界面，不显示弹窗");
        return false;
    }
    auto* home = dynamic_cast<BackgroundView*>(top);
    if (home == nullptr) {
        GameLog::LogError("视图栈顶层不是主页，不显示弹窗");
        return false;
    }
    if (home->Page() == BackgroundView::kStoreTab) {
        GameLog::LogError("主页商店界面，不显示弹窗");
        return false;
    }
    // Has to come before the unlock test: Show reaches InitData, which may store the unlock flag
    // read on the next line. Without it a player who has just reached the level would be judged by
    // the old flag. The red dot is cleared even if a later test refuses the popup.
    if (EventFragmentView* page = EventFragmentView::Instance()) page->Show();
    if (!GameGlobalData::LocalData().IsUnlockedEvents()) {
        // The normal state of every player below the unlocking level, on every home show: a
        // warning, not an error.
        GAME_LOG_WARNING("Event没有解锁, 不显示弹窗");
        return false;
    }
    if (NewEventsPopupWindowsData::IsOpenEvent()) {
        GameLog::LogError("玩过Event, 不显示弹窗");
        return false;
    }
    EventsItem* card = Card();
    return card != nullptr && card->IsReady();
}

void NewEventsPopupWindows::OnInitView() {
    // Captured by both handlers and tested there, so a click delivered after the popup is gone
    // does nothing.
    engine::Ref<NewEventsPopupWindows> self(this);
    if (paleyButton)
        paleyButton->onClick.AddListener([self] {
            if (self) self->PaleyFunction();
        });
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->CloseFunction();
        });
}

void NewEventsPopupWindows::OnShow(const ViewArgs& datas) {
    PopupWindowsBaseView::OnShow(datas);
    // Built in reading order, then prepared: the tags stay in place in a right-to-left language.
    SetPopupText(titleText.get(), "<b>" + ILUtil::TranslateLogical(kTitleKey) + "</b>");
    SetPopupText(descriptionText.get(), WrapBraces(ILUtil::TranslateLogical(kDescriptionKey), "<b>", "</b>"));
}

void NewEventsPopupWindows::PaleyFunction() {
    // Opening the event waits for the daily events; until then the card is never ready.
    if (EventsItem* card = Card(); card != nullptr && card->IsReady()) Analytics::DailyEventsPopupClk("");
    // Outside the readiness test, so the button closes the popup in either case. Unlike
    // CloseFunction, it does not ask for the next popup.
    CloseSelf();
}

void NewEventsPopupWindows::CloseFunction() {
    Analytics::DailyEventsPopupClose();
    // Closing comes first because the readiness tests want the home shell as the top view; with
    // this popup still on top they would refuse the next one.
    CloseSelf();
    ShowNextView();
}

void NewEventsPopupWindows::BindFields(NewEventsPopupWindows& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("paleyButton", view.paleyButton);
    fields.Ref("closeButton", view.closeButton);
    fields.Ref("descriptionText", view.descriptionText);
    fields.Ref("titleText", view.titleText);
}

void NewEventsPopupWindows::Register() {
    // The same name appears in GetViewAttribute and in the popup table of RegisterHomePopups;
    // change all of them together.
    engine::ComponentRegistry::Instance().Register<NewEventsPopupWindows>("NewEventsPopupWindows",
                                                                          &NewEventsPopupWindows::BindFields);
    ViewMgr::RegisterViewClass<NewEventsPopupWindows>();
}

}  // namespace ph
