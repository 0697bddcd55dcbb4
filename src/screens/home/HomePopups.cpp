#include "screens/home/HomePopups.h"

#include "framework/views/PopupWindowsMgr.h"
#include "screens/levels/NewMapPopupTables.h"

namespace ph {

void RegisterHomePopups() {
    // Not ready until their screens exist: the subscriber's daily coins, the new picture and the
    // new daily event.
    auto notYet = [] { return false; };
    PopupWindowsMgr::SetPopupTable({
        {"SubscriptionCoinPopupView", {EViewShowOrder::First, ShowTypePopup::None}, notYet},
        {"NewMapPopupWindows", {EViewShowOrder::Second, ShowTypePopup::None}, notYet},
        {"NewEventsPopupWindows", {EViewShowOrder::Third, ShowTypePopup::EveryDay}, notYet},
    });
    // The find-it cards ask the queue once all files of the player's next picture are stored.
    NewMapPopupTables::TryShowView = [] { PopupWindowsMgr::TryShowViewIfAny(); };
}

}  // namespace ph
