#pragma once
// The new-picture popup of the home popup queue: announces the first picture of a grown find-it
// catalogue once its files are on the device, with its thumbnail, its name in bold and a line
// with the highlighted words in the highlight colour. Its play button opens that picture (the
// queue is not asked again); its close button and the back key close it and ask the queue for
// the next popup. IsReady is the queue's readiness test. Showing it records the announced index
// in MainMapPopupWindowsData at once, so the same picture is not announced again in a later run.
//
// The announced picture is the one IsReady checked: index tabLevel - 1 of the record (the
// player's next find-it level only while the record names none), so the popup never shows or
// opens a picture whose files it did not check. The pictures' files, level objects, names and map
// ids come from NewMapPopupTables, which the find-it cards fill.
//
// The view manager owns the instance; the template "Views/PopupView/NewMapPopupWindows" owns its
// children and gives the close animation (its field "ViewClose").

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/views/PopupWindowsBaseView.h"

namespace engine {
class FieldVisitor;
class Texture;
}  // namespace engine

namespace ph {

namespace Map {
class MapLevelBase;
}

class NewMapPopupWindows : public PopupWindowsBaseView {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "NewMapPopupView"; }
    std::string ViewName() const override { return "new_map_popup"; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    // The template's choice; None for a value that names no close animation.
    EViewClose ViewClose() const override;
    void Back() override { CloseFunction(); }

    // Whether the queue may show the popup now: the remote switch is on, the home shell is the top
    // view and not on its store tab (logged as an error), the record names a new picture
    // (tabLevel >= 1) within the find-it progress list, that picture is not opened, was not
    // announced yet (scheduleIndex below it), and all its level files are stored.
    static bool IsReady();
    // The find-it index the popup announces: tabLevel - 1, or the player's next find-it level
    // while tabLevel is below 1.
    static int AnnouncedIndex();

    // Opens the announced picture when its level object is known (reporting NewMapPopupClk with
    // its map id), then closes the popup without asking the queue.
    void PaleyFunction();
    // Reports NewMapPopupClose, closes the popup and asks the queue for the next one.
    void CloseFunction();
    // The loading overlay, then the level manager's load of `level`; once loaded the find-it HUD
    // opens, the home shell closes and the overlay goes. A level that is not a find-it level or a
    // missing level manager opens nothing.
    static void OpenLevel(const std::shared_ptr<Map::MapLevelBase>& level);

    static constexpr const char* kDescriptionKey = "new_map_pop_description";

    // The highlight around the description's marked words: bold in the highlight colour.
    std::string color_string_1 = "<b><color=#f85959>";
    std::string color_string_2 = "</color></b>";
    // The close animation, from the template (an EViewClose value).
    EViewClose viewCloseFromTemplate = EViewClose::None;
    // Set in the template.
    engine::Ref<engine::Button> paleyButton, closeButton;
    // The announced picture's thumbnail.
    engine::Ref<engine::RawImage> RawImage_;
    engine::Ref<engine::Text> titleText, descriptionText;

    // The field list of object trees: RectAnimPanel, ViewClose and the references above.
    static void BindFields(NewMapPopupWindows& view, engine::FieldVisitor& fields);
    // Registers the component type "NewMapPopupWindows" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;

private:
    void OnThumbnail(const std::shared_ptr<engine::Texture>& texture, const std::string& mapId);

    // The map id of the picture whose thumbnail is awaited ("" when none is).
    std::string thumbnailMapId_;
};

}  // namespace ph
