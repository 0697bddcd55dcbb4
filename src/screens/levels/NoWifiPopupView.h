#pragma once
// The no-network popup: says that a level cannot open because its files are missing and the
// device has no network. Opened with no data by the level cards (after their analytics report);
// its button and the back key close it. The message is the translation of "nowifi/message" and
// follows language changes. The view manager owns the instance; the template
// "Views/NoWifiPopupView" owns its children.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EventChangeLanguage;

class NoWifiPopupView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "NoWifiPopupView"; }
    std::string ViewName() const override { return "no_wifi_popup"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    static constexpr const char* kMessageKey = "nowifi/message";

    // Set in the template.
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> _txtMessage;

    // The field list of object trees: RectAnimPanel, btnClose, _txtMessage.
    static void BindFields(NoWifiPopupView& view, engine::FieldVisitor& fields);
    // Registers the component type "NoWifiPopupView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void RefreshText();
    void OnLanguageChange(const EventChangeLanguage& e);
    void StopListening();

    // The language listener is registered.
    bool _listening = false;
};

}  // namespace ph
