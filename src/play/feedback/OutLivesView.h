#pragma once
// The out-of-lives popup, opened by the star row when the last life is lost: an empty star, the
// number of lives a refill gives ("X {0}" with "max_lives"), a watch button that plays a rewarded
// ad which refills the row and closes the popup, and a close button that leaves the level for the
// home screen. The back key does nothing.
//
// Class "OutLivesView", screen "out_lives", tip layer, scaled in and out; made when first shown
// and destroyed when closed. The view manager owns the instance and the template
// "Views/OutLivesView" its children. Main thread only.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class OutLivesView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "OutLivesView"; }
    std::string ViewName() const override { return "out_lives"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    EViewClose ViewClose() const override { return EViewClose::Scale; }
    bool DontDestroy() const override { return false; }
    // The back key cannot close the popup.
    void Back() override {}

    // The translation key of the watch button's label.
    static constexpr const char* kWatchKey = "watch";

    // Set in the template: the watch-ad button, the close button, the lives count and the watch
    // button's label.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> LiveCount;
    engine::Ref<engine::Text> _txtWatch;

    // The watch button: reported, then the rewarded-ad loading view with the out-of-lives
    // placement; its reward fills the star row and closes the popup.
    void OnWatchClick();
    // The close button: the level unloaded, the popup and the level HUD closed, the home screen.
    void OnCloseClick();

    // The field list of object trees: RectAnimPanel, button, CloseButton, LiveCount, _txtWatch.
    static void BindFields(OutLivesView& view, engine::FieldVisitor& fields);
    // Registers the component type "OutLivesView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
};

}  // namespace ph
