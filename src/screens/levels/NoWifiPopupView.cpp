/*
 * Shows a translated message with a close button. The language listener lives from the first
 * OnShow until OnClose or OnDestroy, and _listening keeps adding and removing it in balance.
 */
#include "screens/levels/NoWifiPopupView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

ViewAttribute NoWifiPopupView::GetViewAttribute() {
    return ViewAttributeOf("NoWifiPopupView");
}

void NoWifiPopupView::OnInitView() {
    engine::Ref<NoWifiPopupView> self(this);
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (self) self->CloseSelf();
        });
}

void NoWifiPopupView::OnShow(const ViewArgs& /*datas*/) {
    // Showing the view again before it closes must not register a second listener.
    if (!_listening) {
        EventMgr::Instance().AddListener<EventChangeLanguage>({this, &NoWifiPopupView::OnLanguageChange});
        _listening = true;
    }
    // Runs on every show, so a language changed while the popup was closed and not listening is
    // picked up.
    RefreshText();
}

void NoWifiPopupView::RefreshText() {
    if (!_txtMessage) return;
    _txtMessage->text = ILUtil::Translate(kMessageKey);
    _txtMessage->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
}

void NoWifiPopupView::OnLanguageChange(const EventChangeLanguage& /*e*/) {
    RefreshText();
}

void NoWifiPopupView::StopListening() {
    // Makes a second call harmless, as when OnDestroy follows OnClose.
    if (!_listening) return;
    EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &NoWifiPopupView::OnLanguageChange});
    _listening = false;
}

void NoWifiPopupView::OnClose() {
    StopListening();
}

void NoWifiPopupView::OnDestroy() {
    // Covers a view destroyed without being closed first.
    StopListening();
    ViewBase::OnDestroy();
}

void NoWifiPopupView::BindFields(NoWifiPopupView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("btnClose", view.btnClose);
    fields.Ref("_txtMessage", view._txtMessage);
}

// Registers the class both as a component with its field list and as a view with ViewMgr.
void NoWifiPopupView::Register() {
    engine::ComponentRegistry::Instance().Register<NoWifiPopupView>("NoWifiPopupView", &NoWifiPopupView::BindFields);
    ViewMgr::RegisterViewClass<NoWifiPopupView>();
}

}  // namespace ph
