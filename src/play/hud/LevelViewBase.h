#pragma once
// The base of the in-level views (the HUD over the picture while a level is played): its identity
// for the view manager (class "LevelView", screen "level", the level layer, no show or close
// animation), the banner decision when it is first set up, and making itself the game root's
// current HUD (GameManager::LevelViewBase) on every show. The level objects, the touch handling
// and the find feedback talk to the current HUD only through the hooks below, which do nothing
// here and are filled by the HUDs. In find-it and match levels it asks the chests for the level
// chest widget under itself on every show and gives it back on close. Nothing clears the current
// HUD: after a close the root still refers to the closed HUD.
//
// The view manager owns the instance (a closed HUD stays loaded for the next show). Main thread only.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "framework/views/ViewBase.h"

namespace ph {

class ClickedMiss;
class ClickedSuccessLabel;
class CollectTip;

class LevelViewBase : public ViewBase {
public:
    std::string ClassName() const override { return "LevelView"; }
    std::string ViewName() const override { return "level"; }
    EViewLayer ViewLayer() const override { return EViewLayer::LevelLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    // --- What the level, the touch handling and the feedback ask of the current HUD ---

    // Number of cells in the item bar; 0 without one.
    virtual int AllItemTransformCount() const { return 0; }
    // The name tip shown above a tapped cell; null without one.
    virtual ph::CollectTip* CollectTip() const { return nullptr; }
    // The HUD's own rectangle (screen points are converted into it).
    virtual engine::RectTransform* rectTransform() const { return nullptr; }
    // The label shown above a found item; null without one.
    virtual ph::ClickedSuccessLabel* ClickedSuccessLabel() const { return nullptr; }
    // The next-area hint of find-it levels; null without one.
    virtual engine::GameObject* NextArea() const { return nullptr; }
    // The marker shown where a tap on the picture hit nothing; null without one.
    virtual ph::ClickedMiss* ClickedMiss() const { return nullptr; }
    // A find: the item's icon flies from `clickPos` (HUD space) into its cell, then
    // `successAction` (may be empty) runs.
    virtual void RefreshItems(const std::string& /*name*/, engine::Vector2 /*clickPos*/,
                              std::function<void()> /*successAction*/, bool /*isShowScaleTipAndPassAction*/) {
    }
    // Scrolls the bar to the cell `name`.
    virtual void MoveItemBanner(const std::string& /*name*/, bool /*IsScale*/) {}
    // Slides the item bar down (hidden) or up (shown).
    virtual void DownBanner() {}
    virtual void UpBanner() {}
    // The completion flight of a completed cell's icon, then `completeAction`.
    virtual void ShowItemComplete(engine::Vector3 /*startPos*/, const engine::SpritePtr& /*image*/,
                                  const std::string& /*itemKey*/, std::function<void()> /*completeAction*/) {}
    // Refreshes the level progress.
    virtual void SetCompletemapText() {}
    // Empties the item bar before the HUD is shown again for the next level.
    virtual void RefreshDataAtNext() {}
    // Whether the magnifier button can be pressed.
    virtual void SetDisableADButton(bool /*isInteracbable*/) {}
    virtual void PauseItemBarZoom() {}
    virtual void RefreshMagnifierCount() {}
    virtual void RefreshMagnifier() {}
    virtual void NlMagnifierFindItem() {}
    // Shows the button objects of the cells inside the screen's horizontal range.
    virtual void HideOffScreen(engine::Vector2 /*vector2*/) {}

    // Makes this HUD the game root's current HUD; in find-it and match levels places the level
    // chest widget under it. Public: the next level shows the same HUD again by calling it
    // directly, with no arguments, after RefreshDataAtNext.
    void OnShow(const ViewArgs& datas) override;

protected:
    // Hides the banner advertisement when banners are removed, else displays it.
    void OnInitView() override;
    // In find-it and match levels gives the level chest widget back.
    void OnClose() override;

private:
    // The current level's type is find-it or match (the levels with a chest).
    static bool HasChest();
};

}  // namespace ph
