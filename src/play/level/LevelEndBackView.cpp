/*
 * Runs the confetti with the view's life: the show and close callbacks switch on and off the
 * object that the bound field refers to, and registration makes the type known to both the
 * component registry and the view manager.
 */
#include "play/level/LevelEndBackView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

ViewAttribute LevelEndBackView::GetViewAttribute() {
    return ViewAttributeOf("LevelEndBackView");
}

void LevelEndBackView::OnShow(const ViewArgs& /*datas*/) {
    // An unset reference is allowed: the view then shows without confetti.
    if (PSConfetti) PSConfetti->SetActive(true);
}

void LevelEndBackView::OnClose() {
    if (PSConfetti) PSConfetti->SetActive(false);
}

void LevelEndBackView::BindFields(LevelEndBackView& view, engine::FieldVisitor& fields) {
    fields.Ref("PSConfetti", view.PSConfetti);
}

void LevelEndBackView::Register() {
    engine::ComponentRegistry::Instance().Register<LevelEndBackView>("LevelEndBackView", &LevelEndBackView::BindFields);
    ViewMgr::RegisterViewClass<LevelEndBackView>();
}

}  // namespace ph
