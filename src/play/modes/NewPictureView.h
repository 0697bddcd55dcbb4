#pragma once
// The level-complete popup of a find-it or match picture: the picture's name with a completed
// text, how many times it has been completed (the count goes from the old to the new number with
// a pulse), the thumbnail, and a main button that goes on to the next picture of the catalogue or
// home. The in-level popup queue opens it last, over the level-end backdrop (LevelEndBackView),
// with [map id, ELevelType]; the popup closes the backdrop when it goes on or home.
//
// The next picture is offered the first time a find-it picture other than the catalogue's last is
// completed; a repeat completion, the last picture and every match picture lead home. The buttons
// appear and become usable 0.8 s after the show (0.5 s wait, 0.3 s fade); half a second in, the
// rate check may open the rate prompt (RateView with [false]). A show takes only the first press
// of its buttons, so a second press during the unload never starts a second unload and load. A
// next picture that fails to load closes the popup and the backdrop, so the home screen the
// failure leads to is not left under them.
//
// Class "NewPictureView", screen "new_picture", tutorial layer, fade in and out; pre-loaded, kept
// for the run. The view manager owns the instance, the template "Views/NewPictureView" its
// children; the next picture's files are shared with MapAssetMgr. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"
#include "game/content/ELevelType.h"
#include "game/content/LevelData.h"
#include "game/content/MapAsset.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class OneTypesLevelConfig;

class NewPictureView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "NewPictureView"; }
    std::string ViewName() const override { return "new_picture"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TutorialLayer; }
    EViewShow ViewShow() const override { return EViewShow::Fade; }
    EViewClose ViewClose() const override { return EViewClose::Fade; }
    // The back key does what the close button does.
    void Back() override { OnCloseBtnClick(); }

    // The translation keys of the texts.
    static constexpr const char* kCompleteTextKey = "complete_text";
    static constexpr const char* kMatchModeKey = "match_mode";
    static constexpr const char* kUnlockedKey = "unlocked";
    static constexpr const char* kNextMapKey = "next_map";
    static constexpr const char* kHomeKey = "home";
    // The wait before the rate check and the buttons' fade, and the fade's length, seconds.
    static constexpr float kButtonsDelay = 0.5f;
    static constexpr float kButtonsFade = 0.3f;
    // The count's pulse: its wait, the scale it reaches and each half's length.
    static constexpr float kCountDelay = 0.5f;
    static constexpr float kCountScale = 1.5f;
    static constexpr float kCountHalf = 0.3f;

    // Set in the template: the close button, the title, the completion count, the thumbnail, the
    // line that names the unlocked next picture, the main button and its text, the buttons' group.
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::Text> _txtCompleted;
    engine::Ref<engine::Text> _txtStar;
    engine::Ref<engine::RawImage> _rawThumbnail;
    engine::Ref<engine::Text> _txtUnlock;
    engine::Ref<engine::Button> _btnComplete;
    engine::Ref<engine::Text> _txtBtn;
    engine::Ref<engine::CanvasGroup> _cgBtns;

    // The main button: the next picture when one is offered and all its files are on the device
    // (the HUD cleared, the level unloaded, then the next one loaded under the loading overlay),
    // else home. Only the first press of a show counts.
    void OnCompleteBtnClick();
    // The close button (and the back key): reported, then home. Only the first press counts.
    void OnCloseBtnClick();
    // Home: the level unloaded, this popup, the HUD and the backdrop closed, the home screen shown.
    void CloseView();
    // Opens the rate prompt when the current picture is the finish_games-th find-it picture or a
    // later one, the player has not given five stars, and either never finished the prompt or last
    // did so at least last_pop_gap_days ago.
    static void CheckShowRate();

    // What the last show decided.
    const std::string& MapID() const { return _mapID; }
    ELevelType LevelType() const { return _levelType; }
    bool IsBackHome() const { return _isBackHome; }
    const std::shared_ptr<MapAsset>& NextMapAsset() const { return _nextMapAsset; }

    // The field list of object trees: RectAnimPanel and the eight template fields above.
    static void BindFields(NewPictureView& view, engine::FieldVisitor& fields);
    // Registers the component type "NewPictureView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;

private:
    // Buttons hidden and unusable (alpha 0, not interactable, no raycasts).
    void HideButtons();
    // The completion count from n - 1 to n with its pulse.
    void PlayCount(int passed);
    // After the unload: the next level built from _nextMapAsset and loaded, or home without one.
    void GoOnToNext();
    // Closes the level-end backdrop when it is shown.
    static void CloseEndBack();
    // The catalogue of the shown picture's level type; null when it is not loaded.
    std::shared_ptr<OneTypesLevelConfig> Catalogue() const;

    // The count animation.
    engine::Sequence _sequence;
    // The 0.5 s wait before the rate check and the buttons' fade.
    engine::Sequence _buttonsWait;
    // The buttons' fade.
    engine::Tween _buttonsFade;
    // The completed picture.
    std::string _mapID;
    ELevelType _levelType = ELevelType::Find_It;
    // The files of the next picture when there is one to go on to; null otherwise.
    std::shared_ptr<MapAsset> _nextMapAsset;
    // The catalogue entry of the next picture (its map id), when there is one.
    std::optional<LevelData> _nextEntry;
    // The main button leads home rather than to the next picture.
    bool _isBackHome = false;
    // A button of this show has been pressed; later presses are ignored.
    bool _pressed = false;
    // Counts the shows, so a thumbnail that arrives after another show began is dropped.
    int _showCount = 0;
};

}  // namespace ph
