#pragma once
// The page that explains the match rules, opened by the match HUD on the player's first match
// level: two matching objects, a hand and the rule text over a full-screen mask. The start button
// and the mask both close it. Setting it up records that it has been seen (the local flag
// "haveShowMatchDescriptionPageView", saved at once), so a player who kills the app before closing
// it is not shown it again. Template "Views/MatchTutorialView" (class name "MatchTutorialView",
// screen "match_tutorial", the tip layer, a scale-in show, no close animation, not kept).
//
//     ViewMgr::Instance()->ShowView<MatchTutorialView>();
//
// The view manager owns the instance; the template owns the buttons. Main thread only.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class MatchTutorialView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "MatchTutorialView"; }
    std::string ViewName() const override { return "match_tutorial"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    bool DontDestroy() const override { return false; }

    // Set in the template.
    // The start button on the page.
    engine::Ref<engine::Button> _btnStart;
    // The full-screen mask behind the page.
    engine::Ref<engine::Button> _btnMask;
    // The rule text and the start button's label ("match_tutorial_rule", "match_tutorial_start").
    engine::Ref<engine::Text> _txtRule;
    engine::Ref<engine::Text> _txtStart;

    // The field list of object trees: RectAnimPanel, _btnStart, _btnMask, _txtRule, _txtStart.
    static void BindFields(MatchTutorialView& view, engine::FieldVisitor& fields);
    // Registers the component type and the view class; safe to call again.
    static void Register();

protected:
    // Both buttons close the page; the seen flag is set and saved.
    void OnInitView() override;
    // The texts in the current language.
    void OnShow(const ViewArgs& datas) override;
};

}  // namespace ph
