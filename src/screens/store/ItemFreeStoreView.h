#pragma once
// The free-prop popup, opened by the out-of-props popup (ItemStoreView) when it closes: the coin
// counter, a watch-ad row (FreeProductItem) and a coin row (CoinProductItem) for one prop. An ad
// watched gives the prop; coins paid give it and raise ExchangePropsEvent (the level's props
// panels refresh); either way the popup closes and then the opener's reward action runs. A
// cancelled ad or too few coins (the toast) leave the popup open. Closing it, with a prop or
// without, lets the level's interstitial timer and events countdown count again, then the view
// manager runs the close action handed over from the out-of-props popup (the opener's), once.
//
// Opened with [prop type (int or PropsType), reward action (std::function<void()>)]; show data of
// another type is logged and read as absent. The placement of the ad depends on the level now
// loaded (GetADCategory); with none loaded the placement is `none` and an error is logged, and
// the popup still works. Follows a change of language while open. Template
// "Views/ItemFreeStoreView" (class "ItemFreeStoreView", screen "item_free_store", the pop layer,
// scaled in, pre-loaded, kept after closing). The view manager owns the instance; the template
// owns the parts referenced below. Main thread only.

#include <functional>
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"
#include "game/content/GameType.h"
#include "game/modes/ChallengeType.h"
#include "services/ads/EADVideoCategory.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class CoinLabelView;
class CoinProductItem;
class EventChangeLanguage;
class FreeProductItem;

class ItemFreeStoreView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "ItemFreeStoreView"; }
    std::string ViewName() const override { return "item_free_store"; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    // The error line of a placement asked for with no level loaded.
    static constexpr const char* kNoLevelError = "局内商店获取currentMapBase为null，请检查程序！！！";

    // The placement of the free prop's ad in the level now loaded (see ADCategoryFor); `none`,
    // with kNoLevelError logged, when none is loaded.
    EADVideoCategory GetADCategory() const;
    // The placement by level kind and prop: find-it main_hint, match match_hint, daily events
    // daily_events_hint (whatever the prop); a challenge by its theme, hint or hourglass
    // (Balloon 4/5, Puppies 6/7, Thief 8/9, Diamond 10/11); anything else none.
    static EADVideoCategory ADCategoryFor(GameType levelType, ChallengeType theme, int propsType);
    // The ad's reward: the prop, the popup closed, the reward action.
    void OnFreeADRewardCallback();
    // The coins are paid: the prop, ExchangePropsEvent, the popup closed, the reward action.
    void OnCoinRewardCallback();
    // One prop of propsType, and its report (source rads for an ad, item_coin_trade for coins).
    void GetProp(bool isADGet);
    // The level's analytics type and id: the lower-case analytics kind and the map id (challenge
    // and daily-events levels report their own once those modes exist).
    std::pair<std::string, std::string> GetLevelTypeAndID() const;
    void RefreshPanelText();
    void OnLanguageChange(const EventChangeLanguage& e);

    // Set in the template.
    // Closes the popup without a prop.
    engine::Ref<engine::Button> closeBtn;
    // The prop's name and what it does.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    // The watch-ad row.
    engine::Ref<FreeProductItem> freeProductItem;
    // The coin row.
    engine::Ref<CoinProductItem> coinProductItem;
    // The coin counter (no plus button).
    engine::Ref<CoinLabelView> coinLabelView;
    // The prop offered (0 without one).
    int propsType = 0;
    // The opener's reward action (empty without one).
    std::function<void()> getPropCallback;

    // The field list of object trees: RectAnimPanel, closeBtn, title, description,
    // freeProductItem, coinProductItem, coinLabelView.
    static void BindFields(ItemFreeStoreView& view, engine::FieldVisitor& fields);
    // Registers the component types of the popup (it, FreeProductItem) and the view class; safe to
    // call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void StopListening();
    // Closes the popup, then runs the reward action (taken first: the close may reopen it).
    void CloseAndReward();

    // Whether the view listens to EventChangeLanguage.
    bool _listening = false;
};

}  // namespace ph
