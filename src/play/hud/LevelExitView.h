#pragma once
// The confirmation that asks whether to leave a daily events run, opened by the events HUD's
// close button with (float lastLevelPassTime, string sceneId, int levelIndex). While it is open
// the picture takes no taps and the events clock stands. "No" and the back key resume both; "yes"
// leaves: after an interstitial when one is ready (at once otherwise) the HUD and this view close,
// the level unloads, the home screen opens on its events tab, the run is reported as left, and the
// level clock stops. Template "Views/LevelExitView" (class name "ExitView", screen "exit", the tip
// layer, no show or close animation).
//
//     ViewMgr::Instance()->ShowView<LevelExitView>(ViewArgs{lastPass, sceneId, levelIndex + 1});
//
// The view manager owns the instance; the template owns the buttons. Main thread only.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class LevelExitView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "ExitView"; }
    std::string ViewName() const override { return "exit"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    // Leave: an interstitial first when one is shown, then YesCloseFunction.
    void OnClickYesButton();
    // The leave itself (see above).
    void YesCloseFunction();
    // Stay: picture input and the events clock resume, the view closes.
    void OnClickNoButton();
    void Back() override { OnClickNoButton(); }

    // Set in the template.
    // The leave and stay buttons.
    engine::Ref<engine::Button> yes;
    engine::Ref<engine::Button> no;
    // The question ("exit_run_text").
    engine::Ref<engine::Text> _txtContent;

    // The run clock's value when the run's previous level passed, seconds.
    float lastLevelPassTime = 0;
    // The current events level's scene id.
    std::string sceneId;
    // The current level's number in the run, from 1.
    int levelIndex = 0;

    // The field list of object trees: RectAnimPanel, yes, no, _txtContent.
    static void BindFields(LevelExitView& view, engine::FieldVisitor& fields);
    // Registers the component type and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    // The events clock paused and picture input stopped; the arguments, when given, stored; the
    // question in the current language.
    void OnShow(const ViewArgs& datas) override;
};

}  // namespace ph
