/*
 * Keeps a prop button's badges and icon in step with the player's stock. InitPropPanel wires it
 * up, and afterwards an ExchangePropsEvent leads back to RefreshPropPanel, which asks the subclass
 * whether the stock is empty and lets it write the number. The icon arrives separately through a
 * callback, so the badges may be right before there is a picture.
 */
#include "play/props/PropBase.h"

#include <exception>
#include <string>

#include "engine/core/Console.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/core/EventMgr.h"
#include "framework/core/GameLog.h"

namespace ph {
namespace {

// A type without a case here is given as its number, so the log line still tells which prop it
// was.
std::string PropsTypeName(PropsType type) {
    switch (type) {
        case PropsType::Coin:
            return "Coin";
        case PropsType::Magnifier:
            return "Magnifier";
        case PropsType::Hourglasses:
            return "Hourglasses";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void PropBase::InitPropPanel() {
    EventMgr::Instance().AddListener<ExchangePropsEvent>({this, &PropBase::OnExchangePropsHandler});
    RefreshPropPanel();
    const PropsType type = EPropsType();
    // The sprite may arrive after this button is gone. The callback tests the Ref, where a raw
    // pointer could dangle.
    engine::Ref<PropBase> self(this);
    GameAssetMgr::GetPropsSprite(type, [self, type](engine::SpritePtr sprite) {
        if (!sprite) {
            engine::Console::LogError("ItemStoreConfig的FreeProduct中" + PropsTypeName(type) + "未配置");
            return;
        }
        if (self && self->propIcon) self->propIcon->sprite = std::move(sprite);
    });
}

void PropBase::SetDisablePropButton(bool isInteracbable) {
    if (engine::Button* button = propBtn.get()) button->SetInteractable(isInteracbable);
}

void PropBase::RefreshPropPanel() {
    try {
        const bool none = CheckPropCount();
        // The badges are switched as a pair: stock 0 shows the plus, stock 3 the count. If either
        // reference is missing neither is touched, but the number is still written.
        if (addIcon && countIcon) {
            addIcon->gameObject()->SetActive(none);
            countIcon->gameObject()->SetActive(!none);
        }
        RefreshPropCount();
    } catch (const std::exception& e) {
        GameLog::LogError(std::string("PropPanel error") + e.what());
    }
}

void PropBase::OnExchangePropsHandler(const ExchangePropsEvent& /*e*/) {
    RefreshPropPanel();
}

void PropBase::OnDestroy() {
    // Has to name the same object and method as the AddListener call, since that pair identifies
    // the subscription.
    EventMgr::Instance().RemoveListener<ExchangePropsEvent>({this, &PropBase::OnExchangePropsHandler});
}

void PropBase::BindPropFields(PropBase& prop, engine::FieldVisitor& fields) {
    fields.Ref("propIcon", prop.propIcon);
    fields.Ref("addIcon", prop.addIcon);
    fields.Ref("countIcon", prop.countIcon);
    fields.Ref("count", prop.count);
    fields.Ref("propBtn", prop.propBtn);
}

}  // namespace ph
