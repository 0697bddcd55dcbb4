#pragma once
// The new-area popup of a find-it picture: a framed panel with a translated title, the picture of
// the area that opened ("area2" .. "area4" of the level's thumbnails, at native size), a next
// button and a close button. The level queues it in its popup queue without a close callback, so
// the view continues the queue itself: close (and the back key) opens the area and continues at
// once; next opens the area, glides the camera there and continues when the camera has arrived.
// Only the first press of a show counts: a second would open and continue twice.
//
// Shown with [area number (int), map id (string), unlock action (function<void()>), camera action
// (function<void(function<void()>)>)]. Template "Views/NewAreaUnlockView" (class name
// "NewAreaUnlockView", screen "new_area_unlock", the popup layer, Shake in, Fade out).
//
// The view manager owns the instance; the template owns the parts referenced below. Main thread only.

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class NewAreaUnlockView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "NewAreaUnlockView"; }
    std::string ViewName() const override { return "new_area_unlock"; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::Shake; }
    EViewClose ViewClose() const override { return EViewClose::Fade; }

    // "NewZoneUnlockClose", closes, opens the area and continues the level's popups.
    void OnCloseButtonClick();
    void Back() override { OnCloseButtonClick(); }
    // Closes, opens the area and glides the camera there; the popups continue when it has
    // arrived. Then "NewZoneUnlockClk".
    void OnClickNextButton();

    // Set in the template.
    engine::Ref<engine::Button> nextAreaButton;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::Button> closeButton;
    // The title and the next button's label, translated when shown.
    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::Text> _txtNext;

    // The field list of object trees: RectAnimPanel, nextAreaButton, image, closeButton,
    // _txtTitle, _txtNext.
    static void BindFields(NewAreaUnlockView& view, engine::FieldVisitor& fields);
    // Registers the component type and the view class; safe to call again.
    static void Register();

    // The translation keys of the title and of the next button's label.
    static constexpr const char* kTitleKey = "level/new_area_unlocked";
    static constexpr const char* kNextKey = "level/new_area_go";

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;

private:
    // The level's popups go on: its timers run again, no popup showing, the next one shown.
    static void ContinueLevel();
    // Whether this press is the first of the show (and marks it taken).
    bool TakePress();
    // The milestone event of the catalogue's first find-it picture for this area, if any.
    void ReportFirstPictureMilestone() const;

    // The picture and the area that opened.
    std::string mapID;
    int areaNum = 0;
    // The level's unlock action: removes the covers of the open areas, widens the pan region.
    std::function<void()> unlockMapArea;
    // The level's camera action: glides to the area, then runs the completion it is given.
    std::function<void(std::function<void()>)> moveCamera;
    // A button (or the back key) has been pressed since the last show.
    bool _pressed = false;
};

}  // namespace ph
