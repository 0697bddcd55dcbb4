/*
 * Carries texts and callbacks from ShowDialog to the view and runs the callback that matches the
 * answer. ShowDialog packs them into ViewArgs in a fixed order that OnShow reads back by index, so
 * the two must change together. The view stores translation keys, not translated text, which lets
 * RefreshTxt translate again when the language event arrives.
 */
#include "framework/views/DialogView.h"

#include <any>

#include "engine/data/FieldVisitor.h"
#include "framework/core/EventMgr.h"
#include "framework/core/GameLog.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"

namespace ph {
namespace {

// The pointer form of any_cast gives null on another type instead of throwing, so a missing index,
// a wrong type or a null char pointer ends as an empty text. The const char* case takes string
// literals put into ViewArgs directly.
std::string TextArg(const ViewArgs& datas, std::size_t i) {
    if (i >= datas.size()) return {};
    if (const auto* s = std::any_cast<std::string>(&datas[i])) return *s;
    if (const auto* c = std::any_cast<const char*>(&datas[i])) return *c ? *c : "";
    return {};
}

// The stored type must be exactly std::function<void()>: a bare lambda put into the std::any does
// not match and counts as no callback.
std::function<void()> ActionArg(const ViewArgs& datas, std::size_t i) {
    if (i >= datas.size()) return nullptr;
    if (const auto* f = std::any_cast<std::function<void()>>(&datas[i])) return *f;
    return nullptr;
}

}  // namespace

void DialogUtil::ShowDialog(const std::string& titleILKey, const std::string& contentILKey,
                            std::function<void()> actionYes, std::function<void()> actionNo) {
    ViewMgr* mgr = ViewMgr::Instance();
    if (mgr == nullptr) {
        GameLog::LogError("ShowDialog " + titleILKey + ": there is no view manager");
        return;
    }
    if (mgr->IsViewShow<DialogView>()) {
        GAME_LOG_WARNING("ShowDialog " + titleILKey + " ignored: the dialog " +
                         mgr->GetView<DialogView>()->TitleKey() + " is open and keeps its texts and callbacks");
    }
    mgr->ShowView<DialogView>(ViewArgs{titleILKey, contentILKey, std::move(actionYes), std::move(actionNo)});
}

ViewAttribute DialogView::GetViewAttribute() {
    return ViewAttributeOf("DialogView");
}

void DialogView::OnInitView() {
    // The click handlers capture this Ref and test it on each click, rather than relying on a bare
    // this.
    engine::Ref<DialogView> self(this);
    if (_btnNo)
        _btnNo->onClick.AddListener([self] {
            if (self) self->OnNoBtnClick();
        });
    if (_btnYes)
        _btnYes->onClick.AddListener([self] {
            if (self) self->OnYesBtnClick();
        });
}

void DialogView::OnShow(const ViewArgs& datas) {
    // The flag keeps a second show without a close in between from adding the listener twice.
    if (!_listening) {
        EventMgr::Instance().AddListener<EventChangeLanguage>({this, &DialogView::OnLanguageChange});
        _listening = true;
    }
    _titleILKey = TextArg(datas, 0);
    _contentILKey = TextArg(datas, 1);
    _actionYes = ActionArg(datas, 2);
    _actionNo = ActionArg(datas, 3);
    RefreshTxt();
}

void DialogView::RefreshTxt() {
    // Right-to-left translations come prepared for display; the labels are told so.
    const bool rtl = ILUtil::CurrentIsRTLLanguage();
    if (_txtTitle) {
        _txtTitle->text = ILUtil::Translate(_titleILKey);
        _txtTitle->rightToLeftPrepared = rtl;
    }
    if (_txtContent) {
        _txtContent->text = ILUtil::Translate(_contentILKey);
        _txtContent->rightToLeftPrepared = rtl;
    }
}

void DialogView::OnLanguageChange(const EventChangeLanguage& /*e*/) {
    RefreshTxt();
}

// `action` refers to _actionYes or _actionNo itself, which OnShow overwrites. The dialog closes
// only after the callback has returned.
void DialogView::Answer(const std::function<void()>& action) {
    // A copy: the callback may show the dialog again, which must not pull it from under the call.
    if (std::function<void()> run = action) run();
    CloseSelf();
}

void DialogView::OnYesBtnClick() {
    Answer(_actionYes);
}
void DialogView::OnNoBtnClick() {
    Answer(_actionNo);
}

// OnClose and OnDestroy both come here, and the flag turns the second call into a no-op. The
// removal must name the same object and method that OnShow added.
void DialogView::StopListening() {
    if (!_listening) return;
    EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &DialogView::OnLanguageChange});
    _listening = false;
}

void DialogView::OnClose() {
    StopListening();
}

void DialogView::OnDestroy() {
    StopListening();
    ViewBase::OnDestroy();
}

void DialogView::BindFields(DialogView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("_txtTitle", view._txtTitle);
    fields.Ref("_txtContent", view._txtContent);
    fields.Ref("_btnNo", view._btnNo);
    fields.Ref("_btnYes", view._btnYes);
}

}  // namespace ph
