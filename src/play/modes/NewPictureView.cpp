/*
 * Drives the popup shown when a picture is completed: title, count, thumbnail, and the way on to
 * the next picture or home. OnShow takes the map id and level type, settles that choice and stores
 * it with the next entry and asset; the complete button acts on it later. Going on unloads the
 * current level first and then loads the next one behind the loading view, while every other way
 * out ends on the home background. Both buttons share one latch that OnShow resets, and deferred
 * callbacks hold weak handles because the view may be gone when they run.
 */
#include "play/modes/NewPictureView.h"

#include <any>
#include <exception>
#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/GameLog.h"
#include "framework/core/TextFormat.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/LoadingView.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/config/GameRateConfig.h"
#include "framework/config/GameConfig.h"
#include "game/content/MapAssetMgr.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/startup/GameManager.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "play/hud/FindItLevelOpener.h"
#include "play/hud/LevelViewBase.h"
#include "play/level/LevelEndBackView.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelFindIt.h"
#include "screens/home/BackgroundView.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

namespace {

// The class name of the rate prompt, opened by name.
constexpr const char* kRateView = "RateView";

// The game root's current level HUD; null outside a level (or without a game root).
LevelViewBase* CurrentHud() {
    // Null is an ordinary answer here, so callers test the result before using it.
    if (!GameManager::InstanceExists()) return nullptr;
    return GameManager::Instance()->LevelViewBase.get();
}

Map::LevelManager* Levels() { return Map::LevelManager::InstanceExists() ? Map::LevelManager::Instance() : nullptr; }

// The text shown for a composed line: logical text prepared for display in the current language.
void SetLine(engine::Text* text, const std::string& logical) {
    if (text == nullptr) return;
    text->text = ILUtil::PrepareForDisplay(logical);
    // Set on every call, so a label reused after a language change does not keep the old
    // direction.
    text->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so the argument
// may be the enum or a plain int. A missing argument or one of another type counts as Find_It.
ELevelType LevelTypeArg(const ViewArgs& datas, std::size_t i) {
    if (datas.size() <= i) return ELevelType::Find_It;
    if (const auto* t = std::any_cast<ELevelType>(&datas[i])) return *t;
    if (const auto* n = std::any_cast<int>(&datas[i])) return static_cast<ELevelType>(*n);
    return ELevelType::Find_It;
}

// std::any matches the exact stored type: a string literal arrives as const char*, not
// std::string, so both are tried. A null pointer, a missing argument or another type gives an
// empty string.
std::string StringArg(const ViewArgs& datas, std::size_t i) {
    if (datas.size() <= i) return {};
    if (const auto* s = std::any_cast<std::string>(&datas[i])) return *s;
    if (const auto* c = std::any_cast<const char*>(&datas[i])) return *c != nullptr ? *c : "";
    return {};
}

}  // namespace

ViewAttribute NewPictureView::GetViewAttribute() {
    return ViewAttributeOf("NewPictureView");
}

void NewPictureView::OnInitView() {
    // The listeners capture a weak handle rather than this, so a click delivered after the view is
    // destroyed does nothing.
    engine::Ref<NewPictureView> self(this);
    if (_btnClose) _btnClose->onClick.AddListener([self] {
            if (self) self->OnCloseBtnClick();
        });
    if (_btnComplete) _btnComplete->onClick.AddListener([self] {
            if (self) self->OnCompleteBtnClick();
        });
}

std::shared_ptr<OneTypesLevelConfig> NewPictureView::Catalogue() const {
    return GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(_levelType);
}

void NewPictureView::HideButtons() {
    // The fade goes first: left running, it would raise the alpha again and its completion would
    // make the buttons usable too early.
    _buttonsFade.Kill();
    if (!_cgBtns) return;
    _cgBtns->alpha = 0;
    _cgBtns->interactable = false;
    _cgBtns->blocksRaycasts = false;
}

void NewPictureView::OnShow(const ViewArgs& datas) {
    // Marks this show; the thumbnail callback compares it to tell whether its answer still belongs
    // to the picture on display.
    ++_showCount;
    _pressed = false;
    // 1. The picture; the buttons hidden.
    _mapID = StringArg(datas, 0);
    _levelType = LevelTypeArg(datas, 1);
    HideButtons();
    // 2. Its catalogue, index and entry.
    const std::shared_ptr<OneTypesLevelConfig> catalogue = Catalogue();
    // Without a catalogue the index is -1 and the entry null. Everything below that dereferences
    // the catalogue does so only once the entry is known to be non-null.
    const int index = catalogue ? catalogue->GetLevelIndex(_mapID) : -1;
    const LevelData* entry = catalogue ? catalogue->GetLevelData(index) : nullptr;
    if (entry == nullptr) GameLog::LogError("NewPictureView: no " + ToString(_levelType) + " picture " + _mapID);
    // 3. The sound.
    if (MusicManager* music = MusicManager::Instance())
        music->PlayEffectMusic(GameDefine::Sound_Success, false, 0.6f);
    // 4. Only find-it pictures can be left by the close button.
    if (_btnClose) _btnClose->gameObject()->SetActive(_levelType == ELevelType::Find_It);
    // 5. The title.
    const std::string name = entry != nullptr ? entry->GetLevelName() : _mapID;
    if (_levelType == ELevelType::Match) {
        SetLine(_txtCompleted.get(), FormatText("{0}-{1} {2}", name, ILUtil::TranslateLogical(kMatchModeKey),
                                                ILUtil::TranslateLogical(kCompleteTextKey)));
    } else {
        SetLine(_txtCompleted.get(), FormatText("{0} {1}", name, ILUtil::TranslateLogical(kCompleteTextKey)));
    }
    // 6. Home after a repeat completion, on the last picture and always for match.
    PlayerDataMgr& players = PlayerDataMgr::Instance();
    // The null test must stay first, as it short-circuits the catalogue access. With 10 pictures,
    // index 9 leads home, while index 8 on a first completion of a find-it picture leads on to
    // index 9.
    _isBackHome = entry == nullptr || players.GetIsPlayedLevel(_levelType, index) ||
                  index == catalogue->LevelCount() - 1 || _levelType == ELevelType::Match;
    // Cleared on every show, so the button cannot act on a next picture left from an earlier one.
    _nextMapAsset = nullptr;
    _nextEntry.reset();
    std::shared_ptr<MapAsset> thumbnailOf;
    if (!_isBackHome) {
        // 7. The next picture.
        const LevelData* next = catalogue->GetLevelData(index + 1);
        // Index + 1 exists because the last picture was sent home above. The entry is copied, so
        // the button handler does not depend on the catalogue's pointer later.
        _nextEntry = *next;
        if (_txtUnlock) {
            _txtUnlock->gameObject()->SetActive(true);
            SetLine(_txtUnlock.get(), FormatText("{0} {1}", next->GetLevelName(), ILUtil::TranslateLogical(kUnlockedKey)));
        }
        SetLine(_txtBtn.get(), ILUtil::TranslateLogical(kNextMapKey));
        _nextMapAsset = MapAssetMgr::Instance()->GetOrCreateMapAsset(catalogue, next);
        thumbnailOf = _nextMapAsset;
    } else {
        // 8. Home.
        if (_txtUnlock) _txtUnlock->gameObject()->SetActive(false);
        SetLine(_txtBtn.get(), ILUtil::TranslateLogical(kHomeKey));
        if (entry != nullptr) thumbnailOf = MapAssetMgr::Instance()->GetOrCreateMapAsset(catalogue, entry);
    }
    // 9. The thumbnail, when it arrives during this show.
    if (_rawThumbnail) _rawThumbnail->texture = nullptr;
    if (thumbnailOf) {
        engine::Ref<NewPictureView> self(this);
        const int show = _showCount;
        // The answer may come late. If the popup was reopened meanwhile, the captured 1 no longer
        // equals a count of 2 and the old picture's texture is dropped; a null texture leaves the
        // image empty.
        thumbnailOf->TryGetThumbnailAsset([self, show](std::shared_ptr<engine::Texture> texture, const std::string&) {
            if (self && self->_showCount == show && self->_rawThumbnail && texture)
                self->_rawThumbnail->texture = std::move(texture);
        });
    }
    // 10. The completion count, already raised by this completion.
    PlayCount(entry != nullptr ? players.GetPlayerThisTypeLevelData(_levelType).GetLevelPassed(index) : 0);
    // 11. Half a second later the rate check, then the buttons fade in and become usable.
    _buttonsWait.Kill();
    engine::Ref<NewPictureView> self(this);
    _buttonsWait = engine::Sequence::Create();
    _buttonsWait.AppendInterval(kButtonsDelay).AppendCallback([self] {
        // The view can be closed during the wait, and then neither the rate prompt nor the buttons
        // may appear.
        if (!self || !self->IsActived()) return;
        CheckShowRate();
        if (!self->_cgBtns) return;
        engine::Ref<engine::CanvasGroup> group = self->_cgBtns;
        // Input is enabled only when the fade completes, so half-visible buttons take no taps. The
        // callback keeps its own handle to the group and needs nothing from the view.
        self->_buttonsFade = engine::tween::Fade(group.get(), 1, kButtonsFade).SetTarget(group.get()).OnComplete([group] {
            if (!group) return;
            group->interactable = true;
            group->blocksRaycasts = true;
        });
    });
    _buttonsWait.SetTarget(this);
}

// Shows the count before this completion, pulses it, then swaps in the new one: for 3 passes the
// label reads 2, grows, shrinks back and then becomes 3.
void NewPictureView::PlayCount(int passed) {
    _sequence.Kill();
    if (!_txtStar) return;
    engine::Ref<engine::Text> count = _txtStar;
    count->text = std::to_string(passed - 1);
    // A pulse killed midway leaves the label enlarged, so the scale is reset before the new one
    // starts.
    count->transform()->SetLocalScale({1, 1, 1});
    _sequence = engine::Sequence::Create();
    _sequence.AppendInterval(kCountDelay)
        .Append(engine::tween::Scale(count->transform(), kCountScale, kCountHalf))
        .Append(engine::tween::Scale(count->transform(), 1, kCountHalf))
        .AppendCallback([count, passed] {
            if (count) count->text = std::to_string(passed);
        });
    _sequence.SetTarget(count.get());
}

void NewPictureView::OnClose() {
    _buttonsWait.Kill();
    if (MusicManager* music = MusicManager::Instance()) music->StopEffectMuisc(GameDefine::Sound_Success);
}

// Decides by the level manager's current map, looked up in the find-it catalogue; a map not listed
// there gives -1 and no prompt. Static, so the delayed callback can call it without the view.
void NewPictureView::CheckShowRate() {
    const Map::LevelManager* levels = Levels();
    if (levels == nullptr) return;
    const auto findIt = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
    const int index = findIt ? findIt->GetLevelIndex(levels->currentMapID) : -1;
    const std::shared_ptr<GameRateConfig> section = GameConfig::GetConfig<GameRateConfig>();
    const int finishGames = section ? section->finish_games : GameRateConfig().finish_games;
    // The index is zero-based: with finish_games at 3, index 1 is still too early and index 2, the
    // third picture, is the first to qualify.
    if (index < 0 || index < finishGames - 1) return;
    LocalData& local = GameGlobalData::LocalData();
    if (local.HaveRate5()) return;
    // A rating already finished holds the prompt back until IsMoreLastRatePopDays reports true.
    if (local.HaveFinishRate() && !local.IsMoreLastRatePopDays()) return;
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowViewByName(kRateView, nullptr, ViewArgs{false});
}

void NewPictureView::OnCompleteBtnClick() {
    if (_pressed) return;
    _pressed = true;
    try {
        Map::LevelManager* levels = Levels();
        // The next picture opens directly only when its assets are all stored locally. Otherwise
        // the button leads home, even though this popup offered the next map.
        if (!_isBackHome && _nextMapAsset && _nextEntry && _nextMapAsset->IsAllAssetSave2Local() && levels != nullptr) {
            if (LevelViewBase* hud = CurrentHud()) hud->RefreshDataAtNext();
            engine::Ref<NewPictureView> self(this);
            // Building the next level waits for the unload callback, so the two levels do not
            // overlap; with no level loaded there is nothing to wait for.
            if (levels->currentMapBase) {
                levels->UnLoadCurrentLevel([self] {
                    if (self) self->GoOnToNext();
                });
            } else {
                GoOnToNext();
            }
            return;
        }
        Analytics::NewPictureUnlockImp(_levelType, _mapID, false);
        CloseView();
    } catch (const std::exception& e) {
        FirebaseUtil::LogException(e);
    }
}

// Runs after the old level is unloaded, which is why the fallback below closes the views itself
// and, unlike CloseView, does not unload again.
void NewPictureView::GoOnToNext() {
    const std::shared_ptr<OneTypesLevelConfig> catalogue = Catalogue();
    std::shared_ptr<Map::MapLevelBase> level;
    // The match level class comes with match mode; until then a match picture has no next level
    // (it never offers one either).
    if (catalogue && _nextEntry && _nextMapAsset && catalogue->LevelsType() == ELevelType::Find_It)
        level = FindItLevelOpener::Build(*_nextEntry, *_nextMapAsset);
    ViewMgr* views = ViewMgr::Instance();
    Map::LevelManager* levels = Levels();
    if (!level || views == nullptr || levels == nullptr) {
        Analytics::NewPictureUnlockImp(_levelType, _mapID, false);
        CloseSelf();
        CloseEndBack();
        if (LevelViewBase* hud = CurrentHud(); hud != nullptr && hud->IsActived()) hud->CloseSelf();
        if (views != nullptr) views->ShowView<BackgroundView>(ViewArgs{true});
        return;
    }
    Analytics::NewPictureUnlockImp(_levelType, _mapID, true);
    // Shown before the load starts, so it covers the change; the success callback closes it last
    // but one, after the HUD is refreshed and this popup is closed.
    views->ShowView<LoadingView>();
    engine::Ref<NewPictureView> self(this);
    levels->LoadLevel(
        std::move(level),
        [self] {
            // The HUD is refreshed even if this popup has been destroyed; only closing the popup
            // depends on the handle.
            if (LevelViewBase* hud = CurrentHud()) hud->OnShow({});
            if (self && self->IsActived()) self->CloseSelf();
            FindItLevelOpener::CloseLoading();
            CloseEndBack();
        },
        [self] {
            // The failure road leads home with its toast: nothing of this popup stays over it.
            if (self && self->IsActived()) self->CloseSelf();
            CloseEndBack();
        });
}

// The way home, shared by both buttons: the level is unloaded, this popup, the HUD and the end
// backdrop are closed, and the background is shown last. The activity tests avoid closing a view
// that is not open.
void NewPictureView::CloseView() {
    if (Map::LevelManager* levels = Levels()) levels->UnLoadCurrentLevel(nullptr);
    if (IsActived()) CloseSelf();
    if (LevelViewBase* hud = CurrentHud(); hud != nullptr && hud->IsActived()) hud->CloseSelf();
    CloseEndBack();
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<BackgroundView>(ViewArgs{true});
}

void NewPictureView::OnCloseBtnClick() {
    // The same latch as the complete button, so tapping both in quick succession leaves the level
    // only once.
    if (_pressed) return;
    _pressed = true;
    Analytics::NewPictureUnlockClk(_mapID);
    CloseView();
}

// Static, so the load callbacks can still remove the backdrop after this popup is destroyed.
void NewPictureView::CloseEndBack() {
    ViewMgr* views = ViewMgr::Instance();
    if (views != nullptr) views->TryCloseView<LevelEndBackView>();
}

// The code above tests these handles before use, so a part absent from the layout drops its own
// piece of the popup and not the rest.
void NewPictureView::BindFields(NewPictureView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("_btnClose", view._btnClose);
    fields.Ref("_txtCompleted", view._txtCompleted);
    fields.Ref("_txtStar", view._txtStar);
    fields.Ref("_rawThumbnail", view._rawThumbnail);
    fields.Ref("_txtUnlock", view._txtUnlock);
    fields.Ref("_btnComplete", view._btnComplete);
    fields.Ref("_txtBtn", view._txtBtn);
    fields.Ref("_cgBtns", view._cgBtns);
}

// Has to run before the popup is first opened. The component name registered here is the same
// string that GetViewAttribute passes on, so the two change together.
void NewPictureView::Register() {
    engine::ComponentRegistry::Instance().Register<NewPictureView>("NewPictureView", &NewPictureView::BindFields);
    ViewMgr::RegisterViewClass<NewPictureView>();
}

}  // namespace ph
