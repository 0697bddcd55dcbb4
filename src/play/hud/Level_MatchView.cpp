/*
 * Fills the hooks of LevelView with the data of a match level. MatchLevel looks the level up
 * afresh for each call, and the methods that use it fall back to an empty bar, a null sprite, a
 * zero count or no action when it returns null. On show, the saved rules-page flag picks one of
 * two delays, both run by LockReturnButton. During play, a selection reaches MoveItemBanner, which
 * remembers the pulsing cell for PauseItemBarZoom, and a match ends in OnFindLanded.
 */
#include "play/hud/Level_MatchView.h"

#include "engine/data/ComponentRegistry.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CoroutineUtil.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"
#include "play/hud/MatchTutorialView.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelMatch.h"

namespace ph {

ViewAttribute Level_MatchView::GetViewAttribute() {
    return ViewAttributeOf("Level_MatchView");
}

Map::MapLevelMatch* Level_MatchView::MatchLevel() {
    if (!Map::LevelManager::InstanceExists()) return nullptr;
    // The cast gives null for a level of another kind as well as for an empty currentMapBase, so
    // callers need a single null test.
    return dynamic_cast<Map::MapLevelMatch*>(Map::LevelManager::Instance()->currentMapBase.get());
}

// --- Show and close ---

void Level_MatchView::OnShow(const ViewArgs& datas) {
    LevelView::OnShow(datas);
    // The flag is set when the rules page is set up, not here, so a show that ends before the page
    // opens leaves the next show on the same branch.
    if (GameGlobalData::LocalData().HaveShowMatchDescriptionPageView()) {
        DisableReturnButton();
    } else {
        ShowMatchDescriptionPage();
    }
    if (magnifiersProp) magnifiersProp->InitPropPanel();
    if (_mapName) {
        _mapName->text = ILUtil::PrepareForDisplay(LevelNameLogical() + " - " + ILUtil::TranslateLogical("match_mode"));
        _mapName->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
    Map::MapLevelMatch* level = MatchLevel();
    // Stays 0 when there is no match level or its record is not there.
    allItemTransformCount = level != nullptr && level->CurLevelTreasuresData() ? level->CurLevelTreasuresData()->Allcount() : 0;
}

// The delayed step runs `then` even when the view has gone; only the unlock needs the view and its
// button. With 0.5 s and the rules page as `then`, the page is asked for first and the button is
// freed straight after.
void Level_MatchView::LockReturnButton(float seconds, std::function<void()> then) {
    if (_returnBtn) _returnBtn->SetInteractable(false);
    engine::Ref<Level_MatchView> self(this);
    CoroutineUtil::Instance()->StartDelayed(seconds, [self, then = std::move(then)] {
        if (then) then();
        if (self && self->_returnBtn) self->_returnBtn->SetInteractable(true);
    });
}

void Level_MatchView::ShowMatchDescriptionPage() {
    LockReturnButton(kDescriptionDelay, [] {
        if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<MatchTutorialView>();
    });
}

void Level_MatchView::DisableReturnButton() {
    LockReturnButton(kReturnLockSeconds, nullptr);
}

void Level_MatchView::OnClose() {
    PauseItemBarZoom();
    LevelView::OnClose();
}

void Level_MatchView::Back() {
    // The HUD closes first; the return button's own close then finds it closed.
    CloseSelf();
    CloseBtnClick();
}

// --- The bar ---

std::vector<LevelView::BarKind> Level_MatchView::BarKinds() const {
    std::vector<BarKind> kinds;
    Map::MapLevelMatch* level = MatchLevel();
    if (level == nullptr || !level->CurLevelTreasuresData()) return kinds;
    // A pair counts as two objects, found together or not at all: a found pair starts at 2 of 2,
    // any other at 0 of 2, never at 1.
    for (const TreasuresWhetherToFound& pair : level->CurLevelTreasuresData()->treasuresStateList)
        kinds.push_back({pair.treasureName, 2, pair.haveFind ? 2 : 0});
    return kinds;
}

engine::SpritePtr Level_MatchView::Thumbnail(const std::string& name) const {
    Map::MapLevelMatch* level = MatchLevel();
    return level != nullptr ? level->GetThumbnailSprite(name) : nullptr;
}

void Level_MatchView::OnFindLanded(ph::CollectItem* cell, const std::string& /*name*/,
                                   const std::function<void()>& successAction, bool isShowScaleTipAndPassAction) {
    // Two icons fly per match. The one that lands with the flag false changes nothing here, so the
    // cell goes from 0 straight to 2. The sound and the action do not depend on the cell, so they
    // also run when it is null.
    if (!isShowScaleTipAndPassAction) return;
    if (cell != nullptr) cell->RefreshText(2);
    if (MusicManager::InstanceExists()) MusicManager::Instance()->PlayEffectMusic(GameDefine::Sound_Treasure_Collect);
    if (successAction) successAction();
}

void Level_MatchView::MoveItemBanner(const std::string& name, bool IsScale) {
    auto found = collectItemDic.find(name);
    // The index is the key's position in the dictionary's own iteration order: the third key gives
    // 2. An unknown name gives 0 and a null cell, so the bar scrolls to its start and nothing
    // pulses.
    const int index = found == collectItemDic.end() ? 0 : static_cast<int>(std::distance(collectItemDic.begin(), found));
    engine::Ref<ph::CollectItem> cell = found == collectItemDic.end() ? engine::Ref<ph::CollectItem>() : found->second;
    engine::Ref<Level_MatchView> self(this);
    ScrollTo(index, [self, cell, IsScale] {
        // The view and the cell are tested when the scroll calls back, as either may have gone by
        // then. The cell is remembered only once its pulse has started, so a plain scroll leaves
        // lastCollectItem as it was.
        if (!IsScale || !self || !cell) return;
        cell->StartScale();
        self->lastCollectItem = cell;
    });
}

void Level_MatchView::PauseItemBarZoom() {
    if (lastCollectItem) lastCollectItem->PauseScale();
}

void Level_MatchView::SetCompletemapText() {
    Map::MapLevelMatch* level = MatchLevel();
    if (level == nullptr) return;
    ShowProgress(level->allPassCount(), level->allNeedFindCount());
}

// --- The hint and the debug buttons ---

bool Level_MatchView::HasHintTarget() const {
    Map::MapLevelMatch* level = MatchLevel();
    return level != nullptr && level->HasHintTarget();
}

void Level_MatchView::UseHint() {
    if (Map::MapLevelMatch* level = MatchLevel()) level->MagnifierFindItem();
}

void Level_MatchView::DebugSearch() {
    if (Map::MapLevelMatch* level = MatchLevel()) level->DebugFindItem();
}

void Level_MatchView::DebugPass() {
    if (Map::MapLevelMatch* level = MatchLevel()) level->OnPassMap();
}

// --- Registration ---

void Level_MatchView::BindFields(Level_MatchView& view, engine::FieldVisitor& fields) {
    LevelView::BindFields(view, fields);
}

void Level_MatchView::Register() {
    LevelView::Register();
    // ShowMatchDescriptionPage shows this page by its type, so registering the HUD registers the
    // page with it.
    MatchTutorialView::Register();
    engine::ComponentRegistry::Instance().Register<Level_MatchView>("Level_MatchView", &Level_MatchView::BindFields);
    ViewMgr::RegisterViewClass<Level_MatchView>();
}

}  // namespace ph
