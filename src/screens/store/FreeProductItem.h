#pragma once
// The watch-ad row of the free-prop popup: the prop's icon and a button that reports the offer
// and opens the rewarded-ad loading view under the row's placement. When the ad's reward is
// earned the level's interstitial timer starts again from 0 and the popup's action runs (it gives
// the prop). A cancelled or failed ad grants nothing.
//
// A component of a view template; the template owns the referenced parts. Main thread only.

#include <functional>

#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/EADVideoCategory.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class FreeProductItem : public engine::Component {
public:
    // Set in the template.
    // The prop's icon.
    engine::Ref<engine::ui::Image> itemIcon;
    // Watches the ad.
    engine::Ref<engine::Button> ADButton_;

    // The placement of the row's ad (as EADVideoCategory's number).
    int adCategory = 0;
    // The prop the row gives.
    int propsType = 0;
    // Run when the ad's reward is earned.
    std::function<void()> adClickAction;

    // Stores the three values, shows the prop's icon and wires the button (every other listener
    // removed).
    void InitItem(int propsType, EADVideoCategory adCategory, std::function<void()> clickAction);
    // The prop's icon at its native size.
    void RefreshFreePanel(int propsType);
    // Reports the offer and opens the rewarded-ad loading view with RewardAction and no cancel action.
    void ShowAD();
    // The ad's reward: the interstitial timer restarts from 0, then adClickAction.
    void RewardAction();

    // The field list of object trees: itemIcon, ADButton_.
    static void BindFields(FreeProductItem& item, engine::FieldVisitor& fields);
    // Registers "FreeProductItem" for object trees; safe to call again.
    static void Register();
};

}  // namespace ph
