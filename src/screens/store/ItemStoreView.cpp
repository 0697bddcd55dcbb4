#include "screens/store/ItemStoreView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

ViewAttribute ItemStoreView::GetViewAttribute() { return ViewAttributeOf("ItemStoreView"); }

void ItemStoreView::OnInitView() {
    if (!closeBtn) return;
    engine::Ref<ItemStoreView> self(this);
    closeBtn->onClick.AddListener([self] {
        if (self) self->OnCloseBtnClick();
    });
}

void ItemStoreView::OnShow(const ViewArgs& datas) {
    propsType = 0;
    freeADCallback = nullptr;
    if (!datas.empty()) {
        if (const int* type = std::any_cast<int>(&datas[0])) propsType = *type;
    }
    if (datas.size() > 1) {
        if (const auto* reward = std::any_cast<std::function<void()>>(&datas[1])) freeADCallback = *reward;
    }
}

void ItemStoreView::BindFields(ItemStoreView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("closeBtn", view.closeBtn);
}

void ItemStoreView::Register() {
    engine::ComponentRegistry::Instance().Register<ItemStoreView>("ItemStoreView", &ItemStoreView::BindFields);
    ViewMgr::RegisterViewClass<ItemStoreView>();
}

}  // namespace ph
