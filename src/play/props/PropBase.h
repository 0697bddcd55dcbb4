#pragma once
// A prop button of a HUD or popup: the prop's icon, a plus badge shown while the player has none
// and a count badge with the number while the player has some. InitPropPanel subscribes to
// ExchangePropsEvent (coins exchanged for props in a store), refreshes the badges and loads the
// icon; the subscription ends when the component is destroyed. The badges show the stock of
// PlayerDataMgr as of the last refresh. MagnifiersProp and HourglassesProp say which prop.
//
// A component of a view template; the template owns the referenced parts. Main thread only.

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/ExchangePropsEvent.h"
#include "game/state/PropsType.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class PropBase : public engine::Component {
public:
    // Set in the template.
    // The prop's icon.
    engine::Ref<engine::ui::Image> propIcon;
    // The plus badge, shown while the player has none.
    engine::Ref<engine::RectTransform> addIcon;
    // The count badge, shown while the player has some.
    engine::Ref<engine::RectTransform> countIcon;
    // The number in the count badge.
    engine::Ref<engine::Text> count;
    // The prop button.
    engine::Ref<engine::Button> propBtn;

    // The prop served.
    virtual PropsType EPropsType() const = 0;
    // Listens to ExchangePropsEvent, refreshes the badges and loads the icon ("ItemStoreConfig的
    // FreeProduct中{0}未配置" on the engine's error log when there is no sprite).
    virtual void InitPropPanel();
    // True when the player has none.
    virtual bool CheckPropCount() = 0;
    // Writes the stock into `count` (when there is one).
    virtual void RefreshPropCount() = 0;
    // The button takes input exactly when `isInteracbable`.
    virtual void SetDisablePropButton(bool isInteracbable);
    // Shows the plus badge or the count badge and writes the count; a failure is logged as
    // "PropPanel error" with its text and leaves the badges as they were.
    virtual void RefreshPropPanel();

    // Refreshes on a store exchange.
    void OnExchangePropsHandler(const ExchangePropsEvent& e);

    // The fields shared by the prop buttons: the references above.
    static void BindPropFields(PropBase& prop, engine::FieldVisitor& fields);

protected:
    void OnDestroy() override;
};

}  // namespace ph
