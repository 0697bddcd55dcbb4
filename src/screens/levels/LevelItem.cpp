/*
 * Drives one gallery card from binding to opening a level. SetItemData stores the binding, resets
 * the visuals and requests the thumbnail; OnThumbnail or Update then settles the card as shown or
 * failed, and both ends run RefreshItemShowByState, which reads the progress entry and sets the
 * lock. Cards are reused for other levels, so late answers are matched by map id, and a download
 * popup keeps its own copy of the binding. isInit is true only while a level is bound, and it
 * gates taps, thumbnails and Update.
 */
#include "screens/levels/LevelItem.h"

#include <exception>

#include "engine/data/FieldVisitor.h"
#include "framework/core/EventMgr.h"
#include "framework/core/GameLog.h"
#include "framework/core/NetworkUtil.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/DownLoadingAssetsTipView.h"
#include "framework/views/LoadingView.h"
#include "framework/views/ViewMgr.h"
#include "game/content/MapAsset.h"
#include "game/content/MapAssetMgr.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/PlayerLevelData.h"
#include "play/hud/FindItLevelOpener.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelFindIt.h"
#include "screens/home/BackgroundView.h"
#include "screens/levels/LevelGalleryViewFragmentChild.h"
#include "screens/levels/NewMapPopupTables.h"
#include "screens/levels/NoWifiPopupView.h"
#include "screens/levels/ShowProgressLevelMain.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

constexpr const char* kTag = "LevelItem";

// The three settings move together: with alpha alone at 0, an invisible group would still take
// taps.
void SetGroup(engine::CanvasGroup* group, bool on) {
    if (group == nullptr) return;
    group->alpha = on ? 1.0f : 0.0f;
    group->interactable = on;
    group->blocksRaycasts = on;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object && object->activeSelf() != on) object->SetActive(on);
}

bool ActiveSelf(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// A text shown as given (already prepared for display), flagged right to left in such languages.
void SetShown(const engine::Ref<engine::Text>& label, std::string text) {
    if (!label) return;
    label->text = std::move(text);
    label->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
}

// The catalogue index of a map id, or -1.
int IndexOf(const OneTypesLevelConfig& config, const std::string& mapId) {
    // The first match wins if an id occurs twice; an empty catalogue gives -1.
    for (int i = 0; i < config.LevelCount(); ++i)
        if (config.level_datas[static_cast<size_t>(i)].map_id == mapId) return i;
    return -1;
}

}  // namespace

// Removing first keeps a single registration, since a card is bound again many times without being
// destroyed.
void LevelItem::Listen() {
    StopListening();
    EventMgr::Instance().AddListener<EventChangeLanguage>({this, &LevelItem::OnLanguageChange});
    listening_ = true;
}

void LevelItem::StopListening() {
    if (!listening_) return;
    EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &LevelItem::OnLanguageChange});
    listening_ = false;
}

void LevelItem::SetItemData(int index, std::shared_ptr<OneTypesLevelConfig> config, const LevelData& entry,
                            LevelGalleryViewFragmentChild* gallery) {
    // Must run before levelIndex and levelData are overwritten below, as it compares the old
    // binding with the new one. For a different level the image object is switched off, so the
    // previous picture does not show while the new one loads.
    if (index != levelIndex || entry.map_id != levelData.map_id) {
        if (rawImgThumbnail) rawImgThumbnail->gameObject()->SetActive(false);
        thumbnailShown_ = false;
        mapAsset.reset();
    }
    Listen();
    SetGroup(thumbnailAndName.get(), true);
    // Undoes SetComingSoon, which may have been this card's last state.
    if (comingSoon) {
        comingSoon->alpha = 0;
        comingSoon->blocksRaycasts = false;
    }
    levelIndex = index;
    levelData = entry;
    levelConfig = std::move(config);
    levelType = levelConfig ? levelConfig->LevelsType() : ELevelType::Find_It;
    levelGalleryView = gallery;
    isInit = true;
    // Needs levelConfig and levelData already set to the new level; FillNewMapTables in turn needs
    // the mapAsset obtained here.
    mapAsset = MapAssetMgr::Instance()->GetOrCreateMapAsset(levelConfig, &levelData);
    if (levelType == ELevelType::Find_It) FillNewMapTables();

    SetGroup(cgItemView.get(), true);
    SetShown(txtLevelName, levelConfig ? ILUtil::PrepareForDisplay(levelConfig->GetLevelNameText(levelData)) : "");
    if (btnLevelItem) {
        // Without this removal, a card bound three times would run TryOpenLevel three times for
        // one tap. An id of 0 means no listener has been added yet.
        if (tapListener_ != 0) btnLevelItem->onClick.RemoveListener(tapListener_);
        engine::Ref<LevelItem> self(this);
        tapListener_ = btnLevelItem->onClick.AddListener([self] {
            if (self) self->TryOpenLevel();
        });
    }
    RefreshItemText();
    // Starts without a lock; the lock is decided again when the thumbnail arrives or fails.
    SetLockShown(false);
    SetActive(failed, false);
    thumbnailFailed_ = false;
    SetActive(loading, true);
    if (frame) frame->color = {1, 1, 1, 1};
    if (rawImgThumbnail) rawImgThumbnail->texture.reset();
    thumbnailShown_ = false;
    // Comes last so that an answer delivered within the call is not overwritten by the spinner and
    // flag resets above.
    RequestThumbnail();
}

void LevelItem::FillNewMapTables() {
    if (!mapAsset || !levelConfig) return;
    // The key is looked up by map id; an entry that is not in the catalogue leaves the tables
    // untouched.
    const int i = IndexOf(*levelConfig, levelData.map_id);
    if (i < 0) return;
    // The completion action is given once per picture: every call would subscribe it once more.
    if (NewMapPopupTables::allMapAsset[i] != mapAsset) {
        // The action is handed to the very asset it refers to, so it captures a weak pointer; a
        // shared one could make the asset keep itself alive.
        std::weak_ptr<MapAsset> weak = mapAsset;
        mapAsset->SetDownLoadAllAssetComplete([weak] {
            const auto files = weak.lock();
            if (!files || !files->IsAllAssetSave2Local()) return;
            // The popup concerns the player's next picture, not the one whose files just finished:
            // a count of 5 looks up key 4. Nothing happens unless that entry exists and its files
            // and thumbnail are all stored.
            const int next = PlayerDataMgr::Instance().GetFindItPlayLevelCount() - 1;
            const auto it = NewMapPopupTables::allMapAsset.find(next);
            if (it == NewMapPopupTables::allMapAsset.end() || !it->second ||
                !it->second->IsAllAssetAndThumbnailSave2Local())
                return;
            if (NewMapPopupTables::TryShowView) NewMapPopupTables::TryShowView();
        });
    }
    // Stored only after the comparison above. Storing it earlier would make the two equal every
    // time, and the completion action would never be given.
    NewMapPopupTables::allMapAsset[i] = mapAsset;
    NewMapPopupTables::allMapLevelBase[i] = FindItLevelOpener::Build(levelData, *mapAsset);
    NewMapPopupTables::allTitle[i] = levelConfig->GetLevelNameText(levelData);
    NewMapPopupTables::allMapID[i] = levelData.map_id;
}

void LevelItem::RequestThumbnail() {
    if (!mapAsset) {
        ShowThumbnailFailed();
        return;
    }
    // Set before the request because OnThumbnail clears it; set afterwards, it would stay true if
    // the answer came within the call.
    waitingThumbnail_ = true;
    engine::Ref<LevelItem> self(this);
    mapAsset->TryGetThumbnailAsset([self](std::shared_ptr<engine::Texture> texture, const std::string& mapId) {
        if (self) self->OnThumbnail(texture, mapId);
    });
}

void LevelItem::OnThumbnail(const std::shared_ptr<engine::Texture>& texture, const std::string& mapId) {
    // An answer for the level this card showed earlier is dropped here, leaving the current
    // spinner and flags alone.
    if (mapId != levelData.map_id) {
        GameLog::LogError(levelData.map_id + "  " + mapId + "   不一样");
        return;
    }
    // A hidden or "coming soon" card ignores the picture. A null texture leaves waitingThumbnail_
    // set, so Update can still turn the card to the failed state.
    if (!isInit || !texture) return;
    waitingThumbnail_ = false;
    thumbnailFailed_ = false;
    if (rawImgThumbnail) {
        rawImgThumbnail->texture = texture;
        rawImgThumbnail->gameObject()->SetActive(true);
    }
    // The frame turns transparent once the picture is there; SetItemData makes it opaque again for
    // the next load.
    if (frame) frame->color = {1, 1, 1, 0};
    SetActive(loading, false);
    SetActive(failed, false);
    thumbnailShown_ = true;
    RefreshItemShowByState();
}

void LevelItem::Update() {
    // A request whose file failed to download, or was found unreadable and deleted, ends here
    // rather than in an endless spinner.
    if (!isInit || !waitingThumbnail_ || thumbnailFailed_ || !mapAsset) return;
    const auto& thumb = mapAsset->currentThumbnailAsset();
    // Keeps waiting while there is no thumbnail file object, while the file is stored but its
    // texture has not been delivered, and while it is downloading. Any other state counts as
    // failed.
    if (!thumb || thumb->IsSaveComplete() || thumb->AssetState() == LevelAssetState::StartDownload) return;
    ShowThumbnailFailed();
}

void LevelItem::ShowThumbnailFailed() {
    // Stops Update from repeating this every frame. waitingThumbnail_ is left as it is, and a
    // texture that still arrives later is accepted by OnThumbnail, which clears the failure.
    thumbnailFailed_ = true;
    SetActive(loading, false);
    SetActive(failed, true);
    RefreshItemShowByState();
}

void LevelItem::RetryThumbnail() {
    if (!mapAsset) return;
    // Clearing the flag lets Update watch the new attempt and report a second failure.
    thumbnailFailed_ = false;
    SetActive(failed, false);
    SetActive(loading, true);
    // A fresh run at the front first; the request then joins it.
    mapAsset->currentThumbnailAsset()->RetryNow(true);
    RequestThumbnail();
}

void LevelItem::RefreshItemText() {
    LevelGalleryViewFragmentChild* gallery = levelGalleryView.get();
    // The old pointer is dropped first because the progress record can be replaced by a restore.
    // With no gallery it stays null, which IsLevelUnlocked treats as locked.
    playerLevelData = nullptr;
    bool known = false;
    int passed = 0;
    if (gallery != nullptr) {
        PlayerThisTypeLevelData& record = gallery->thisTypeLevelData();
        playerLevelData = record.GetPlayerLevelData(levelIndex);
        if (playerLevelData != nullptr) {
            known = true;
            passed = playerLevelData->PassedTimes;
        }
    }
    // Only a known entry with no passes hides the badge; without an entry the badge object stays
    // on with empty text.
    SetActive(passedCountBG, !(known && passed <= 0));
    if (txtLevelPassedCount) {
        // 999 is shown as "999", 1000 as "999+".
        txtLevelPassedCount->text = !known ? "" : passed >= 1000 ? "999+" : std::to_string(passed);
    }
}

// Relies on the playerLevelData that RefreshItemText read, so callers run that first.
bool LevelItem::IsLevelUnlocked() const {
    // A passed level stays open whatever the played count says, and needs no gallery for the
    // answer.
    if (playerLevelData != nullptr && playerLevelData->IsPassed()) return true;
    LevelGalleryViewFragmentChild* gallery = levelGalleryView.get();
    if (gallery == nullptr || playerLevelData == nullptr) return false;
    // Both types are measured against played find-it levels. With 5 played, a find-it entry is
    // tested with 5 and a match entry with 4, so match levels open one step later.
    const int played = gallery->mainTypeLevelData().PlayedLevelCount;
    if (levelType == ELevelType::Find_It) return playerLevelData->IsUnlocked(played);
    if (levelType == ELevelType::Match) return playerLevelData->IsUnlocked(played - 1);
    return false;
}

void LevelItem::RefreshItemShowByState() {
    try {
        RefreshItemText();
        if (IsLevelUnlocked()) {
            SetLockShown(false);
            // Only unlocked levels have their files requested from here. The flag is false for
            // this background request; a tap passes true.
            MapAssetMgr::Instance()->CacheMapAsset(mapAsset, false);
        } else {
            SetLockShown(true);
        }
    } catch (const std::exception& e) {
        const std::string line = std::string("刷新缩略图的状态出错") + e.what();
        GameLog::LogError(line);
        FirebaseUtil::CrashReportLog(line);
        // If the state cannot be read, the card falls back to locked.
        SetLockShown(true);
    }
}

void LevelItem::SetLockShown(bool shown) {
    SetActive(lock, shown);
}

bool LevelItem::IsLockShown() const {
    return ActiveSelf(lock);
}

bool LevelItem::IsSpinnerShown() const {
    return ActiveSelf(loading);
}

void LevelItem::OnLanguageChange(const EventChangeLanguage& /*e*/) {
    // Updated even when no level is bound, because a "coming soon" card has isInit false.
    SetShown(txtComingSoon, ILUtil::Translate(kComingSoonKey));
    if (!isInit || !levelConfig) return;
    SetShown(txtLevelName, ILUtil::PrepareForDisplay(levelConfig->GetLevelNameText(levelData)));
}

void LevelItem::TryOpenLevel() {
    if (!isInit || !mapAsset) return;
    // Offline a tap queues nothing, the thumbnail neither.
    if (thumbnailFailed_ && !NetworkUtil::IsNoNet()) RetryThumbnail();
    // The lock is the card's own rule, also before the thumbnail came.
    RefreshItemText();
    if (!IsLevelUnlocked()) return;
    // Stored files open without a network check, so a downloaded level can be played offline.
    if (mapAsset->IsAllAssetSave2Local()) {
        Open();
        return;
    }
    ViewMgr* views = ViewMgr::Instance();
    if (NetworkUtil::IsNoNet()) {
        GameLog::LogError("无网络连接");
        Analytics::NoWifiPopupImp(levelType, levelData.map_id);
        if (views != nullptr) views->ShowView<NoWifiPopupView>();
        return;
    }
    if (mapAsset->IsAllAssetSave2Local()) return;
    // Copied at the tap: the list may bind this card to another level while the popup is up, and
    // the popup must still open the tapped one.
    const Binding binding = CurrentBinding();
    auto source = std::make_shared<ShowProgressLevelMain>(mapAsset, [binding] { OpenBinding(binding); });
    Analytics::DownloadingPopupImp(levelType, levelData.map_id);
    if (views != nullptr)
        views->ShowView<DownLoadingAssetsTipView>(ViewArgs{std::shared_ptr<ShowProgressLevelBase>(source)});
    MapAssetMgr::Instance()->CacheMapAsset(mapAsset, true);
    // The thumbnail counts too: it moves to the front with the rest.
    mapAsset->currentThumbnailAsset()->DownLoad(true);
    source->Show();
}

LevelItem::Binding LevelItem::CurrentBinding() const {
    return {levelType, levelData, mapAsset};
}

void LevelItem::Open() {
    if (!isInit) return;
    Analytics::SelectContent(levelType, levelData.map_id);
    std::shared_ptr<Map::MapLevelBase> level = GetLevelBase(levelType);
    // Checked before LoadingView is shown, so a level that cannot be built leaves no overlay
    // behind.
    if (!level) return;
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<LoadingView>();
    OpenLevel(level);
}

// Static and fed only by the copied binding, so it does not depend on what the card shows by now.
void LevelItem::OpenBinding(const Binding& binding) {
    Analytics::SelectContent(binding.type, binding.entry.map_id);
    std::shared_ptr<Map::MapLevelBase> level = LevelBaseOf(binding);
    if (!level) return;
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<LoadingView>();
    LoadLevel(binding, level);
}

std::shared_ptr<Map::MapLevelBase> LevelItem::LevelBaseOf(const Binding& binding) {
    if (!binding.files) return nullptr;
    // Refreshes the file states first, so the check below does not rest on an older result.
    binding.files->RefreshAllAssetState();
    if (!binding.files->IsAllAssetSave2Local()) {
        GAME_LOG_WARNING(kTag, "the files of " + binding.entry.map_id + " are not all on the device");
        return nullptr;
    }
    switch (binding.type) {
        case ELevelType::Find_It:
            return FindItLevelOpener::Build(binding.entry, *binding.files);
        case ELevelType::Match:
            // The match mode's level object is not part of this build yet.
            GAME_LOG_WARNING(kTag, "no match level for " + binding.entry.map_id);
            return nullptr;
        default:
            return nullptr;
    }
}

std::shared_ptr<Map::MapLevelBase> LevelItem::GetLevelBase(ELevelType type) {
    Binding binding = CurrentBinding();
    // The argument overrides the bound type; entry and files stay those of the card.
    binding.type = type;
    std::shared_ptr<Map::MapLevelBase> level = LevelBaseOf(binding);
    // The paths change only on success; otherwise they keep their earlier values.
    if (level && mapAsset) {
        mapPath = mapAsset->localPathMapAssetPath();
        levelPath = mapAsset->localPathAdapterAssetPath();
        mapLevelScenePath = mapAsset->localPathSceneAssetPath();
        treasuresDataPath = mapAsset->localPathTreasurePosAssetPath();
    }
    return level;
}

void LevelItem::OpenLevel(const std::shared_ptr<Map::MapLevelBase>& level) {
    LoadLevel(CurrentBinding(), level);
}

void LevelItem::LoadLevel(const Binding& binding, const std::shared_ptr<Map::MapLevelBase>& level) {
    auto findIt = std::dynamic_pointer_cast<Map::MapLevelFindIt>(level);
    // A level of another type, or a null one, ends here without loading.
    if (binding.type != ELevelType::Find_It || !findIt) return;
    if (Map::LevelManager::Instance() == nullptr) return;  // reported by the lookup
    // Once the HUD is shown the home screen closes; the loader closes the overlay.
    FindItLevelOpener::Load(std::move(findIt), [] {
        if (ViewMgr* views = ViewMgr::Instance()) views->TryCloseView<BackgroundView>();
    });
}

void LevelItem::Hide() {
    // Turns off taps, late thumbnails and Update. The binding and the language listener are kept
    // until the next bind or OnDestroy.
    isInit = false;
    waitingThumbnail_ = false;
    SetGroup(cgItemView.get(), false);
}

void LevelItem::SetComingSoon() {
    isInit = false;
    waitingThumbnail_ = false;
    mapAsset.reset();
    // The index of -1 and the empty entry match no catalogue level, so the next SetItemData takes
    // its reset path.
    levelIndex = -1;
    levelData = {};
    SetGroup(cgItemView.get(), true);
    SetGroup(thumbnailAndName.get(), false);
    if (comingSoon) {
        comingSoon->alpha = 1;
        comingSoon->blocksRaycasts = true;
    }
    // Needed here too, since a card may show "coming soon" without ever having been bound to a
    // level.
    Listen();
    SetShown(txtComingSoon, ILUtil::Translate(kComingSoonKey));
}

void LevelItem::OnDestroy() {
    // The listener was registered with this card's raw pointer and must not outlive it.
    StopListening();
}

// The names are the keys that tie template data to the fields, so renaming one means changing the
// template as well.
void LevelItem::BindFields(LevelItem& item, engine::FieldVisitor& f) {
    f.Ref("cgItemView", item.cgItemView);
    f.Ref("thumbnailAndName", item.thumbnailAndName);
    f.Ref("comingSoon", item.comingSoon);
    f.Ref("btnLevelItem", item.btnLevelItem);
    f.Ref("frame", item.frame);
    f.Ref("rawImgThumbnail", item.rawImgThumbnail);
    f.Ref("txtLevelName", item.txtLevelName);
    f.Ref("txtLevelPassedCount", item.txtLevelPassedCount);
    f.Ref("txtComingSoon", item.txtComingSoon);
    f.Ref("passedCountBG", item.passedCountBG);
    f.Ref("lock", item.lock);
    f.Ref("loading", item.loading);
    f.Ref("failed", item.failed);
}

}  // namespace ph
