#pragma once
// The toast: a panel with a line of text that slides up and closes by itself after 1.5 s. Opened
// with TipUtil::ShowTip; never on the back-key stack and never reported as a screen.

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class TipUtil {
public:
    // Shows the toast with [content]; the text is shown as given (callers translate it). While a
    // toast is shown another request changes nothing: its text and timer stay.
    static void ShowTip(const std::string& content);
};

class TipView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return {}; }
    std::string ViewName() const override { return {}; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    // Neither the back key nor analytics see the toast.
    void Back() override {}
    void SetCurrentScreen() override {}

    static constexpr float kRiseHeight = 200;
    static constexpr float kRiseTime = 0.5f;

    // Set in the template.
    engine::Ref<engine::Text> _txtContent;
    engine::Ref<engine::RectTransform> _rectPanel;
    // How long the toast stays, in seconds.
    float _counterTime = 1.5f;

    float Counter() const { return _counter; }

    // The field list of object trees: _txtContent, _rectPanel, _counterTime.
    static void BindFields(TipView& view, engine::FieldVisitor& fields);

protected:
    void OnShow(const ViewArgs& datas) override;
    void Update() override;

private:
    float _counter = 0;
};

}  // namespace ph
