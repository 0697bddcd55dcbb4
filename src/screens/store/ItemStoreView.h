#pragma once
// The out-of-props popup: opened by a level screen when the player taps a prop (the magnifier
// hint, or the hourglass in challenge levels) and owns none. It names the prop and explains it;
// its close button and the back key open the free-prop popup (ItemFreeStoreView), which hands
// over the opener's reward and close actions, so the opener's close action runs once, when the
// free popup closes, and never when this one does.
//
// Opened with [prop type (int or PropsType: 90001 the hint, 90002 the hourglass), reward action
// (std::function<void()>)], and a close action; the openers stop the level's interstitial timer
// first. Show data of another type is logged and read as absent. Follows a change of language
// while open. Template "Views/ItemStoreView" (class "ItemStoreView", screen "item_store", the pop
// layer, scaled in, pre-loaded, kept after closing). The view manager owns the instance; the
// template owns the parts referenced below. Main thread only.

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EventChangeLanguage;

class ItemStoreView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "ItemStoreView"; }
    std::string ViewName() const override { return "item_store"; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    // The close button and the back key: opens the free-prop popup with this popup's close
    // action and [propsType, freeADCallback], forgets both here, and closes.
    void OnCloseBtnClick();
    void Back() override { OnCloseBtnClick(); }
    // Title and description of the prop: "iap/magnifier" / "iap/item_store_desc" for the hint,
    // "hourglasses" / "hourglasses_desc" for the hourglass; other props leave them unchanged.
    void RefreshPanelText();
    void OnLanguageChange(const EventChangeLanguage& e);

    // Set in the template.
    // Opens the free-prop popup.
    engine::Ref<engine::Button> closeBtn;
    // The prop's name (the field is spelled so).
    engine::Ref<engine::Text> titel;
    // What the prop does.
    engine::Ref<engine::Text> description;
    // The prop's picture, at its native size.
    engine::Ref<engine::ui::Image> propIcon;
    // The prop the popup was opened for (0 without one).
    int propsType = 0;
    // The opener's reward action (empty without one).
    std::function<void()> freeADCallback;

    // The field list of object trees: RectAnimPanel, closeBtn, titel, description, propIcon.
    static void BindFields(ItemStoreView& view, engine::FieldVisitor& fields);
    // Registers the component type "ItemStoreView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void StopListening();

    // Whether the view listens to EventChangeLanguage.
    bool _listening = false;
};

}  // namespace ph
