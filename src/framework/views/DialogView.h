#pragma once
// The yes/no dialog: a translated title and text, a yes and a no button, each with an optional
// callback that runs before the dialog closes. Opened with DialogUtil::ShowDialog; follows a change
// of language while open. The back key counts as "no".

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EventChangeLanguage;

class DialogUtil {
public:
    // Shows the dialog with [title key, content key, yes callback, no callback]; either callback
    // may be empty. While a dialog is open a second request is logged and changes nothing in it:
    // its texts and callbacks stay those of the first.
    static void ShowDialog(const std::string& titleILKey, const std::string& contentILKey,
                           std::function<void()> actionYes = nullptr,
                           std::function<void()> actionNo = nullptr);
};

class DialogView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "dialog"; }
    std::string ViewName() const override { return "DialogView"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    void Back() override { OnNoBtnClick(); }
    void OnYesBtnClick();
    void OnNoBtnClick();
    void RefreshTxt();

    const std::string& TitleKey() const { return _titleILKey; }
    const std::string& ContentKey() const { return _contentILKey; }

    // Set in the template.
    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::Text> _txtContent;
    engine::Ref<engine::Button> _btnNo;
    engine::Ref<engine::Button> _btnYes;

    // The field list of object trees: RectAnimPanel, _txtTitle, _txtContent, _btnNo, _btnYes.
    static void BindFields(DialogView& view, engine::FieldVisitor& fields);

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(const EventChangeLanguage& e);
    void StopListening();
    // Runs `action` (when set), then closes.
    void Answer(const std::function<void()>& action);

    std::string _titleILKey;
    std::string _contentILKey;
    std::function<void()> _actionYes;
    std::function<void()> _actionNo;
    bool _listening = false;
};

}  // namespace ph
