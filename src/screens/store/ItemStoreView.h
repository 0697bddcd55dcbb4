#pragma once
// The prop store popup of a level, as a placeholder until the prop description and the free-prop
// popup (a rewarded advertisement or coins) exist: a panel with a close button that only closes
// it. Opened by a level screen whose player owns none of a prop, with [prop type (int: 90001 the
// magnifier hint, 90002 the hourglass), reward action (std::function<void()>)]; the opener stops
// the level's interstitial timer first and passes a close action that lets it count again. The
// placeholder grants nothing, so the reward action never runs.
//
// Template "Views/ItemStoreView" (class name "ItemStoreView", screen "item_store", the pop layer,
// scaled in, pre-loaded). The view manager owns the instance and keeps it; the template owns its
// children.

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ItemStoreView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "ItemStoreView"; }
    std::string ViewName() const override { return "item_store"; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    // The close button and the back key: closes the popup.
    void OnCloseBtnClick() { CloseSelf(); }
    void Back() override { OnCloseBtnClick(); }

    // Set in the template: the close button.
    engine::Ref<engine::Button> closeBtn;
    // The prop the popup was opened for (the show's first argument; 0 without one).
    int propsType = 0;
    // The opener's reward action (the show's second argument; empty without one).
    std::function<void()> freeADCallback;

    // The field list of object trees: RectAnimPanel, closeBtn.
    static void BindFields(ItemStoreView& view, engine::FieldVisitor& fields);
    // Registers the component type "ItemStoreView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
};

}  // namespace ph
