#pragma once
// The new-events popup of the home popup queue: invites the player to today's daily event once its
// files are on the device. Its play button opens the event (when the events card is ready) and
// closes the popup; its close button and the back key close it and ask the queue for the next
// popup. IsReady is the queue's readiness test; asking it refreshes the events tab (which clears
// the events red dot). The view manager owns the instance; the template
// "Views/PopupView/NewEventsPopupWindows" owns its children.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/views/PopupWindowsBaseView.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class NewEventsPopupWindows : public PopupWindowsBaseView {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "DailyEventsPopupView"; }
    std::string ViewName() const override { return "daily_events_popup"; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    void Back() override { CloseFunction(); }

    // Whether the queue may show the popup now: the remote switch is on, the home shell is the top
    // view and not on its store tab, the events are unlocked, today's event was not opened and the
    // events card is ready. Each refusal after the switch is logged as an error, but for the
    // events still locked (a warning: the normal state below the unlocking level).
    static bool IsReady();

    // Opens today's event when the events card is ready; closes the popup in any case.
    void PaleyFunction();
    // Closes the popup and asks the queue for the next one.
    void CloseFunction();

    static constexpr const char* kTitleKey = "events_title";
    static constexpr const char* kDescriptionKey = "new_events_pop_description";

    // Set in the template.
    engine::Ref<engine::Button> paleyButton, closeButton;
    engine::Ref<engine::Text> descriptionText, titleText;

    // The field list of object trees: RectAnimPanel and the references above.
    static void BindFields(NewEventsPopupWindows& view, engine::FieldVisitor& fields);
    // Registers the component type "NewEventsPopupWindows" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
};

}  // namespace ph
