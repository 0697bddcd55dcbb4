#include "screens/settings/RateView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "play/level/LevelManager.h"

namespace ph {

ViewAttribute RateView::GetViewAttribute() { return ViewAttributeOf("RateView"); }

void RateView::OnInitView() {
    if (!btnClose) return;
    engine::Ref<RateView> self(this);
    btnClose->onClick.AddListener([self] {
        if (self) self->CloseSelf();
    });
}

void RateView::OnShow(const ViewArgs& datas) {
    showIsInLevel = false;
    if (!datas.empty()) {
        if (const bool* inLevel = std::any_cast<bool>(&datas[0])) showIsInLevel = *inLevel;
    }
    if (auto* levels = Map::LevelManager::Instance()) levels->ADPause();
}

void RateView::BindFields(RateView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("btnClose", view.btnClose);
}

void RateView::Register() {
    engine::ComponentRegistry::Instance().Register<RateView>("RateView", &RateView::BindFields);
    ViewMgr::RegisterViewClass<RateView>();
}

}  // namespace ph
