#pragma once
// The settings panel, as a placeholder until its switches, contact and restore buttons, version
// and id lines exist: a panel with a close button that only closes it. Opened with [source]: the
// home screen's settings button passes ESettingSource::settings, the level screens' pause button
// ESettingSource::game_pause (an int or the enum value; settings without one).
//
// Template "Views/SettingView" (no analytics screen of its own: the full panel reports one by
// source; the tip layer, slides in from the bottom, pre-loaded). The view manager owns the
// instance and keeps it; the template owns its children.

#include <string>

#include "engine/ui/Button.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

// Where the settings panel was opened from.
enum class ESettingSource : int { settings = 0, game_pause = 1 };

class SettingView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return {}; }
    std::string ViewName() const override { return {}; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::DownMove; }
    EViewClose ViewClose() const override { return EViewClose::DownMove; }

    // Set in the template: the close button (the field is spelled so).
    engine::Ref<engine::Button> colseBtn;
    // Where the panel was opened from (the show's first argument).
    ESettingSource settingSource = ESettingSource::settings;

    // The field list of object trees: RectAnimPanel, colseBtn.
    static void BindFields(SettingView& view, engine::FieldVisitor& fields);
    // Registers the component type "SettingView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
};

}  // namespace ph
