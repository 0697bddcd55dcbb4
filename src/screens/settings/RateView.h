#pragma once
// The rate prompt, as a placeholder until the star rating with its feedback and thank-you parts
// exists: a panel with a close button. Shown inside a level with the one argument true (on the
// picture-complete popup with false, from the debug panel with none); showing it stops the level's
// interstitial timer (LevelManager::ADPause), which the prompt does not restart when it closes.
//
// Template "Views/RateView" (class name "RateView", screen "rate", the tip layer, scaled in, not
// pre-loaded). The view is destroyed when it closes and built anew each time; the view manager
// owns the instance, the template its children.

#include <string>

#include "engine/ui/Button.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class RateView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "RateView"; }
    std::string ViewName() const override { return "rate"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    bool DontDestroy() const override { return false; }

    // Set in the template: closes the prompt.
    engine::Ref<engine::Button> btnClose;
    // Whether the prompt was opened inside a level (the show's first argument; false without one).
    bool showIsInLevel = false;

    // The field list of object trees: RectAnimPanel, btnClose.
    static void BindFields(RateView& view, engine::FieldVisitor& fields);
    // Registers the component type "RateView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
};

}  // namespace ph
