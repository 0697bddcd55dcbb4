#include "screens/home/NewUserGuideView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"

namespace ph {

ViewAttribute NewUserGuideView::GetViewAttribute() { return ViewAttributeOf("NewUserGuideView"); }

void NewUserGuideView::OnInitView() {
    if (!btnClose) return;
    engine::Ref<NewUserGuideView> self(this);
    btnClose->onClick.AddListener([self] {
        if (self) self->FinishGuide();
    });
}

void NewUserGuideView::OnShow(const ViewArgs& /*datas*/) { ViewMgr::disableBack = true; }

void NewUserGuideView::OnClose() { ViewMgr::disableBack = false; }

void NewUserGuideView::FinishGuide() {
    GameGlobalData::LocalData().SetHavePassedNoviceGuidance(true);
    CloseSelf();
}

void NewUserGuideView::BindFields(NewUserGuideView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("btnClose", view.btnClose);
}

void NewUserGuideView::Register() {
    engine::ComponentRegistry::Instance().Register<NewUserGuideView>("NewUserGuideView", &NewUserGuideView::BindFields);
    ViewMgr::RegisterViewClass<NewUserGuideView>();
}

}  // namespace ph
