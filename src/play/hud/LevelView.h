#pragma once
// The find-it HUD over the picture: the item bar along the bottom (a horizontal scroller with one
// cell per item kind: thumbnail, "found/total" badge, tick once complete), the level progress (a
// fill and "found/target"), the level name, the magnifier button with its count, the return,
// store and settings buttons, the toggle that slides the bar down (the compact progress widget
// then shows) and up, the next-area hint and the layer in which found icons fly into the bar.
// Template "Views/LevelView" (class name "LevelView", screen "level", the level layer,
// pre-loaded); the top area keeps an empty "StarTable" object for the lives star row.
//
// The HUD never decides what was found: the find-it level records a find and then asks the HUD
// for its feedback (RefreshItems, SetCompletemapText); the HUD turns its buttons into requests to
// the level manager, the view manager and the level. Each show fills the bar again when the
// up-slide ends (0.5 s after the show); the first ⌈scrollViewCount⌉ cells fly in through
// approachCenterPos. A find whose kind has no cell (the bar not filled yet, emptied, or no such
// kind) shows nothing but still runs its action at once, so a pass during a show is never lost.
// The magnifier is spent only when the level has a hint target. The two debug buttons exist
// only in builds with PH_DEBUG_PANEL.
//
// The view manager owns the instance; the template owns the referenced parts; cells and flying
// icons are copies from the HUD's two pools, given back on the next level and on close. Main
// thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/data/OrderedMap.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "play/feedback/ClickedMiss.h"
#include "play/feedback/ClickedSuccess.h"
#include "play/feedback/ClickedSuccessLabel.h"
#include "play/feedback/CollectItem.h"
#include "play/feedback/CollectTip.h"
#include "play/feedback/ItemComplete.h"
#include "play/hud/LevelProgressItem.h"
#include "play/hud/LevelViewBase.h"
#include "play/props/PropButtons.h"
#include "play/props/RewardControl.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

namespace Map {
class MapLevelFindIt;
}

class LevelView : public LevelViewBase {
public:
    static ViewAttribute GetViewAttribute();

    // Seconds of a slide of the bar and of a scroll of the bar.
    static constexpr float kBannerSeconds = 0.5f;
    static constexpr float kScrollSeconds = 0.25f;
    // The names of the HUD's pools of flying icons and of cells.
    static constexpr const char* kIconPool = "LevelView.ClickedSuccess";
    static constexpr const char* kCellPool = "LevelView.CollectItem";

    // --- What the level and the feedback ask of the HUD ---

    int AllItemTransformCount() const override { return allItemTransformCount; }
    ph::CollectTip* CollectTip() const override { return collectTip.get(); }
    engine::RectTransform* rectTransform() const override;
    ph::ClickedSuccessLabel* ClickedSuccessLabel() const override { return _clickedSuccessLabel.get(); }
    engine::GameObject* NextArea() const override { return _nextArea.get(); }
    ph::ClickedMiss* ClickedMiss() const override { return _clickedMiss.get(); }
    engine::Button* OneClickSearchButton() const { return _oneClickSearchButton.get(); }
    engine::Button* OneClickClearance() const { return _oneClickClearance.get(); }

    // A find of `name`: its icon pops up at `clickPos` (HUD world units), the bar scrolls to its
    // cell in 0.25 s (a scroll still running completes first), then the icon flies to GetEndPos;
    // when it lands the cell's count is refreshed from the record, "treasure_collect" plays and
    // `successAction` runs. Without a cell for `name` nothing shows and `successAction` runs now.
    void RefreshItems(const std::string& name, engine::Vector2 clickPos, std::function<void()> successAction,
                      bool isShowScaleTipAndPassAction) override;
    // Scrolls the bar to the cell of `name` (the first cell when there is none).
    void MoveItemBanner(const std::string& name, bool IsScale) override;
    // Slides the bar down (the compact progress shows) or up, 0.5 s on the sound manager's RTLCurve;
    // a new slide kills the running one. The first up-slide that ends runs upBannerSuccessAction.
    void DownBanner() override;
    void UpBanner() override;
    // The flight of a completed cell's icon to completeItemEndPos; at its end the kind moves last
    // in bar order, then `completeAction` runs.
    void ShowItemComplete(engine::Vector3 startPos, const engine::SpritePtr& image, const std::string& itemKey,
                          std::function<void()> completeAction) override;
    // The progress fill and "found/target" text, on the HUD and on the compact widget; the target
    // is the next unlock stage, or the level's total on a picture passed before.
    void SetCompletemapText() override;
    // Empties the bar and both pools before the HUD is shown again for the next picture.
    void RefreshDataAtNext() override;
    // Whether the magnifier button can be pressed.
    void SetDisableADButton(bool isInteracbable) override;
    // The cells' buttons are active exactly while the cell lies inside the on-screen range.
    void HideOffScreen(engine::Vector2 vector2) override;

    // Fills the bar: unfinished kinds first, then the finished ones (with their tick), each group
    // in the level's item order; the first ⌈scrollViewCount⌉ fly in.
    void InstanceItems();
    // The next-area hint shows while the found count is below the third stage and the picture was
    // never passed.
    void IsShowNewArea();

    // --- Buttons ---

    // Leaves the level: "btn_click", LevelEnd (not a success), the level unloaded, the HUD closed,
    // the home screen opened on its main tab.
    void CloseBtnClick();
    void Back() override { CloseBtnClick(); }
    // "btn_click"; the interstitial timer stops; LevelStoreView opens and lets it go on when it closes.
    void StoreBtnClick();
    // "btn_click"; SettingView opens as the pause panel.
    void SettingBtnClick();
    // The magnifier: reported; with none the timer stops and ItemStoreView opens for it (its reward
    // action plays the reward flight); else MaginfiersEffect. Then the count is redrawn.
    void OnMagnifiersBtnClick();
    // "hint", one magnifier spent and the level's hint, only when the level has a hint target.
    void MaginfiersEffect();
    // The reward flight of magnifiers granted in the store, then the count redrawn.
    void ADMagnifiersReward();

    // A world point (of any layer seen by the view camera) in the HUD's plane.
    engine::Vector2 GetBezierPos(engine::Vector3 position) const;
    // Where a found icon lands: its cell while the cell exists and the bar is up, else the toggle.
    engine::Vector2 GetEndPos(const std::string& name, int index = 0) const;
    // The horizontal scroll position that shows cell `index` of `count` with leftCount cells to
    // its left: 0 when every cell fits.
    static float ScrollTarget(int index, int count, int leftCount, float scrollViewCount);

    // Shows the HUD again without the view manager (the next picture): public as on the base.
    void OnShow(const ViewArgs& datas) override;

    // --- Set in the template ---

    engine::Ref<engine::Button> _returnBtn, _storeBtn, _settingBtn;
    // The parent of the cells inside the scroller.
    engine::Ref<engine::Transform> _content;
    // The panel that slides down and up (the bar, the toggle, the magnifier).
    engine::Ref<engine::RectTransform> _collectedTransform;
    // The compact progress shown while the bar is down.
    engine::Ref<ph::LevelProgressItem> _levelProgressItem;
    // "found/target" and the progress fill.
    engine::Ref<engine::Text> _completeMap;
    engine::Ref<engine::ui::Image> _progressBarImage;
    // The toggle's two arrow faces (slide down, slide up) and the toggle.
    engine::Ref<engine::GameObject> _DownBtn, _UpBtn;
    engine::Ref<engine::Button> _UpAndDownBtn;
    engine::Ref<ph::ClickedMiss> _clickedMiss;
    engine::Ref<ph::ClickedSuccessLabel> _clickedSuccessLabel;
    // The flying icon of a completed cell.
    engine::Ref<ph::ItemComplete> _itemComplete;
    // The cell template (inactive) and the flying-icon template (inactive).
    engine::Ref<engine::GameObject> _item_obj;
    engine::Ref<engine::GameObject> ClickedSuccessPrefab;
    // The bar's horizontal scroller.
    engine::Ref<engine::ScrollRect> _bottomBanner;
    // The point the first icons fly in through.
    engine::Ref<engine::RectTransform> approachCenterPos;
    // Its height is how far the panel slides down.
    engine::Ref<engine::RectTransform> _progressBar;
    engine::Ref<engine::Text> _mapName;
    engine::Ref<ph::MagnifiersProp> magnifiersProp;
    engine::Ref<ph::RewardControl> rewardControl;
    engine::Ref<engine::GameObject> _nextArea;
    engine::Ref<ph::CollectTip> collectTip;
    // The debug buttons: find the hint target, pass the picture (PH_DEBUG_PANEL builds only).
    engine::Ref<engine::Button> _oneClickSearchButton, _oneClickClearance;

    // --- Worked out by the HUD (public for tests) ---

    // The cells by kind, in bar order (a cell's position is its index).
    engine::OrderedMap<std::string, engine::Ref<ph::CollectItem>> collectItemDic;
    // The scroller content's and the toggle's rectangles.
    engine::Ref<engine::RectTransform> _contentRectTransform, _UpAndDownRectTransform;
    // The panel's anchored position up (as laid out) and down (up minus _progressBar's height).
    engine::Vector2 upPos, downPos;
    // One cell's width; how many fit in the scroller; cells left of a centred one.
    float itemLength = 0;
    float scrollViewCount = 0;
    int leftCount = 0;
    // Cells in the bar (kinds of the level), set on each show.
    int allItemTransformCount = 0;
    // Where the icon of a completed cell flies (the first cell after the visible ones).
    engine::Vector2 completeItemEndPos;
    // Runs once when the next up-slide ends (set to InstanceItems on show).
    std::function<void()> upBannerSuccessAction;
    // The bar is up (changes when a slide ends).
    bool isShowItemBanner = true;
    // The horizontal range in HUD world units inside which a cell counts as on screen.
    float screenWorldLeftPosX = 0, screenWorldRightPosX = 0;

    // The field list of object trees: every template reference above.
    static void BindFields(LevelView& view, engine::FieldVisitor& fields);
    // Registers the component type, the feedback widgets and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnClose() override;
    // Keeps the HUD from taking taps while the new player's guide is open.
    void LateUpdate() override;

    // --- What the bar shows of the current level: the find-it level's here; the match HUD ---
    // --- (Level_MatchView) answers for its pairs through the same bar.                      ---

    // One kind of the bar: its name, how many there are and how many are found.
    struct BarKind {
        std::string name;
        int total = 0;
        int found = 0;
    };
    // The kinds of the bar in the level's order (InstanceItems puts the unfinished ones first).
    virtual std::vector<BarKind> BarKinds() const;
    // A kind's thumbnail; none when the level has none.
    virtual engine::SpritePtr Thumbnail(const std::string& name) const;
    // A find's icon has landed in `cell`: its count refreshed, "treasure_collect", successAction.
    virtual void OnFindLanded(ph::CollectItem* cell, const std::string& name, const std::function<void()>& successAction,
                              bool isShowScaleTipAndPassAction);
    // Whether the level's hint has a target (a magnifier is spent only then), and the hint.
    virtual bool HasHintTarget() const;
    virtual void UseHint();
    // The debug buttons: find the hint target, pass the picture.
    virtual void DebugSearch();
    virtual void DebugPass();
    // Completes and kills a running scroll, then scrolls to `index`; `onDone` runs at its end.
    void ScrollTo(int index, std::function<void()> onDone);
    // The level's name in the current language, in reading order (not prepared for display).
    static std::string LevelNameLogical();
    // "found/total" and found / total as the fill, on the HUD and on the compact widget.
    void ShowProgress(int found, int total);

private:
    // The current level as a find-it level; null (quietly) when there is none or another kind.
    static Map::MapLevelFindIt* FindItLevel();
    // The found count of `name` in the current record (0 without one).
    static int FoundCount(const std::string& name);
    // Takes a cell for `name` into slot `slot` (1-based); flies its icon in when slot <= visible.
    void PlaceCell(const std::string& name, int total, int found, int& slot, int visible);
    // The slide of the panel to `to`; `up` says which way (the flag and faces follow).
    void Slide(bool up);
    // The level's name in the current language, ready for display.
    static std::string LevelNameText();
    engine::ObjectPool& IconPool() const { return engine::ObjectPool::Get(kIconPool); }
    engine::ObjectPool& CellPool() const { return engine::ObjectPool::Get(kCellPool); }

    // The guide is open over the HUD: it takes no taps until the guide closes.
    bool _heldByGuide = false;
    // The running scroll of the bar and the running slide of the panel.
    engine::Tween _scrollTween;
    engine::Tween _bannerTween;
};

}  // namespace ph
