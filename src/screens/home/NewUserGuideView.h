#pragma once
// The first-level guide, as a placeholder until its three steps (tap the first item, look at the
// collection bar, zoom with two fingers) exist: a panel whose button records the guide as done
// (LocalData::SetHavePassedNoviceGuidance(true), saved) and closes it. The find-it HUD opens it
// for a player who has not passed it and calls ShowItemFindGuide() once it is shown. While it is
// shown the back key is ignored (ViewMgr::disableBack), and the back key never closes it.
//
// Template "Views/NewUserGuideView" (no analytics screen; the level layer, no animations). The
// view is destroyed when it closes; the view manager owns the instance, the template its children.

#include <string>

#include "engine/ui/Button.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class NewUserGuideView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return {}; }
    std::string ViewName() const override { return {}; }
    EViewLayer ViewLayer() const override { return EViewLayer::LevelLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    bool DontDestroy() const override { return false; }
    void Back() override {}

    // The guide's first step; the placeholder has no steps and shows only its panel.
    void ShowItemFindGuide() {}
    // The panel's button: records the guide as passed and closes it.
    void FinishGuide();

    // Set in the template: the button that ends the guide.
    engine::Ref<engine::Button> btnClose;

    // The field list of object trees: RectAnimPanel, btnClose.
    static void BindFields(NewUserGuideView& view, engine::FieldVisitor& fields);
    // Registers the component type "NewUserGuideView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;
};

}  // namespace ph
