#include "screens/store/LevelStoreView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "play/level/LevelManager.h"

namespace ph {

ViewAttribute LevelStoreView::GetViewAttribute() { return ViewAttributeOf("LevelStoreView"); }

void LevelStoreView::OnInitView() {
    if (!btnClose) return;
    engine::Ref<LevelStoreView> self(this);
    btnClose->onClick.AddListener([self] {
        if (self) self->CloseSelf();
    });
}

void LevelStoreView::OnShow(const ViewArgs& /*datas*/) {
    if (auto* levels = Map::LevelManager::Instance()) {
        levels->isContinue = false;
        levels->PauseTiming();
    }
}

void LevelStoreView::OnClose() {
    if (auto* levels = Map::LevelManager::Instance()) {
        levels->isContinue = true;
        levels->ContinueTiming();
    }
}

void LevelStoreView::BindFields(LevelStoreView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("btnClose", view.btnClose);
}

void LevelStoreView::Register() {
    engine::ComponentRegistry::Instance().Register<LevelStoreView>("LevelStoreView", &LevelStoreView::BindFields);
    ViewMgr::RegisterViewClass<LevelStoreView>();
}

}  // namespace ph
