#include "play/level/LevelEndBackView.h"

#include "engine/data/ComponentRegistry.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

ViewAttribute LevelEndBackView::GetViewAttribute() {
    return ViewAttributeOf("LevelEndBackView");
}

void LevelEndBackView::Register() {
    engine::ComponentRegistry::Instance().Register<LevelEndBackView>("LevelEndBackView");
    ViewMgr::RegisterViewClass<LevelEndBackView>();
}

}  // namespace ph
