#pragma once
// The home screen, as a placeholder that the home shell replaces: the painted home background
// (the sprite "UI/home_background", covering the canvas), the game's title on a drawn plaque, and
// the card of the first find-it picture "ocean": its thumbnail ("Thumbnail/ocean", through the
// picture's files), its translated name and a play button that opens it as the first launch does
// (the loading overlay, the level's load, the find-it HUD; the home screen closes once the HUD is
// shown). The shell's tab pages with their level gallery, tab bar, coin counter and settings
// button come with it. The title is the translation of "home/title"; it follows language changes,
// shown or hidden, and is set smaller where it would not fit on one line.
//
// Opened with ViewMgr::ShowView<BackgroundView>() and no arguments, one (a flag) or two (a flag
// and a tab index): the placeholder has a single page and reads none of them. It lives on the
// background layer; the view manager owns the instance and keeps it for the whole run (closing
// it only hides it), and the template "Views/BackgroundView" owns its children.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EventChangeLanguage;

class BackgroundView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    // The home screen reports no screen of its own: its pages do.
    std::string ClassName() const override { return {}; }
    std::string ViewName() const override { return {}; }
    EViewLayer ViewLayer() const override { return EViewLayer::BackgroundLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    // The bottom-most screen stays on the back key.
    void Back() override {}
    // The pages report the analytics screen; the placeholder has none.
    void SetCurrentScreen() override {}

    // The translation key of the title.
    static constexpr const char* kTitleKey = "home/title";
    // The picture on the card, and the translation key of its play button.
    static constexpr const char* kCardLevelId = "ocean";
    static constexpr const char* kPlayKey = "home/play";

    // Opens the card's picture (the play button): nothing when the picture is not in the find-it
    // catalogue (the card is hidden then); the loading overlay closes again, logged, when its files
    // are not all on the device.
    void OnClickPlay();

    // Set in the template.
    engine::Ref<engine::ui::Image> _imgBackground;
    engine::Ref<engine::Text> _txtTitle;
    // The card, its thumbnail, the picture's name, the play button and its label.
    engine::Ref<engine::GameObject> _oceanCard;
    engine::Ref<engine::RawImage> _imgThumbnail;
    engine::Ref<engine::Text> _txtCardName;
    engine::Ref<engine::Button> _btnPlay;
    engine::Ref<engine::Text> _txtPlay;

    // The field list of object trees: _imgBackground, _txtTitle, _oceanCard, _imgThumbnail,
    // _txtCardName, _btnPlay, _txtPlay.
    static void BindFields(BackgroundView& view, engine::FieldVisitor& fields);
    // Registers the component type "BackgroundView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnDestroy() override;

private:
    void RefreshTitle();
    // The card's texts in the current language, and its thumbnail once the picture's files have it.
    void RefreshCard();
    // Sets the title's font to the template's size, or smaller where the title would not fit on
    // one line.
    void FitTitle();
    void OnLanguageChange(const EventChangeLanguage& e);

    // The title's font size in the template: the largest it is drawn at.
    int _titleFontSize = 0;
};

}  // namespace ph
