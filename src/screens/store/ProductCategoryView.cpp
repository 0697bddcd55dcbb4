/*
 * Shows one prop's price and owned count, and runs its purchase for coins. InitView stores the
 * record, on which the other methods depend, wires the button and ends in ShowRefresh, which can
 * then be called again whenever the store reappears. A click goes through CoinExchange, and only a
 * completed exchange leads on to the marker, the new count, the event and the analytics report.
 * Subscriber state is asked for afresh on each refresh, not kept in the row.
 */
#include "screens/store/ProductCategoryView.h"

#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/ExchangePropsEvent.h"
#include "framework/localization/ILUtil.h"
#include "game/state/PlayerDataMgr.h"
#include "play/level/LevelManager.h"
#include "screens/store/CoinExchange.h"
#include "services/analytics/Analytics.h"

namespace ph {
namespace {

// The direction flag is written along with the text, since the language may have changed since the
// last write.
void SetLabel(engine::Text* text, const std::string& value) {
    if (text == nullptr) return;
    text->text = value;
    text->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
}

}  // namespace

void ProductCategoryView::InitView(const StoreProductCategory& storeProductCategory, bool home) {
    // A layout set in the template wins; the button's own is looked up only as a fallback.
    if (!horiLayoutExchange && exchangeBtn)
        horiLayoutExchange = engine::Ref<engine::HorizontalLayoutGroup>(
            exchangeBtn->gameObject()->GetComponent<engine::HorizontalLayoutGroup>());
    category = storeProductCategory;
    isHome = home;
    if (cgTxtAdd) {
        rectTxtAdd = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(cgTxtAdd->transform()));
        // Taken while the marker is at rest, since PlayTextAddAnim returns to this point on every
        // run. A call in mid-rise would record the raised position as the start.
        if (rectTxtAdd) txtAddInitPos = {rectTxtAdd->anchoredPosition().x, rectTxtAdd->anchoredPosition().y, 0};
        // Hidden until the first exchange.
        cgTxtAdd->alpha = 0;
    }
    OnLanguageUpdate();
    // Both labels start with the normal price. txtSubsCost keeps it, while ShowRefresh below
    // rewrites txtExchangeCost with the price that applies.
    if (txtExchangeCost) txtExchangeCost->text = std::to_string(category.exchange_cost);
    if (txtSubsCost) txtSubsCost->text = std::to_string(category.exchange_cost);
    if (engine::ui::Image* icon = exchangeIcon.get()) {
        icon->sprite = category.singleSpriteItem.Get();
        // The height test avoids a division by zero; a 120 by 80 sprite gives a ratio of 1.5.
        if (aspectRatio && icon->sprite && icon->sprite->rect.height > 0)
            aspectRatio->aspectRatio = icon->sprite->rect.width / icon->sprite->rect.height;
    }
    if (engine::Button* button = exchangeBtn.get()) {
        // Clearing first keeps a second InitView from adding a second listener, which would make
        // one click buy twice.
        button->onClick.RemoveAllListeners();
        engine::Ref<ProductCategoryView> self(this);
        button->onClick.AddListener([self] {
            if (self) self->ExchangeBtnClick();
        });
    }
    ShowRefresh();
}

void ProductCategoryView::ShowRefresh() {
    RefreshRemainText();
    const bool subscriber = CoinExchange::IsSubscriber();
    if (horiLayoutExchange) horiLayoutExchange->padding.top = subscriber ? kSubscriberPaddingTop : 0;
    if (txtSubsCost) txtSubsCost->gameObject()->SetActive(subscriber);
    if (txtExchangeCost)
        txtExchangeCost->text = std::to_string(subscriber ? CoinExchange::SubscriberCost() : category.exchange_cost);
    // Laid out last, once the padding, the second price's visibility and the price text have their
    // new values.
    if (horiLayoutExchange) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(horiLayoutExchange->transform()))
            engine::LayoutRebuilder::LayoutTree(*rect);
    }
}

void ProductCategoryView::RefreshRemainText() {
    const int count = PlayerDataMgr::Instance().GetItemCount(category.propsType);
    // Word, colon and number are joined in logical order and then prepared as one string, so that
    // a right-to-left language orders the whole line and not just the word.
    SetLabel(txtRemaining.get(),
             ILUtil::PrepareForDisplay(ILUtil::TranslateLogical("iap/remaining") + ":" + std::to_string(count)));
}

void ProductCategoryView::OnLanguageUpdate() {
    SetLabel(txtTitle.get(), ILUtil::Translate(category.name_il));
    // The count line contains a translated word, so it has to be rebuilt as well.
    RefreshRemainText();
}

int ProductCategoryView::GetExchangeCost() const { return CoinExchange::GetExchangeCost(category); }

void ProductCategoryView::ExchangeBtnClick() {
    // The cost is asked for at the click, not read back from the label.
    const CoinExchange::Result result =
        CoinExchange::Exchange(category.propsType, GetExchangeCost(), true, "ProductCategoryView");
    // With any other result the row stays as it is, and neither the event nor the report goes out.
    if (result != CoinExchange::Result::Exchanged) return;
    PlayTextAddAnim();
    RefreshRemainText();
    EventMgr::Instance().Raise(ExchangePropsEvent(category.propsType));
    ReportGain();
}

void ProductCategoryView::ReportGain() const {
    using Way = Analytics::PropGetType;
    const Way way = isHome ? Way::home_coin_trade : Way::level_coin_trade;
    std::string levelType;
    std::string levelId;
    // In the home store, or with no level manager, the level type and id stay empty in the report.
    if (!isHome && Map::LevelManager::InstanceExists()) {
        const Map::LevelManager& levels = *Map::LevelManager::Instance();
        levelType = Analytics::GetAnalyticsLevelType(levels.currentGameType);
        levelId = levels.currentMapID;
    }
    if (category.propsType == PropsType::Magnifier) Analytics::HintGet(way, 1, levelType, levelId, "");
    else if (category.propsType == PropsType::Hourglasses) Analytics::HourglassesGet(way, 1, levelType, levelId, "");
}

void ProductCategoryView::PlayTextAddAnim() {
    engine::CanvasGroup* group = cgTxtAdd.get();
    engine::RectTransform* rect = rectTxtAdd.get();
    if (group == nullptr || rect == nullptr) return;
    // An earlier run leaves the marker raised, enlarged and transparent, so all three values are
    // reset before the new one.
    group->alpha = 1;
    rect->SetAnchoredPosition({txtAddInitPos.x, txtAddInitPos.y});
    rect->SetLocalScale({1, 1, 1});
    // Stopped before the handle is overwritten; otherwise the old sequence would go on moving the
    // marker alongside the new one.
    sequenceTxtAdd.Kill();
    sequenceTxtAdd = engine::Sequence::Create();
    // The rise takes 0 to 0.5 s, the scaling runs alongside it from 0 to 0.2 s, and the fade
    // follows from 0.5 to 0.7 s. The rise ends at y 150 itself, not 150 above the start: from y 40
    // it covers 110.
    sequenceTxtAdd.Append(engine::tween::AnchorMove(rect, {txtAddInitPos.x, kTxtAddRiseY}, kTxtAddRiseTime))
        .Insert(0, engine::tween::Scale(rect, kTxtAddScale, kTxtAddScaleTime))
        .Append(engine::tween::Fade(group, 0, kTxtAddFadeTime))
        .SetTarget(group);
}

void ProductCategoryView::OnDestroy() { sequenceTxtAdd.Kill(); }

void ProductCategoryView::BindFields(ProductCategoryView& view, engine::FieldVisitor& fields) {
    fields.Ref("txtTitle", view.txtTitle);
    fields.Ref("exchangeIcon", view.exchangeIcon);
    fields.Ref("exchangeBtn", view.exchangeBtn);
    fields.Ref("txtRemaining", view.txtRemaining);
    fields.Ref("txtExchangeCost", view.txtExchangeCost);
    fields.Ref("cgTxtAdd", view.cgTxtAdd);
    fields.Ref("txtSubsCost", view.txtSubsCost);
    fields.Ref("aspectRatio", view.aspectRatio);
    fields.Ref("horiLayoutExchange", view.horiLayoutExchange);
}

void ProductCategoryView::Register() {
    engine::ComponentRegistry::Instance().Register<ProductCategoryView>("ProductCategoryView",
                                                                       &ProductCategoryView::BindFields);
}

}  // namespace ph
