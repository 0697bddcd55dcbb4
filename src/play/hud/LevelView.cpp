/*
 * Runs the find-it HUD: the sliding item bar, the progress display, the hint button and the ways
 * out of the level. Showing the view slides the bar up, and the end of that slide fills it with
 * cells, which collectItemDic keeps by item name. A find enters through RefreshItems: an icon pops
 * at the tap while the bar scrolls to the cell, flies there, and on landing OnFindLanded refreshes
 * the count and runs the find's action. The level is looked up afresh each time, so calls made
 * without a find-it level fall back to nothing or 0.
 */
#include "play/hud/LevelView.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Screen.h"
#include "engine/tween/To.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/GameLog.h"
#include "framework/localization/ILUtil.h"
#include "framework/ui/RectTransformTool.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/content/LevelConfiguration.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/PropsType.h"
#include "play/feedback/FeedbackParts.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelManager.h"
#include "play/level/LevelStatisticsData.h"
#include "play/modes/MapLevelFindIt.h"
#include "screens/home/BackgroundView.h"
#include "screens/home/NewUserGuideView.h"
#include "screens/settings/SettingView.h"
#include "screens/store/ItemStoreView.h"
#include "screens/store/LevelStoreView.h"
#include "services/analytics/Analytics.h"

namespace ph {
namespace {

void PlaySound(std::string_view clip) {
    // Without a music manager the click or find is simply silent.
    if (MusicManager::InstanceExists()) MusicManager::Instance()->PlayEffectMusic(clip);
}

Map::LevelManager* Levels() { return Map::LevelManager::InstanceExists() ? Map::LevelManager::Instance() : nullptr; }

}  // namespace

ViewAttribute LevelView::GetViewAttribute() {
    return ViewAttributeOf("LevelView");
}

engine::RectTransform* LevelView::rectTransform() const {
    // Null when the view's transform is not a rect transform.
    return dynamic_cast<engine::RectTransform*>(transform());
}

Map::MapLevelFindIt* LevelView::FindItLevel() {
    Map::LevelManager* levels = Levels();
    if (levels == nullptr) return nullptr;
    // A loaded level of another mode also gives null here, so callers need a single null test for
    // both cases.
    return dynamic_cast<Map::MapLevelFindIt*>(levels->currentMapBase.get());
}

int LevelView::FoundCount(const std::string& name) {
    Map::MapLevelFindIt* level = FindItLevel();
    if (level == nullptr || !level->CurrentRecord()) return 0;
    const auto& found = level->CurrentRecord()->findItemAndCount;
    // An item with no find yet has no entry in the record, which counts as 0.
    return found.contains(name) ? found.at(name) : 0;
}

// --- Set-up and show ---

void LevelView::OnInitView() {
    LevelViewBase::OnInitView();
    // Buttons and tweens can call back after the view is gone, so their callbacks capture this
    // reference and test it first.
    engine::Ref<LevelView> self(this);
    // The helper borrows self because it is used only inside this method; the listener it adds
    // outlives the call and therefore copies the reference. A button the template leaves unset is
    // skipped.
    auto hook = [&self](const engine::Ref<engine::Button>& button, void (LevelView::*handler)()) {
        if (!button) return;
        button->onClick.AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    hook(_returnBtn, &LevelView::CloseBtnClick);
    hook(_storeBtn, &LevelView::StoreBtnClick);
    hook(_settingBtn, &LevelView::SettingBtnClick);
    if (magnifiersProp) {
        magnifiersProp->InitPropPanel();
        hook(magnifiersProp->propBtn, &LevelView::OnMagnifiersBtnClick);
    }
    // The arrows start in the state of a raised bar, matching isShowItemBanner below.
    if (_UpBtn) _UpBtn->SetActive(false);
    if (_DownBtn) _DownBtn->SetActive(true);
    if (_collectedTransform) {
        // The template's position is taken as the raised one, so it must be read before a slide
        // moves the bar. With a y of 0 and a progress bar 200 high, the lowered y is -200. Without
        // a progress bar both positions are equal and a slide moves nothing.
        upPos = _collectedTransform->anchoredPosition();
        downPos = upPos - engine::Vector2{0, _progressBar ? _progressBar->rect().height : 0};
    }
    collectItemDic.clear();
    auto* cellRect = _item_obj ? dynamic_cast<engine::RectTransform*>(_item_obj->transform()) : nullptr;
    // A missing template cell gives width 0, which the division below tests for.
    itemLength = cellRect != nullptr ? cellRect->rect().width : 0;
    auto* bannerRect = _bottomBanner ? dynamic_cast<engine::RectTransform*>(_bottomBanner->transform()) : nullptr;
    // How many cells fit across the bar, with the fraction kept: a bar 1100 wide with cells 200
    // wide gives 5.5.
    scrollViewCount = bannerRect != nullptr && itemLength > 0 ? bannerRect->rect().width / itemLength : 0;
    if (_bottomBanner) {
        _bottomBanner->onValueChanged.AddListener([self](engine::Vector2 position) {
            if (self) self->HideOffScreen(position);
        });
    }
    // The number of cells to leave on the left when a cell is scrolled towards the middle. For 5.5
    // cells: 5.5 * 0.5 + 0.5 = 3.25, cut to 3, less 1 gives 2.
    leftCount = static_cast<int>(scrollViewCount * 0.5f + 0.5f) - 1;
    _contentRectTransform = _content ? dynamic_cast<engine::RectTransform*>(_content.get()) : nullptr;
    _UpAndDownRectTransform = _UpAndDownBtn ? dynamic_cast<engine::RectTransform*>(_UpAndDownBtn->transform()) : nullptr;
    isShowItemBanner = true;
    // The left limit lies 0.6 world units beyond the screen edge, so a cell whose position is just
    // past that edge still counts as on screen. The right limit has no such margin.
    screenWorldLeftPosX = RectTransformTool::GetScreenPointToWorldPoint(rectTransform(), {0, 0}).x - 0.6f;
    screenWorldRightPosX =
        RectTransformTool::GetScreenPointToWorldPoint(rectTransform(), {static_cast<float>(engine::Screen::width()), 0}).x;
#ifdef PH_DEBUG_PANEL
    hook(_oneClickSearchButton, &LevelView::DebugSearch);
    hook(_oneClickClearance, &LevelView::DebugPass);
#else
    // Builds without the debug panel carry no debug buttons.
    for (engine::Ref<engine::Button>* button : {&_oneClickSearchButton, &_oneClickClearance}) {
        if (*button) engine::Destroy((*button)->gameObject());
        *button = nullptr;
    }
#endif
    // This HUD shows no time row, so the compact progress is set up as not timed.
    if (_levelProgressItem) _levelProgressItem->InitItem(false);
}

void LevelView::OnShow(const ViewArgs& datas) {
    LevelViewBase::OnShow(datas);
    SetViewClickable(true);
    SetCompletemapText();
    engine::Ref<LevelView> self(this);
    // Has to be stored before UpBanner, whose finished slide takes it and runs it. The cells are
    // thus made with the bar at its raised position, where the icons' flight goals are read.
    upBannerSuccessAction = [self] {
        if (self) self->InstanceItems();
    };
    UpBanner();
    IsShowNewArea();
    if (rewardControl) rewardControl->InitRewardControl();
    if (magnifiersProp) magnifiersProp->RefreshPropPanel();
    if (_mapName) {
        _mapName->text = LevelNameText();
        _mapName->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
    // The guide walks through the find-it picture's first item: it needs a find-it level.
    if (!GameGlobalData::LocalData().HavePassedNoviceGuidance() && FindItLevel() != nullptr) {
        SetViewClickable(false);
        // The view's own show ends by making it clickable: the hold is kept until the guide closes.
        _heldByGuide = true;
        // The engine time is multiplied by 1000 and sent as text: 12.5 becomes "12500.000000".
        Analytics::SetUserProperty("first_open_time", std::to_string(engine::Time::unscaledTime() * 1000.0));
        if (ViewMgr* views = ViewMgr::Instance()) {
            views->ShowView<NewUserGuideView>(
                std::function<void(NewUserGuideView*)>([](NewUserGuideView* guide) {
                    if (guide != nullptr) guide->ShowItemFindGuide();
                }),
                std::function<void()>([self] {
                    if (!self) return;
                    // The hold is released before the view is made clickable; in the other order
                    // LateUpdate could still see the flag and switch the view off again.
                    self->_heldByGuide = false;
                    self->SetViewClickable(true);
                }));
        }
    }
    // Paired with RemoveListener, which both OnClose and RefreshDataAtNext call.
    if (_clickedSuccessLabel) _clickedSuccessLabel->AddListener();
    Map::MapLevelFindIt* level = FindItLevel();
    // Counts kinds, not pieces: a level with 3 cats and 2 keys gives 2.
    allItemTransformCount = level != nullptr ? static_cast<int>(level->levelData().findItemAndCount.size()) : 0;
    // The lives star row ("StarTable" in the top area) is refilled here once the lives exist.
    HideOffScreen({});
}

void LevelView::LateUpdate() {
    // Repeated each frame, so anything that makes the view clickable during the guide is
    // overridden at the next LateUpdate.
    if (_heldByGuide) SetViewClickable(false);
}

std::string LevelView::LevelNameLogical() {
    Map::LevelManager* levels = Levels();
    if (levels == nullptr) return {};
    auto catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(levels->currentLevelType);
    // No manager and no catalogue both end in an empty name, not an error.
    if (!catalogue) return {};
    return catalogue->GetLevelNameText(levels->currentMapID);
}

std::string LevelView::LevelNameText() {
    // The name is kept in logical order up to this point and prepared once, here; preparing an
    // already prepared text is not intended.
    return ILUtil::PrepareForDisplay(LevelNameLogical());
}

// --- The find-it level behind the bar ---

std::vector<LevelView::BarKind> LevelView::BarKinds() const {
    std::vector<BarKind> kinds;
    Map::MapLevelFindIt* level = FindItLevel();
    if (level == nullptr) return kinds;
    // Totals come from the level data and found counts from the player's record, so an untouched
    // item is listed with 0 found.
    for (const auto& [name, total] : level->levelData().findItemAndCount) kinds.push_back({name, total, FoundCount(name)});
    return kinds;
}

engine::SpritePtr LevelView::Thumbnail(const std::string& name) const {
    Map::MapLevelFindIt* level = FindItLevel();
    // A null picture is a valid result; PlaceCell then shows the cell with its counts alone.
    return level != nullptr ? level->GetCurrentLevelThumbnailSprite(name) : nullptr;
}

void LevelView::OnFindLanded(ph::CollectItem* cell, const std::string& name, const std::function<void()>& successAction,
                             bool /*isShowScaleTipAndPassAction*/) {
    // The count is read from the record, not raised by one, so with two icons of the same item in
    // flight the first landing already shows whatever the record holds. The cell can be null if it
    // vanished during the flight; the sound and the action still follow.
    if (cell != nullptr) cell->RefreshText(FoundCount(name));
    PlaySound(GameDefine::Sound_Treasure_Collect);
    if (successAction) successAction();
}

bool LevelView::HasHintTarget() const {
    Map::MapLevelFindIt* level = FindItLevel();
    return level != nullptr && level->HasHintTarget();
}

void LevelView::UseHint() {
    if (Map::MapLevelFindIt* level = FindItLevel()) level->MagnifierFindItem();
}

void LevelView::DebugSearch() {
    Map::MapLevelFindIt* level = FindItLevel();
    if (level == nullptr) return;
    const std::optional<Map::AreaItem> item = level->GetAreaItem();
    // Both an empty result and an item without a transform end the search quietly.
    if (!item || !item->Transform) return;
    if (auto* interaction = item->Transform->gameObject()->GetComponent<Map::InteractionItem>()) interaction->ShowEffect();
}

void LevelView::DebugPass() {
    if (Map::MapLevelFindIt* level = FindItLevel()) level->OnPassMap();
}

// --- The item bar ---

void LevelView::InstanceItems() {
    const std::vector<BarKind> kinds = BarKinds();
    if (kinds.empty()) return;
    // A partly visible cell counts as visible: 5.5 cells give 6.
    const int visible = static_cast<int>(std::ceil(scrollViewCount));
    // Slots count from 1 and run on through both loops, since PlaceCell takes slot by reference
    // and advances it.
    int slot = 1;
    std::vector<BarKind> finished;
    for (const BarKind& kind : kinds) {
        // Finished kinds are set aside and placed last. With A at 3 of 3, B at 1 of 2 and C at 0
        // of 1, the bar reads B, C, A.
        if (kind.found >= kind.total) {
            finished.push_back(kind);
            continue;
        }
        PlaceCell(kind.name, kind.total, kind.found, slot, visible);
    }
    for (const BarKind& kind : finished) PlaceCell(kind.name, kind.total, kind.found, slot, visible);
    // Positions are read next, and the new cells have their final places only after a layout pass.
    if (_contentRectTransform) engine::LayoutRebuilder::LayoutTree(*_contentRectTransform);
    const auto at = static_cast<std::size_t>(visible);
    // The index counts from 0, so with 6 visible cells this takes the seventh entry. Its position
    // becomes the goal of the fly in ShowItemComplete. A bar with too few cells logs the error
    // below and keeps the previous goal.
    if (visible >= 0 && at < collectItemDic.size()) {
        auto it = collectItemDic.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(at));
        if (it->second) completeItemEndPos = it->second->transform()->position().xy();
    } else {
        GameLog::LogError("获取字典里最后一个可以显示物品时出错" + std::string("the bar has ") +
                          std::to_string(collectItemDic.size()) + " cells, none at " + std::to_string(visible));
    }
    // The new cells' buttons follow the on-screen range at once, not at the first scroll.
    HideOffScreen({});
}

void LevelView::PlaceCell(const std::string& name, int total, int found, int& slot, int visible) {
    if (!_item_obj || !_content) return;
    engine::GameObject* copy = CellPool().Spawn(*_item_obj, _content.get());
    auto* cell = copy->GetComponent<ph::CollectItem>();
    // A copy without a cell component is left where it is, and its slot is taken by the next.
    if (cell == nullptr) return;
    // Slots start at 1 and sibling positions at 0. The place is set explicitly, so the order on
    // the bar does not depend on where the pool puts a copy.
    copy->transform()->SetSiblingIndex(slot - 1);
    const engine::SpritePtr thumbnail = Thumbnail(name);
    // Cells beyond the visible ones get their picture at once; visible ones start empty and
    // receive it from a flying icon. With 6 visible cells, slot 6 gets a flight and slot 7 does
    // not.
    if (slot > visible || !thumbnail || !ClickedSuccessPrefab) {
        // A missing thumbnail still shows the counts.
        cell->Init(thumbnail, total, found, name);
    } else {
        // The picture is withheld until the icon lands, otherwise it would be seen twice.
        cell->Init(nullptr, total, found, name);
        engine::GameObject* iconObject = IconPool().Spawn(*ClickedSuccessPrefab, transform());
        // The cell was only just added, so the layout runs again before its position is used as
        // the flight's goal.
        if (_contentRectTransform) engine::LayoutRebuilder::LayoutTree(*_contentRectTransform);
        if (auto* icon = iconObject->GetComponent<ph::ClickedSuccess>()) {
            // Cell and icon may both be gone before the flight ends, so each is held by a
            // reference and tested on its own.
            engine::Ref<ph::CollectItem> target(cell);
            engine::Ref<engine::GameObject> flying(iconObject);
            // Without an approach point the world origin is used in its place.
            const engine::Vector3 approach = approachCenterPos ? approachCenterPos->position() : engine::Vector3{};
            icon->ShowApproachBezier(GetBezierPos(approach), GetBezierPos(cell->transform()->position()), thumbnail,
                                     [target, flying, thumbnail] {
                                         if (target) {
                                             target->SetSprite(thumbnail);
                                             target->ApproachScale();
                                         }
                                         // The pool is fetched by its key and not through the
                                         // view, so the icon goes back even if the view no longer
                                         // exists.
                                         if (flying) engine::ObjectPool::Get(kIconPool).Despawn(flying.get());
                                     });
        }
    }
    // Reached only for a real cell, which keeps the slots free of gaps.
    slot += 1;
    // Later finds look the cell up under this name; a second cell of the same name would replace
    // the first.
    collectItemDic[name] = cell;
}

float LevelView::ScrollTarget(int index, int count, int leftCount, float scrollViewCount) {
    // Every cell fits: nothing to scroll (the divisor would be 0 or negative).
    const float spare = static_cast<float>(count) - scrollViewCount;
    if (spare <= 0) return 0;
    // Turns a cell index into a scroll position from 0 to 1. With 10 cells, 5 in view and
    // leftCount 2, index 5 gives (5 - 2) / 5 = 0.6. Index 1 gives -0.2 and is held at 0; index 9
    // gives 1.4 and is held at 1.
    return std::clamp(static_cast<float>(index - leftCount) / spare, 0.0f, 1.0f);
}

void LevelView::ScrollTo(int index, std::function<void()> onDone) {
    if (_scrollTween.IsActive()) {
        // A flight waiting for the running scroll starts now.
        _scrollTween.Complete();
    }
    _scrollTween.Kill();
    if (!_bottomBanner) {
        // With nothing to scroll the callback still runs, because a waiting flight depends on it.
        if (onDone) onDone();
        return;
    }
    const float target = ScrollTarget(index, static_cast<int>(collectItemDic.size()), leftCount, scrollViewCount);
    // The tween reads and writes the bar on later frames, so both of its functions test this
    // reference before use.
    engine::Ref<engine::ScrollRect> scroller = _bottomBanner;
    _scrollTween = engine::tween::To([scroller] { return scroller ? scroller->horizontalNormalizedPosition() : 0.0f; },
                                     [scroller](float x) {
                                         if (scroller) scroller->SetHorizontalNormalizedPosition(x);
                                     },
                                     target, kScrollSeconds)
                       .SetTarget(_bottomBanner.get())
                       .OnComplete([onDone] {
                           if (onDone) onDone();
                       });
}

void LevelView::RefreshItems(const std::string& name, engine::Vector2 clickPos, std::function<void()> successAction,
                             bool isShowScaleTipAndPassAction) {
    auto found = collectItemDic.find(name);
    if (found == collectItemDic.end() || !found->second || !ClickedSuccessPrefab) {
        // Nothing to show, but the find's action (the picture's pass) is never lost.
        if (successAction) successAction();
        return;
    }
    // The cell's place in the dictionary serves as its scroll index.
    const int index = static_cast<int>(std::distance(collectItemDic.begin(), found));
    engine::GameObject* iconObject = IconPool().Spawn(*ClickedSuccessPrefab, transform());
    auto* icon = iconObject->GetComponent<ph::ClickedSuccess>();
    if (icon == nullptr) {
        // An icon without its component cannot fly, so it goes straight back to the pool and the
        // find is settled without animation.
        IconPool().Despawn(iconObject);
        if (successAction) successAction();
        return;
    }
    const engine::SpritePtr thumbnail = Thumbnail(name);
    // Taken out of the dictionary now, because the dictionary may be cleared while the icon is in
    // the air and the iterator would then be invalid.
    engine::Ref<ph::CollectItem> cell = found->second;
    engine::Ref<engine::GameObject> flying(iconObject);
    engine::Ref<LevelView> self(this);
    // Starts the pop at the tapped point and hands over what is to happen on landing. The icon
    // returns to its pool first; then the view handles the landing, or, if the view is gone, the
    // find's action runs alone.
    icon->ShowSuccessScale(thumbnail, clickPos, [self, cell, name, flying, successAction, isShowScaleTipAndPassAction] {
        if (flying) engine::ObjectPool::Get(kIconPool).Despawn(flying.get());
        if (self) {
            self->OnFindLanded(cell.get(), name, successAction, isShowScaleTipAndPassAction);
        } else if (successAction) {
            successAction();
        }
    });
    engine::Ref<ph::ClickedSuccess> flyingIcon(icon);
    // The scroll runs alongside the pop, and the flight begins when the scroll ends. The goal is
    // read at that moment, since before it the cell may still be moving or off screen.
    ScrollTo(index, [self, flyingIcon, name] {
        // An icon that has gone inactive in the meantime, or a view that has closed, gets no
        // flight.
        if (self && flyingIcon && flyingIcon->gameObject()->activeSelf()) flyingIcon->ShowSuccessBezier(self->GetEndPos(name));
    });
}

void LevelView::MoveItemBanner(const std::string& name, bool /*IsScale*/) {
    auto found = collectItemDic.find(name);
    // An unknown name is treated as the first cell.
    const int index = found == collectItemDic.end() ? 0 : static_cast<int>(std::distance(collectItemDic.begin(), found));
    ScrollTo(index, nullptr);
}

engine::Vector2 LevelView::GetEndPos(const std::string& name, int /*index*/) const {
    auto found = collectItemDic.find(name);
    // Icons aim at the cell only while the bar counts as raised. That flag changes when a slide
    // ends, so during a downward slide the cell is still the goal. Otherwise, or without a cell,
    // the slide button is the goal.
    if (found != collectItemDic.end() && found->second && isShowItemBanner)
        return found->second->transform()->position().xy();
    return _UpAndDownBtn ? _UpAndDownBtn->transform()->position().xy() : engine::Vector2{};
}

engine::Vector2 LevelView::GetBezierPos(engine::Vector3 position) const {
    // Goes from world to screen through the view camera and back to a world point on this view's
    // rect, so points taken from different objects end up in the HUD's own plane.
    const engine::Vector3 screen = RectTransformTool::GetWorldToScreenPoint(position, RectTransformTool::viewCamera());
    return RectTransformTool::GetScreenPointToWorldPoint(rectTransform(), screen.xy()).xy();
}

void LevelView::ShowItemComplete(engine::Vector3 startPos, const engine::SpritePtr& image, const std::string& itemKey,
                                 std::function<void()> completeAction) {
    if (!_itemComplete) {
        // Without the animation part the action still runs, so the caller's next step is not held
        // up.
        if (completeAction) completeAction();
        return;
    }
    engine::Ref<LevelView> self(this);
    // The goal is the position InstanceItems stored when it filled the bar, not the item's own
    // cell.
    _itemComplete->ShowCompleteAnmi(image, startPos, {completeItemEndPos.x, completeItemEndPos.y, 0},
                                    [self, itemKey, completeAction] {
                                        if (self) {
                                            auto found = self->collectItemDic.find(itemKey);
                                            if (found != self->collectItemDic.end()) {
                                                engine::Ref<ph::CollectItem> cell = found->second;
                                                self->collectItemDic.erase(itemKey);
                                                self->collectItemDic[itemKey] = cell;
                                            }
                                        }
                                        if (completeAction) completeAction();
                                    });
}

void LevelView::HideOffScreen(engine::Vector2 /*vector2*/) {
    for (auto& [name, cell] : collectItemDic) {
        // A cell that is gone or has no circle is passed over.
        if (!cell || cell->CircleObj() == nullptr) continue;
        // Visibility is worked out from each cell's current world position and the scroll value is
        // ignored, which is why other methods can call this with an empty vector. Only x is
        // compared.
        const float x = cell->transform()->position().x;
        cell->CircleObj()->SetActive(x >= screenWorldLeftPosX && x <= screenWorldRightPosX);
    }
}

// --- Progress and the next area ---

void LevelView::SetCompletemapText() {
    Map::MapLevelFindIt* level = FindItLevel();
    if (level == nullptr) return;
    Map::LevelManager* levels = Levels();
    int total = level->GetUnlockAreaItemCount();
    // Until the picture is passed the total covers the unlocked areas only; afterwards it covers
    // every item of the level.
    if (levels != nullptr && levels->mapAnalyticsData.hasPassed) total = level->levelData().ReturnAllCount();
    // A level without a record shows 0 found.
    ShowProgress(level->CurrentRecord() ? level->CurrentRecord()->FindAllCount() : 0, total);
}

void LevelView::ShowProgress(int found, int total) {
    // 3 of 12 gives 0.25 and the text "3/12"; a total of 0 gives an empty bar instead of a
    // division by zero.
    const float fill = total > 0 ? static_cast<float>(found) / static_cast<float>(total) : 0.0f;
    const std::string text = std::to_string(found) + "/" + std::to_string(total);
    if (_progressBarImage) _progressBarImage->fillAmount = fill;
    if (_completeMap) _completeMap->text = text;
    if (_levelProgressItem) {
        _levelProgressItem->UpdateFillAmount(fill);
        _levelProgressItem->UpdateProgress(text);
    }
}

void LevelView::IsShowNewArea() {
    if (!_nextArea) return;
    Map::MapLevelFindIt* level = FindItLevel();
    if (level == nullptr) {
        _nextArea->SetActive(false);
        return;
    }
    auto catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
    // Without a catalogue the index is -1, the player's entry is not looked up, and the picture
    // counts as not passed.
    const int levelIndex = catalogue ? catalogue->GetLevelIndex(level->MapID()) : -1;
    bool passed = false;
    if (levelIndex >= 0) {
        PlayerLevelData* entry =
            PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It).GetPlayerLevelData(levelIndex);
        passed = entry != nullptr && entry->IsPassed();
    }
    const int found = level->CurrentRecord() ? level->CurrentRecord()->FindAllCount() : 0;
    // Both conditions must hold: reaching unlockStage_3 finds hides the panel, and so does an
    // earlier pass of the picture, even when the current record holds few finds.
    _nextArea->SetActive(found < LevelConfiguration::unlockStage_3 && !passed);
}

// --- Sliding the bar ---

void LevelView::DownBanner() { Slide(false); }

void LevelView::UpBanner() { Slide(true); }

void LevelView::Slide(bool up) {
    // Stops a slide still under way, so that two tweens do not pull the bar in opposite
    // directions.
    _bannerTween.Kill();
    // The arrows and the compact progress change as the slide starts, while isShowItemBanner
    // changes only when it ends.
    if (_UpBtn) _UpBtn->SetActive(!up);
    if (_DownBtn) _DownBtn->SetActive(up);
    if (_levelProgressItem) _levelProgressItem->SetActive(!up);
    engine::Ref<LevelView> self(this);
    if (_collectedTransform) {
        // The curve belongs to the music manager; without one a plain ease-in-out takes its place.
        engine::AnimationCurve curve = MusicManager::InstanceExists() ? MusicManager::Instance()->RTLCurve
                                                                      : engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        _bannerTween = engine::tween::AnchorMove(_collectedTransform.get(), up ? upPos : downPos, kBannerSeconds)
                           .SetEase(std::move(curve))
                           .OnComplete([self, up] {
                               if (!self) return;
                               self->isShowItemBanner = up;
                               if (!up) return;
                               // Taken out and cleared before it runs, so the cells are built once
                               // per show and not on every later upward slide. The explicit null
                               // is needed because a moved-from std::function is not guaranteed to
                               // be empty.
                               std::function<void()> action = std::move(self->upBannerSuccessAction);
                               self->upBannerSuccessAction = nullptr;
                               if (action) action();
                           });
    }
    if (_UpAndDownBtn) {
        // Each slide installs the handler for the opposite direction. Without removing the old
        // one, a tap would start several slides at once.
        _UpAndDownBtn->onClick.RemoveAllListeners();
        _UpAndDownBtn->onClick.AddListener([self, up] {
            if (!self) return;
            if (up) {
                self->DownBanner();
            } else {
                self->UpBanner();
            }
        });
    }
}

// --- Buttons ---

void LevelView::CloseBtnClick() {
    PlaySound(GameDefine::Sound_BtnClick);
    Map::LevelManager* levels = Levels();
    if (levels != nullptr && levels->currentMapBase) {
        // Reported before the unload, because the map id, game type and level number are read from
        // the level still loaded.
        Analytics::LevelEnd(levels->currentMapID, levels->currentGameType, levels->currentMapBase->GetCurrentMapLevel(),
                            false, Map::LevelStatisticsData::mapTime);
    }
    if (levels != nullptr) levels->UnLoadCurrentLevel(nullptr);
    CloseSelf();
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<BackgroundView>(ViewArgs{std::any(true)});
}

void LevelView::StoreBtnClick() {
    PlaySound(GameDefine::Sound_BtnClick);
    Map::LevelManager* levels = Levels();
    // The flag is cleared before the store opens; the callback handed to the store calls
    // ADContinue.
    if (levels != nullptr) levels->isContinue = false;
    if (ViewMgr* views = ViewMgr::Instance()) {
        views->ShowView<LevelStoreView>(std::function<void()>([] {
            // The manager is looked up again when the callback runs, since it may have gone by
            // then.
            if (Map::LevelManager* current = Levels()) current->ADContinue();
        }));
    }
}

void LevelView::SettingBtnClick() {
    PlaySound(GameDefine::Sound_BtnClick);
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<SettingView>(ViewArgs{ESettingSource::game_pause});
}

void LevelView::OnMagnifiersBtnClick() {
    if (!magnifiersProp) return;
    // True means no magnifier is left, so the tap leads to the store instead of a hint.
    const bool none = magnifiersProp->CheckPropCount();
    Map::LevelManager* levels = Levels();
    if (levels != nullptr) {
        // Level 0 is reported when no map is loaded.
        const int level = levels->currentMapBase ? levels->currentMapBase->GetCurrentMapLevel() : 0;
        Analytics::LevelHintClk(levels->currentGameType, none ? ELevelItemType::popup : ELevelItemType::use,
                                levels->currentMapID, level);
    }
    if (none) {
        if (levels != nullptr) levels->isContinue = false;
        engine::Ref<LevelView> self(this);
        // Declared as std::function because view arguments are stored by exact type: a bare lambda
        // would be kept as its own closure type and a cast to std::function<void()> would not find
        // it. The cast to int below follows the same rule.
        std::function<void()> reward = [self] {
            if (self) self->ADMagnifiersReward();
        };
        if (ViewMgr* views = ViewMgr::Instance())
            views->ShowView<ItemStoreView>(ViewArgs{static_cast<int>(PropsType::Magnifier), reward});
    } else {
        MaginfiersEffect();
    }
    // Runs on both paths; after a hint it picks up the lowered count.
    magnifiersProp->RefreshPropPanel();
}

void LevelView::MaginfiersEffect() {
    // No hint target: nothing is spent.
    if (!HasHintTarget()) return;
    PlaySound(GameDefine::Sound_Hint);
    PlayerDataMgr& player = PlayerDataMgr::Instance();
    // The count is not tested here. OnMagnifiersBtnClick comes this way only when CheckPropCount
    // has found a magnifier, and another caller would have to make the same check.
    player.SetMagnifierCount(player.MagnifierCount() - 1);
    UseHint();
}

void LevelView::ADMagnifiersReward() {
    if (!rewardControl) return;
    rewardControl->InitRewardControl();
    // The flying icon shows the magnifier's own icon.
    if (rewardControl->startPoint && magnifiersProp && magnifiersProp->propIcon) {
        // An icon that already has a sprite keeps it.
        if (auto* icon = rewardControl->startPoint->gameObject()->GetComponent<engine::ui::Image>(); icon != nullptr && !icon->sprite)
            icon->sprite = magnifiersProp->propIcon->sprite;
    }
    engine::Ref<ph::MagnifiersProp> prop = magnifiersProp;
    // The panel is refreshed when the flight ends, so a new count appears as the icon arrives.
    rewardControl->PlayRewardAni([prop] {
        if (prop) prop->RefreshPropPanel();
    });
}

void LevelView::SetDisableADButton(bool isInteracbable) {
    if (magnifiersProp) magnifiersProp->SetDisablePropButton(isInteracbable);
}

// --- The next picture and closing ---

void LevelView::RefreshDataAtNext() {
    if (_clickedSuccessLabel) _clickedSuccessLabel->Reset();
    try {
        // The entries go before their cells return to the pool, so no name is left pointing at a
        // pooled cell. InstanceItems fills the dictionary again.
        collectItemDic.clear();
        CellPool().DespawnAll();
        IconPool().DespawnAll();
        if (_clickedSuccessLabel) _clickedSuccessLabel->RemoveListener();
    } catch (const std::exception& e) {
        // A failure is logged and goes no further, so the change of picture continues.
        engine::Console::LogError(std::string("对象池Despawn失败") + e.what());
    }
}

void LevelView::OnClose() {
    LevelViewBase::OnClose();
    try {
        // Resets the label and removes the listener that OnShow added, so showing the view again
        // does not add a second one.
        if (_clickedSuccessLabel) {
            _clickedSuccessLabel->Reset();
            _clickedSuccessLabel->RemoveListener();
        }
        // Same order as in RefreshDataAtNext: names first, then cells and icons.
        collectItemDic.clear();
        CellPool().DespawnAll();
        IconPool().DespawnAll();
    } catch (const std::exception& e) {
        GameLog::LogError(e.what());
    }
}

// --- Registration ---

void LevelView::BindFields(LevelView& view, engine::FieldVisitor& fields) {
    // Each string is the name a member is bound under, so renaming a member here does not by
    // itself change the name used by the template.
    fields.Ref("_returnBtn", view._returnBtn);
    fields.Ref("_storeBtn", view._storeBtn);
    fields.Ref("_settingBtn", view._settingBtn);
    fields.Ref("_content", view._content);
    fields.Ref("_collectedTransform", view._collectedTransform);
    fields.Ref("_levelProgressItem", view._levelProgressItem);
    fields.Ref("_completeMap", view._completeMap);
    fields.Ref("_progressBarImage", view._progressBarImage);
    fields.Ref("_DownBtn", view._DownBtn);
    fields.Ref("_UpBtn", view._UpBtn);
    fields.Ref("_UpAndDownBtn", view._UpAndDownBtn);
    fields.Ref("_clickedMiss", view._clickedMiss);
    fields.Ref("_clickedSuccessLabel", view._clickedSuccessLabel);
    fields.Ref("_itemComplete", view._itemComplete);
    fields.Ref("_item_obj", view._item_obj);
    fields.Ref("ClickedSuccessPrefab", view.ClickedSuccessPrefab);
    fields.Ref("_bottomBanner", view._bottomBanner);
    fields.Ref("approachCenterPos", view.approachCenterPos);
    fields.Ref("_progressBar", view._progressBar);
    fields.Ref("_mapName", view._mapName);
    fields.Ref("magnifiersProp", view.magnifiersProp);
    fields.Ref("rewardControl", view.rewardControl);
    fields.Ref("_nextArea", view._nextArea);
    fields.Ref("collectTip", view.collectTip);
    fields.Ref("_oneClickSearchButton", view._oneClickSearchButton);
    fields.Ref("_oneClickClearance", view._oneClickClearance);
}

void LevelView::Register() {
    engine::ComponentRegistry::Instance().Register<LevelView>("LevelView", &LevelView::BindFields);
    feedback::RegisterComponents();
    // The prop button and the reward flight the template holds.
    MagnifiersProp::Register();
    RewardControl::Register();
    ViewMgr::RegisterViewClass<LevelView>();
}

}  // namespace ph
