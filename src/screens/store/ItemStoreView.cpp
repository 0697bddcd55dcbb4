/*
 * Shows one prop's name, description and icon and, when its close button is tapped, opens
 * ItemFreeStoreView for the same prop. OnShow stores the prop and the reward action, and the tap
 * passes them on unchanged; this view neither gives a prop nor runs the reward. Its close action
 * moves along as well, so that it runs when the second popup closes and not when this one does.
 */
#include "screens/store/ItemStoreView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "screens/store/ItemFreeStoreView.h"
#include "screens/store/StoreShowData.h"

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
    if (!_listening) {
        EventMgr::Instance().AddListener<EventChangeLanguage>({this, &ItemStoreView::OnLanguageChange});
        _listening = true;
    }
    propsType = store_show_data::PropsTypeArg(datas, 0, "ItemStoreView");
    freeADCallback = store_show_data::ActionArg(datas, 1, "ItemStoreView");
    RefreshPanelText();
    // The number is checked before the cast to PropsType. The callback tests the view and the
    // image again, as either may be gone when the sprite comes.
    if (propIcon && store_show_data::IsProp(propsType)) {
        engine::Ref<ItemStoreView> self(this);
        GameAssetMgr::GetPropsSprite(static_cast<PropsType>(propsType), [self](engine::SpritePtr sprite) {
            if (!self || !self->propIcon) return;
            self->propIcon->sprite = std::move(sprite);
            self->propIcon->SetNativeSize();
        });
    }
}

void ItemStoreView::RefreshPanelText() {
    store_show_data::SetPropTexts(propsType, titel.get(), description.get());
}

void ItemStoreView::OnLanguageChange(const EventChangeLanguage& /*e*/) { RefreshPanelText(); }

void ItemStoreView::OnCloseBtnClick() {
    if (ViewMgr* mgr = ViewMgr::Instance()) {
        // The close action and the reward action have to be read here, before the lines below
        // clear them.
        mgr->ShowView(typeid(ItemFreeStoreView), CloseAction(), ViewArgs{propsType, freeADCallback});
    }
    // Cleared before CloseSelf; otherwise the opener's close action would run now and once more
    // when the free-prop popup closes.
    SetCloseAction(nullptr);
    // Drops this view's copy, so that it does not keep alive what the opener's action has
    // captured.
    freeADCallback = nullptr;
    CloseSelf();
}

void ItemStoreView::StopListening() {
    // Reached from both OnClose and OnDestroy; the flag turns the second call into a no-op.
    if (!_listening) return;
    EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &ItemStoreView::OnLanguageChange});
    _listening = false;
}

void ItemStoreView::OnClose() { StopListening(); }

void ItemStoreView::OnDestroy() {
    StopListening();
    ViewBase::OnDestroy();
}

void ItemStoreView::BindFields(ItemStoreView& view, engine::FieldVisitor& fields) {
    // The quoted names are the ones object trees use for these fields, so a string changed here
    // alone would no longer match the template.
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("closeBtn", view.closeBtn);
    fields.Ref("titel", view.titel);
    fields.Ref("description", view.description);
    fields.Ref("propIcon", view.propIcon);
}

void ItemStoreView::Register() {
    engine::ComponentRegistry::Instance().Register<ItemStoreView>("ItemStoreView", &ItemStoreView::BindFields);
    ViewMgr::RegisterViewClass<ItemStoreView>();
    // Registered from here because the close button opens that popup by its type, which the view
    // manager has to know by then.
    ItemFreeStoreView::Register();
}

}  // namespace ph
