#include "screens/home/HomePopups.h"

#include "framework/views/PopupWindowsMgr.h"
#include "framework/views/ViewMgr.h"
#include "screens/home/BackgroundView.h"
#include "screens/home/NewEventsPopupWindows.h"
#include "screens/home/NewMapPopupWindows.h"
#include "screens/levels/NewMapPopupTables.h"

namespace ph {

void RegisterHomePopups() {
    // The subscriber's daily coins are not ready until their screen exists.
    auto notYet = [] { return false; };
    PopupWindowsMgr::SetPopupTable({
        {"SubscriptionCoinPopupView", {EViewShowOrder::First, ShowTypePopup::None}, notYet},
        {"NewMapPopupWindows", {EViewShowOrder::Second, ShowTypePopup::None}, &NewMapPopupWindows::IsReady},
        {"NewEventsPopupWindows", {EViewShowOrder::Third, ShowTypePopup::EveryDay}, &NewEventsPopupWindows::IsReady},
    });
    // The find-it cards ask the queue once all files of the player's next picture are stored;
    // a level or a popup over the shell then waits for the shell's next show.
    NewMapPopupTables::TryShowView = [] { AskHomePopups(); };
}

void AskHomePopups() {
    ViewBase* top = ViewMgr::GetTopView();
    auto* home = dynamic_cast<BackgroundView*>(top);
    if (top != nullptr && home == nullptr) return;  // a level or a popup covers the shell
    if (home != nullptr && home->Page() == BackgroundView::kStoreTab) return;
    PopupWindowsMgr::TryShowViewIfAny();
}

}  // namespace ph
