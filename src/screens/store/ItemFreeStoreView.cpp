/*
 * Runs the popup in which one prop can be had for an ad or for coins. OnShow reads the prop and
 * the reward action from the show data and gives each row a callback. Both callbacks go through
 * GetProp, which adds the prop and reports it, and then CloseAndReward, which closes the popup
 * before the reward action runs. The instance is kept between openings, so the close button is
 * wired once in OnInitView, while all that depends on the prop is set again in OnShow.
 */
#include "screens/store/ItemFreeStoreView.h"

#include <algorithm>
#include <cctype>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/EventMgr.h"
#include "framework/core/GameLog.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/core/events/ExchangePropsEvent.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/state/BonusItem.h"
#include "game/state/PlayerDataMgr.h"
#include "play/level/LevelManager.h"
#include "screens/store/CoinLabelView.h"
#include "screens/store/CoinProductItem.h"
#include "screens/store/FreeProductItem.h"
#include "screens/store/StoreShowData.h"
#include "services/analytics/Analytics.h"

namespace ph {

ViewAttribute ItemFreeStoreView::GetViewAttribute() { return ViewAttributeOf("ItemFreeStoreView"); }

void ItemFreeStoreView::OnInitView() {
    engine::Ref<ItemFreeStoreView> self(this);
    if (closeBtn) closeBtn->onClick.AddListener([self] {
        if (self) self->CloseSelf();
    });
    // This also subscribes the counter to coin changes. It stays subscribed while the popup is
    // closed, until the counter is destroyed.
    if (coinLabelView) coinLabelView->InitCoinLabel(nullptr, false);
}

void ItemFreeStoreView::OnShow(const ViewArgs& datas) {
    // The flag keeps one subscription even if OnShow runs again with no close in between.
    if (!_listening) {
        EventMgr::Instance().AddListener<EventChangeLanguage>({this, &ItemFreeStoreView::OnLanguageChange});
        _listening = true;
    }
    propsType = store_show_data::PropsTypeArg(datas, 0, "ItemFreeStoreView");
    getPropCallback = store_show_data::ActionArg(datas, 1, "ItemFreeStoreView");
    RefreshPanelText();
    if (coinLabelView) coinLabelView->RefreshCountText();
    engine::Ref<ItemFreeStoreView> self(this);
    // The placement is worked out at each opening, since another level may be loaded than last
    // time. Setting up the rows again also replaces the callbacks and the prop of the previous
    // opening.
    if (freeProductItem) freeProductItem->InitItem(propsType, GetADCategory(), [self] {
        if (self) self->OnFreeADRewardCallback();
    });
    if (coinProductItem) coinProductItem->InitItem(static_cast<PropsType>(propsType), [self] {
        if (self) self->OnCoinRewardCallback();
    });
}

EADVideoCategory ItemFreeStoreView::ADCategoryFor(GameType levelType, ChallengeType theme, int prop) {
    const bool hourglass = prop == static_cast<int>(PropsType::Hourglasses);
    // Any prop other than Hourglasses takes the hint placement. A Thief challenge with Hourglasses
    // gives challenges_thief_hourglasses, with Magnifier challenges_thief_hint; a FindIt level
    // gives main_hint for both, as it does not ask pick.
    auto pick = [hourglass](EADVideoCategory hint, EADVideoCategory glass) { return hourglass ? glass : hint; };
    switch (levelType) {
        case GameType::FindIt:
            return EADVideoCategory::main_hint;
        case GameType::Match:
            return EADVideoCategory::match_hint;
        case GameType::Events:
            return EADVideoCategory::daily_events_hint;
        case GameType::Challenge:
            switch (theme) {
                case ChallengeType::Balloon:
                    return pick(EADVideoCategory::challenges_balloon_hint, EADVideoCategory::challenges_balloon_hourglasses);
                case ChallengeType::Puppies:
                    return pick(EADVideoCategory::challenges_puppies_hint, EADVideoCategory::challenges_puppies_hourglasses);
                case ChallengeType::Thief:
                    return pick(EADVideoCategory::challenges_thief_hint, EADVideoCategory::challenges_thief_hourglasses);
                case ChallengeType::Diamond:
                    return pick(EADVideoCategory::challenges_diamond_hint, EADVideoCategory::challenges_diamond_hourglasses);
                default:
                    return EADVideoCategory::none;
            }
        default:
            return EADVideoCategory::none;
    }
}

EADVideoCategory ItemFreeStoreView::GetADCategory() const {
    Map::LevelManager* levels = Map::LevelManager::Instance();
    // Both the manager and a loaded map are needed, because the level kind is read from the map.
    // The `none` returned here still goes to the ad row, which is set up as usual.
    if (levels == nullptr || !levels->currentMapBase) {
        GameLog::LogError(kNoLevelError);
        return EADVideoCategory::none;
    }
    // A challenge level's theme comes with the challenge mode; until it exists a challenge level
    // reads as a theme without a placement.
    return ADCategoryFor(levels->currentMapBase->Type(), ChallengeType::None, propsType);
}

std::pair<std::string, std::string> ItemFreeStoreView::GetLevelTypeAndID() const {
    Map::LevelManager* levels = Map::LevelManager::Instance();
    // Unlike GetADCategory this needs only the manager, not a loaded map. Without a manager both
    // strings are empty, and GetProp still gives the prop and reports it with them.
    if (levels == nullptr) return {};
    return {Analytics::GetAnalyticsLevelType(levels->currentGameType), levels->currentMapID};
}

void ItemFreeStoreView::GetProp(bool isADGet) {
    // The prop is added before anything is reported. The amount 1 is repeated in the two reports
    // below, so a change here has to be made there too.
    PlayerDataMgr::Instance().GetBonus(BonusItem(static_cast<PropsType>(propsType), 1), "");
    using Way = Analytics::PropGetType;
    const Way way = isADGet ? Way::rads : Way::item_coin_trade;
    const auto [levelType, levelId] = GetLevelTypeAndID();
    // Hourglasses and Magnifier each have their own report; a prop of another kind would be given
    // without one.
    if (propsType == static_cast<int>(PropsType::Hourglasses)) {
        Analytics::HourglassesGet(way, 1, levelType, levelId, "");
    } else if (propsType == static_cast<int>(PropsType::Magnifier)) {
        Analytics::HintGet(way, 1, levelType, levelId, "");
    }
}

void ItemFreeStoreView::CloseAndReward() {
    // Opening the popup again runs OnShow, which overwrites getPropCallback; read after the close,
    // the member could hold the next opening's action instead of this one's.
    std::function<void()> reward = getPropCallback;
    CloseSelf();
    if (reward) reward();
}

void ItemFreeStoreView::OnFreeADRewardCallback() {
    GetProp(true);
    CloseAndReward();
}

void ItemFreeStoreView::OnCoinRewardCallback() {
    // The coins are already taken when this runs, so the prop has to be given on every path from
    // here.
    GetProp(false);
    // Raised after GetProp, so a listener that reads the prop count finds the new prop in it.
    EventMgr::Instance().Raise(ExchangePropsEvent(static_cast<PropsType>(propsType)));
    CloseAndReward();
}

void ItemFreeStoreView::RefreshPanelText() {
    store_show_data::SetPropTexts(propsType, title.get(), description.get());
}

// Only the title and description are rewritten. Going through OnShow instead would set up both
// rows again and read the show data a second time.
void ItemFreeStoreView::OnLanguageChange(const EventChangeLanguage& /*e*/) { RefreshPanelText(); }

void ItemFreeStoreView::StopListening() {
    // OnClose and OnDestroy both come here; whichever is second finds the flag cleared and does
    // nothing.
    if (!_listening) return;
    EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &ItemFreeStoreView::OnLanguageChange});
    _listening = false;
}

void ItemFreeStoreView::OnClose() {
    StopListening();
    // The ad and coin paths end here too, through CloseSelf. Without these two calls the
    // interstitial timer and the events countdown would stay stopped once the popup is gone; with
    // no LevelManager there is nothing to resume.
    if (Map::LevelManager* levels = Map::LevelManager::Instance()) {
        levels->ADContinue();
        levels->ContinueTiming();
    }
}

void ItemFreeStoreView::OnDestroy() {
    // Covers a view destroyed while still open; the subscription holds a plain pointer to it and
    // must not outlive it.
    StopListening();
    ViewBase::OnDestroy();
}

void ItemFreeStoreView::BindFields(ItemFreeStoreView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("closeBtn", view.closeBtn);
    fields.Ref("title", view.title);
    fields.Ref("description", view.description);
    fields.Ref("freeProductItem", view.freeProductItem);
    fields.Ref("coinProductItem", view.coinProductItem);
    fields.Ref("coinLabelView", view.coinLabelView);
}

void ItemFreeStoreView::Register() {
    engine::ComponentRegistry::Instance().Register<ItemFreeStoreView>("ItemFreeStoreView",
                                                                      &ItemFreeStoreView::BindFields);
    // The popup's template contains these three components, so their classes are registered along
    // with it. ItemStoreView::Register calls this method, so one call there covers both popups.
    FreeProductItem::Register();
    CoinLabelView::Register();
    CoinProductItem::Register();
    ViewMgr::RegisterViewClass<ItemFreeStoreView>();
}

}  // namespace ph
