#pragma once
// The first-level guide: the tutorial over a new player's first find-it picture, in three steps.
//
// 1. ShowItemFindGuide (the find-it HUD calls it once the view is shown): taps on the picture stop
//    being judged (GameTouchManager::HaveUIMask); 0.5 s later the spotlight shows its hole over
//    the middle of the screen, the find-it level glides its first item there (FirstItemGuide;
//    arrow and hand pulse once it arrives), and a tap on the hole finds that item for the player.
// 2. ShowCollectUIGuide: a panel pointing at the item bar; its button goes on.
// 3. ShowScaleGuide: a panel with a pinching hand; the first zoom of the picture (EventTouchScale,
//    raised while the guide holds the touch manager's zoom switches) ends the guide: the flag
//    LocalData::HavePassedNoviceGuidance is set and saved, the view closes, and 0.1 s later the
//    picture takes taps again.
//
// While the guide is shown the back key does nothing (ViewMgr::disableBack). The waits of steps 1
// and 3 are routines of the view: a guide closed or destroyed first never runs the rest of them.
// The clear of HaveUIMask after the last step runs on the shared host (CoroutineUtil), since the
// view is gone by then. A guide closed before its end (the level left) gives the touch manager
// its switches back at once, so the picture never stays deaf to taps.
//
// Template "Views/NewUserGuideView" (no analytics screen; the level layer, no animations). The
// view is destroyed when it closes; the view manager owns the instance, the template its children.

#include <functional>
#include <string>

#include "engine/objects/Object.h"
#include "engine/objects/Routine.h"
#include "engine/objects/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventTouchScale.h"
#include "framework/views/ViewBase.h"
#include "play/props/TipShaderController.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

// How the guide asks for its first item: moves the camera onto the item, runs `arrived` when it
// is there, and returns the action that finds the item for the player. Unset, the guide asks the
// find-it level being played (MapLevelFindIt::MoveToFirstItem); with no such level it runs
// `arrived` at once and the tap only goes on. Tests set their own.
using FirstItemGuide = std::function<std::function<void()>(std::function<void()> arrived)>;

class NewUserGuideView : public ViewBase {
public:
    // The step-1 wait, the arrows' and hands' beats, the delay before a zoom by one finger counts,
    // and the delay of the last clear.
    static constexpr float kShowDelay = 0.5f;
    static constexpr float kArrowRise = 50;
    static constexpr float kBeat = 0.4f;
    static constexpr float kHandFlip = 0.5f;
    static constexpr float kOneFingerZoomDelay = 2.0f;
    static constexpr float kUnmaskDelay = 0.1f;
    // Translation keys of the texts.
    static constexpr const char* kItemFindKey = "guide/tap_item";
    static constexpr const char* kCollectKey = "guide/item_bar";
    static constexpr const char* kCollectButtonKey = "ok";
    static constexpr const char* kScaleKey = "guide/zoom";

    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return {}; }
    std::string ViewName() const override { return {}; }
    EViewLayer ViewLayer() const override { return EViewLayer::LevelLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    bool DontDestroy() const override { return false; }
    // The back key does nothing while the guide shows.
    void Back() override {}

    // The steps (see above) and their ends.
    void ShowItemFindGuide();
    void CloseItemFindGuide();
    void ShowCollectUIGuide();
    void CloseCollectUIGuide();
    void ShowScaleGuide();
    void OnTouchScaleEventRaise(const EventTouchScale& e);
    void CloseScaleGuide();

    // Moves `arrow`'s anchored y up by kArrowRise and back every kBeat seconds, without end.
    void ArrowMoveUp(engine::RectTransform* arrow);
    // The step-1 hand from (0.7, 0.8) to (1.1, 1.1) and back every kBeat seconds, without end.
    void HandScale();
    // After kHandFlip seconds, imgHand alternates between spriteHandSuo and its own sprite every
    // kHandFlip seconds, without end.
    engine::Routine HandShrikExpand();

    // The step the guide is in: 0 before step 1, 1 to 3, 4 once done.
    int step() const { return step_; }

    // Set before ShowItemFindGuide to replace the level's own (see FirstItemGuide).
    FirstItemGuide firstItemGuide;

    // Set in the template.
    // The spotlight with its hole and the button over it (step 1).
    engine::Ref<GamePlay::TipShaderController> tipItemFindGuide;
    // The arrow pointing at the hole (step 1).
    engine::Ref<engine::RectTransform> rectItemFindGuideArrow;
    // The hand by the hole (step 1).
    engine::Ref<engine::RectTransform> hand;
    // The panel of step 2, its button and its arrow pointing at the item bar.
    engine::Ref<engine::Transform> transCollectUIGuide;
    engine::Ref<engine::Button> btnCollectUIGuide;
    engine::Ref<engine::RectTransform> rectCollectUIGuideArrow;
    // The panel of step 3 and its hand.
    engine::Ref<engine::Transform> transScaleGuide;
    engine::Ref<engine::ui::Image> imgHand;
    // The closed (pinching) hand of step 3.
    engine::SpritePtr spriteHandSuo;
    // The texts of the three steps and of step 2's button (translated when the view is made).
    engine::Ref<engine::Text> txtItemFind;
    engine::Ref<engine::Text> txtCollect;
    engine::Ref<engine::Text> txtCollectButton;
    engine::Ref<engine::Text> txtScale;

    // The field list of object trees: the references above and spriteHandSuo (a sprite key).
    static void BindFields(NewUserGuideView& view, engine::FieldVisitor& fields);
    // Registers the component type "NewUserGuideView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;
    void OnDestroy() override;

private:
    // Step 1 after the first wait.
    engine::Routine ItemFindGuideRoutine();
    // Step 3's second switch after kOneFingerZoomDelay.
    engine::Routine OneFingerZoomRoutine();
    // Stops listening for zooms and clears both zoom switches.
    void StopZoomWatch();

    // The step the guide is in (see step()).
    int step_ = 0;
    // The action that finds the first item for the player (from firstItemGuide).
    std::function<void()> findFirstItem_;
    // imgHand's own sprite (the open hand), kept for the flips.
    engine::SpritePtr handOpen_;
};

}  // namespace ph
