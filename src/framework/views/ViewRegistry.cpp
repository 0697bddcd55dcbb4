// The views of the game: every class with its template key and pre-load flag. Classes register in
// RegisterViews(); the table also holds the keys of views whose classes come later.
#include "framework/views/ViewRegistry.h"
#include "framework/views/DialogView.h"
#include "framework/views/DownLoadingAssetsTipView.h"
#include "framework/views/LoadingView.h"
#include "framework/views/TipView.h"
#include "framework/views/ViewMgr.h"

namespace ph {

// Being listed here does not make a view showable: Show and ShowViewByName search the registry,
// which RegisterViews fills. The table is needed where a key does not follow from the name, as
// with NewMapPopupWindows, whose template is under Views/PopupView/.
const std::vector<std::pair<std::string, ViewAttribute>>& ViewMgr::ViewTable() {
    // Built once on the first call and kept for the rest of the run, so the returned reference
    // stays valid.
    static const std::vector<std::pair<std::string, ViewAttribute>> table{
        {"ADLoadingView", {"Views/ADLoadingView", true}},
        {"ADTipView", {"Views/ADTipView", true}},
        {"BackgroundView", {"Views/BackgroundView", true}},
        {"ChallengeDescriptionView", {"Views/ChallengeDescriptionView", false}},
        {"ChallengeFailView", {"Views/ChallengeFailView", false}},
        {"ChallengeGameExitView", {"Views/ChallengeGameExitView", false}},
        {"ChallengeLevelView", {"Views/ChallengeLevelView", false}},
        {"ChallengeLevelsView", {"Views/ChallengeLevelsView", false}},
        {"ChallengeSucceedView", {"Views/ChallengeSucceedView", false}},
        {"ChestView", {"Views/ChestView", true}},
        {"DialogView", {"Views/DialogView", true}},
        {"DownLoadingAssetsTipView", {"Views/DownLoadingAssetsTipView", true}},
        {"EventsLevelEndView", {"Views/EventsLevelEndView", false}},
        {"EventsTipView", {"Views/EventsTipView", false}},
        {"ItemFreeStoreView", {"Views/ItemFreeStoreView", true}},
        {"ItemStoreView", {"Views/ItemStoreView", true}},
        {"LevelEndBackView", {"Views/LevelEndBackView", true}},
        {"LevelExitView", {"Views/LevelExitView", false}},
        {"LevelStoreView", {"Views/LevelStoreView", true}},
        {"LevelView", {"Views/LevelView", true}},
        {"Level_EventsVIew", {"Views/Level_EventsView", false}},
        {"Level_MatchView", {"Views/Level_MatchView", false}},
        {"LoadingView", {"Views/LoadingView", true}},
        {"MatchTutorialView", {"Views/MatchTutorialView", false}},
        {"NewAreaUnlockView", {"Views/NewAreaUnlockView", true}},
        {"NewEventsPopupWindows", {"Views/PopupView/NewEventsPopupWindows", true}},
        {"NewMapPopupWindows", {"Views/PopupView/NewMapPopupWindows", true}},
        {"NewPictureView", {"Views/NewPictureView", true}},
        {"NewUserGuideView", {"Views/NewUserGuideView", false}},
        {"NoWifiPopupView", {"Views/NoWifiPopupView", false}},
        {"NoadsPopupView", {"Views/NoadsPopupView", false}},
        {"OutLivesView", {"Views/OutLivesView", false}},
        {"RateView", {"Views/RateView", false}},
        {"SettingView", {"Views/SettingView", true}},
        {"SubscriptionCoinPopupView", {"Views/PopupView/SubscriptionCoinPopupView", true}},
        {"SubscriptionPopupView", {"Views/SubscriptionPopupView", false}},
        {"SubscriptionView", {"Views/SubscriptionView", false}},
        {"TipView", {"Views/TipView", true}},
    };
    return table;
}

// Returns a copy of the first entry whose name matches exactly, including case.
ViewAttribute ViewAttributeOf(const std::string& className) {
    for (const auto& [name, attribute] : ViewMgr::ViewTable()) {
        if (name == className) return attribute;
    }
    // An unlisted class gets a key made from its name and no pre-load: "FooView" gives
    // "Views/FooView" and false.
    return {"Views/" + className, false};
}

// Repeating the call is harmless because RegisterViewClass replaces an entry of the same type in
// place, so two calls still leave one entry per class. Run it before InitViewMgr: CacheView
// collects the marked classes once at its start, and a class added afterwards can be shown but is
// not pre-loaded. Pre-loads follow the registration order.
void RegisterViews() {
    // Each view class is also a component type, registered by RegisterViewsComponents (so its
    // template can name it and bind its fields).
    ViewMgr::RegisterViewClass<DialogView>();
    // ViewMgr::Show compares the registered name with "TipView" to keep this view off the stack,
    // so a rename must be made there as well.
    ViewMgr::RegisterViewClass<TipView>();
    ViewMgr::RegisterViewClass<LoadingView>();
    ViewMgr::RegisterViewClass<DownLoadingAssetsTipView>();
}

}  // namespace ph
