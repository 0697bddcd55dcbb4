/*
 * Sells one prop for coins: it looks up the prop's store record, shows the price that applies and
 * charges it when the button is tapped. InitItem has to run first, since it fills _category, which
 * the price, the panel and the click all read. A click pays through CoinExchange, and the stored
 * action runs only when the result is Exchanged. The price is worked out anew at the click, so a
 * subscription that began after the panel was drawn already counts.
 */
#include "screens/store/CoinProductItem.h"

#include <string>
#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/core/GameLog.h"
#include "screens/store/CoinExchange.h"
#include "screens/store/ProductCategoryView.h"

namespace ph {

void CoinProductItem::InitItem(PropsType propsType, std::function<void()> clickAction) {
    // A layout set in the template wins; the button's own is looked up only while the reference is
    // empty.
    if (!horiLayoutExchange && BtnBuy)
        horiLayoutExchange = engine::Ref<engine::HorizontalLayoutGroup>(
            BtnBuy->gameObject()->GetComponent<engine::HorizontalLayoutGroup>());
    _clickAction = std::move(clickAction);
    _propsType = propsType;
    // Cleared before the lookup so that a row set up again cannot keep the previous prop's price
    // when the new prop has no record.
    _category.reset();
    if (auto store = MainStoreShowConfig::Instance()) {
        // The record is copied, so the row does not depend on the config's storage after this
        // call. A config that is not there ends the same way as an unlisted prop: no record.
        if (const StoreProductCategory* found = store->Find(propsType)) _category = *found;
    }
    if (!_category) {
        GameLog::LogError("CoinProductItem: the store lists no prop " + std::to_string(static_cast<int>(propsType)) +
                          "; its coin button is disabled");
    }
    if (txtSubsCost && _category) txtSubsCost->text = std::to_string(_category->exchange_cost);
    if (engine::Button* button = BtnBuy.get()) {
        // The popup calls InitItem at each opening; with the old listeners left in place, one tap
        // would pay once for each opening so far.
        button->onClick.RemoveAllListeners();
        engine::Ref<CoinProductItem> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnCoinBuyBtnClick();
        });
        button->SetInteractable(_category.has_value());
    }
    RefreshPanel(propsType);
}

void CoinProductItem::RefreshPanel(PropsType propsType) {
    const bool subscriber = CoinExchange::IsSubscriber();
    if (horiLayoutExchange)
        horiLayoutExchange->padding.top = subscriber ? ProductCategoryView::kSubscriberPaddingTop : 0;
    if (txtNum) txtNum->text = _category ? std::to_string(GetExchangeCost()) : std::string();
    if (txtSubsCost) txtSubsCost->gameObject()->SetActive(subscriber && _category);
    // The layout pass comes after the padding, the texts and the visibility are set, so that it
    // measures the new content.
    if (horiLayoutExchange) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(horiLayoutExchange->transform()))
            engine::LayoutRebuilder::LayoutTree(*rect);
    }
    engine::Ref<engine::ui::Image> icon = itemIcon;
    try {
        // The callback tests the image again in case it is gone when the sprite comes; without a
        // sprite the old icon stays.
        GameAssetMgr::GetPropsSprite(propsType, [icon](engine::SpritePtr sprite) {
            if (!icon || !sprite) return;
            icon->sprite = std::move(sprite);
            icon->SetNativeSize();
        });
    } catch (const std::exception& e) {
        // A failed icon request is logged and goes no further, so the prices and the button work
        // without the icon.
        GameLog::LogError(std::string("CoinProductItem: ") + e.what());
    }
}

int CoinProductItem::GetExchangeCost() const {
    // Exchange refuses a negative price, so a missing record can never turn into a free sale.
    return _category ? CoinExchange::GetExchangeCost(*_category) : -1;
}

void CoinProductItem::OnCoinBuyBtnClick() {
    if (!_category) {
        GameLog::LogError("CoinProductItem: no store record for prop " + std::to_string(static_cast<int>(_propsType)));
        return;
    }
    // The false leaves the giving to _clickAction. With true the player would get two props for
    // one payment, since the popup's action adds one as well.
    if (CoinExchange::Exchange(_propsType, GetExchangeCost(), false, "CoinProductItem") !=
        CoinExchange::Result::Exchanged)
        return;
    if (_clickAction) _clickAction();
}

void CoinProductItem::BindFields(CoinProductItem& item, engine::FieldVisitor& fields) {
    fields.Ref("itemIcon", item.itemIcon);
    fields.Ref("BtnBuy", item.BtnBuy);
    fields.Ref("txtNum", item.txtNum);
    fields.Ref("txtSubsCost", item.txtSubsCost);
    fields.Ref("horiLayoutExchange", item.horiLayoutExchange);
}

void CoinProductItem::Register() {
    engine::ComponentRegistry::Instance().Register<CoinProductItem>("CoinProductItem", &CoinProductItem::BindFields);
}

}  // namespace ph
