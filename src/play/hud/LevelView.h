#pragma once
// The find-it HUD: a top bar with the picture's translated name and a round back button over the
// picture, and the miss marker of taps that found nothing. The button and the back key leave the level: the level manager unloads it, the HUD
// closes and the home screen (BackgroundView) opens on its main tab. Only the bar and the button
// take pointer events; everywhere else taps reach the picture. Template "Views/LevelView" (class
// name "LevelView", screen "level", the level layer, pre-loaded).
//
// Placeholder for the find-it HUD: the item bar, the level progress, the magnifier, store and
// settings buttons, the next-area hint and the first-level guide come with the full find-it HUD,
// which replaces this class and its template behind the same names.
//
// The view manager owns the instance; the template owns the parts referenced below. Main thread only.

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/feedback/ClickedMiss.h"
#include "play/hud/LevelViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class LevelView : public LevelViewBase {
public:
    static ViewAttribute GetViewAttribute();

    // Leaves the level: "btn_click", the level unloaded, the HUD closed, the home screen opened
    // with the one argument true (its main tab).
    void CloseBtnClick();
    void Back() override { CloseBtnClick(); }

    engine::RectTransform* rectTransform() const override;
    ph::ClickedMiss* ClickedMiss() const override { return _clickedMiss.get(); }

    // Set in the template.
    // The return button.
    engine::Ref<engine::Button> _returnBtn;
    // The level name.
    engine::Ref<engine::Text> _mapName;
    // The top bar holding the name and the button.
    engine::Ref<engine::RectTransform> _topBar;
    // The miss marker, parked off screen until a tap misses.
    engine::Ref<ph::ClickedMiss> _clickedMiss;

    // The field list of object trees: _returnBtn, _mapName, _topBar, _clickedMiss.
    static void BindFields(LevelView& view, engine::FieldVisitor& fields);
    // Registers the component type and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;

private:
    // The current level's name in the current language, ready for display.
    static std::string LevelNameText();
};

}  // namespace ph
