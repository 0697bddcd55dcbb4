/*
 * Closes the settings panel from its button and keeps track of where the panel was opened from,
 * which OnShow works out anew from the show data.
 */
#include "screens/settings/SettingView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

ViewAttribute SettingView::GetViewAttribute() { return ViewAttributeOf("SettingView"); }

void SettingView::OnInitView() {
    if (!colseBtn) return;
    engine::Ref<SettingView> self(this);
    colseBtn->onClick.AddListener([self] {
        if (self) self->CloseSelf();
    });
}

void SettingView::OnShow(const ViewArgs& datas) {
    // The instance is kept between shows, so the source is reset first; otherwise a show without
    // data would still carry game_pause from an earlier one.
    settingSource = ESettingSource::settings;
    if (datas.empty()) return;
    if (const auto* source = std::any_cast<ESettingSource>(&datas[0])) {
        settingSource = *source;
    } else if (const int* number = std::any_cast<int>(&datas[0])) {
        // Compares instead of casting, so settingSource cannot take a value outside the enum: 1
        // gives game_pause, while 0 or 7 gives settings.
        settingSource = *number == static_cast<int>(ESettingSource::game_pause) ? ESettingSource::game_pause
                                                                               : ESettingSource::settings;
    }
}

void SettingView::BindFields(SettingView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("colseBtn", view.colseBtn);
}

void SettingView::Register() {
    engine::ComponentRegistry::Instance().Register<SettingView>("SettingView", &SettingView::BindFields);
    ViewMgr::RegisterViewClass<SettingView>();
}

}  // namespace ph
