/*
 * Offers one prop for watching an ad: a tap reports the click and opens the ad loading view, and
 * the reward runs the caller's action. InitItem stores the prop, the placement and the action that
 * the later steps read, so it has to come before any tap. The row itself gives nothing; the action
 * does. Each callback holds a checked reference to the row, so one that arrives after the row is
 * gone does nothing.
 */
#include "screens/store/FreeProductItem.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/assets/GameAssetMgr.h"
#include "play/level/LevelManager.h"
#include "screens/store/StoreShowData.h"
#include "services/ads/ADService.h"
#include "services/analytics/Analytics.h"

namespace ph {

void FreeProductItem::InitItem(int type, EADVideoCategory category, std::function<void()> clickAction) {
    propsType = type;
    adCategory = static_cast<int>(category);
    adClickAction = std::move(clickAction);
    RefreshFreePanel(propsType);
    if (!ADButton_) return;
    // InitItem runs again at each opening of the popup; without this, one tap would open the ad
    // view once for each opening so far.
    ADButton_->onClick.RemoveAllListeners();
    engine::Ref<FreeProductItem> self(this);
    ADButton_->onClick.AddListener([self] {
        if (self) self->ShowAD();
    });
}

void FreeProductItem::RefreshFreePanel(int type) {
    // The number is checked before it is cast to PropsType; for one that is no prop the icon stays
    // as it was.
    if (!itemIcon || !store_show_data::IsProp(type)) return;
    engine::Ref<FreeProductItem> self(this);
    GameAssetMgr::GetPropsSprite(static_cast<PropsType>(type), [self](engine::SpritePtr sprite) {
        if (!self || !self->itemIcon) return;
        self->itemIcon->sprite = std::move(sprite);
        self->itemIcon->SetNativeSize();
    });
}

void FreeProductItem::ShowAD() {
    // The offer's report; challenge and daily-events levels report their own kinds once those
    // modes exist, every other level its kind, map id and level number.
    if (Map::LevelManager* levels = Map::LevelManager::Instance()) {
        // With no map loaded the click is still reported, with level 0; without a LevelManager it
        // is not reported.
        const int level = levels->currentMapBase ? levels->currentMapBase->GetCurrentMapLevel() : 0;
        Analytics::HintRadsClk(levels->currentGameType, levels->currentMapID, level);
    }
    engine::Ref<FreeProductItem> self(this);
    ADService::Instance().ShowADLoadingView(
        static_cast<EADVideoCategory>(adCategory),
        [self] {
            if (self) self->RewardAction();
        },
        nullptr);
}

void FreeProductItem::RewardAction() {
    // The reset comes before the action because the action closes the popup, which lets the
    // level's ad timer run on.
    if (Map::LevelManager* levels = Map::LevelManager::Instance()) levels->ResetADTime();
    // A copy is run because the action closes the popup, and that may open it again: InitItem
    // would then replace adClickAction while it is still executing.
    if (std::function<void()> action = adClickAction) action();
}

void FreeProductItem::BindFields(FreeProductItem& item, engine::FieldVisitor& fields) {
    fields.Ref("itemIcon", item.itemIcon);
    fields.Ref("ADButton_", item.ADButton_);
}

void FreeProductItem::Register() {
    engine::ComponentRegistry::Instance().Register<FreeProductItem>("FreeProductItem", &FreeProductItem::BindFields);
}

}  // namespace ph
