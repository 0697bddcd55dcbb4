#pragma once
// The backdrop behind the popups that close a level: a dim over the picture, a warm glow and
// confetti falling from the top. The in-level popup queue shows it before the new-picture popup of
// a passed find-it or match level (and the challenge HUD before its success popup); those popups
// close it. The confetti runs only while it is shown. The back key does nothing here: the popup in
// front of it decides. Template "Views/LevelEndBackView" (no class or screen name for analytics,
// the popup layer, no show or close animation, pre-loaded).
//
// The view manager owns the instance; the template owns the confetti. Main thread only.

#include "engine/objects/GameObject.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class LevelEndBackView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return ""; }
    std::string ViewName() const override { return ""; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    // Ignored: the popup in front closes this backdrop.
    void Back() override {}
    // Never reported as a screen.
    void SetCurrentScreen() override {}

    // Set in the template.
    // The confetti emitters (inactive while the view is closed).
    engine::Ref<engine::GameObject> PSConfetti;

    // The field list of object trees: PSConfetti.
    static void BindFields(LevelEndBackView& view, engine::FieldVisitor& fields);
    // Registers the component type and the view class; safe to call again.
    static void Register();

protected:
    // The confetti starts.
    void OnShow(const ViewArgs& datas) override;
    // The confetti stops.
    void OnClose() override;
};

}  // namespace ph
