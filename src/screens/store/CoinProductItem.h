#pragma once
// The coin button of the free-prop popup: the prop's icon, the price that applies (a
// subscriber's single price, with the normal one beside it) and a button that pays the coins for
// one prop and then runs the popup's action (which gives the prop). Without a store record for its
// prop (a set-up error, logged) the button is disabled.
//
// A component of a view template; the template owns the referenced parts. Main thread only.

#include <functional>
#include <optional>

#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MainStoreShowConfig.h"
#include "game/state/PropsType.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class CoinProductItem : public engine::Component {
public:
    // Set in the template.
    // The prop's icon.
    engine::Ref<engine::ui::Image> itemIcon;
    // Pays the coins.
    engine::Ref<engine::Button> BtnBuy;
    // The price that applies.
    engine::Ref<engine::Text> txtNum;
    // The normal price, shown to subscribers only.
    engine::Ref<engine::Text> txtSubsCost;
    // The layout of BtnBuy; the button's own when not set.
    engine::Ref<engine::HorizontalLayoutGroup> horiLayoutExchange;

    // Takes the prop and the action run after a successful payment, finds the prop's store record
    // (none: logged, button disabled), wires the button and refreshes.
    void InitItem(PropsType propsType, std::function<void()> clickAction);
    // The prices and layout for a subscriber or not, and the prop's icon at its native size.
    void RefreshPanel(PropsType propsType);
    // The price that applies; -1 without a store record.
    int GetExchangeCost() const;
    // Pays for one prop (see CoinExchange::Exchange, the prop not given here) and runs the action.
    void OnCoinBuyBtnClick();

    PropsType propsType() const { return _propsType; }
    bool HasCategory() const { return _category.has_value(); }

    // The field list of object trees: the references above.
    static void BindFields(CoinProductItem& item, engine::FieldVisitor& fields);
    // Registers "CoinProductItem" for object trees; safe to call again.
    static void Register();

private:
    // The prop sold.
    PropsType _propsType = PropsType::Magnifier;
    // Run after a successful payment.
    std::function<void()> _clickAction;
    // The prop's store record; none when the store lists no such prop.
    std::optional<StoreProductCategory> _category;
};

}  // namespace ph
