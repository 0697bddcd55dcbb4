/*
 * Announces one new find-it picture and opens it on request. Everything turns on a single index,
 * taken from the stored record: IsReady checks that picture, OnShow marks it as announced and
 * shows its thumbnail and name, and PaleyFunction opens it. The data for that index comes from the
 * NewMapPopupTables maps, where an entry may be missing or hold a null pointer, so each use tests
 * for both. The thumbnail arrives through a callback and is matched by map id before it is drawn.
 */
#include "screens/home/NewMapPopupWindows.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/GameLog.h"
#include "framework/localization/ILUtil.h"
#include "framework/storage/NativeDataManager.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/config/MainMapPopupWindowsData.h"
#include "game/content/MapAsset.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/PlayerLevelData.h"
#include "play/hud/FindItLevelOpener.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelFindIt.h"
#include "screens/home/BackgroundView.h"
#include "screens/home/PopupTexts.h"
#include "screens/levels/NewMapPopupTables.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

namespace {

std::shared_ptr<MainMapPopupWindowsData> Record() {
    return NativeDataManager::GetNativeData<MainMapPopupWindowsData>();
}

// Looks up without adding an empty entry, as operator[] would. The pointer leads into the table
// itself and holds only while that entry stays there. Inside this template, Map is the table's
// type and hides the namespace of that name.
template <typename Map>
const typename Map::mapped_type* Find(const Map& table, int key) {
    const auto it = table.find(key);
    return it != table.end() ? &it->second : nullptr;
}

}  // namespace

ViewAttribute NewMapPopupWindows::GetViewAttribute() { return ViewAttributeOf("NewMapPopupWindows"); }

EViewClose NewMapPopupWindows::ViewClose() const {
    // The value comes from template data and may be a number that matches no enumerator; such a
    // value falls out of the switch and gives None. An animation added to EViewClose needs a case
    // here, or it is treated as None too.
    switch (viewCloseFromTemplate) {
        case EViewClose::None:
        case EViewClose::Fade:
        case EViewClose::Scale:
        case EViewClose::MoveFade:
        case EViewClose::DownMove:
            return viewCloseFromTemplate;
    }
    return EViewClose::None;
}

int NewMapPopupWindows::AnnouncedIndex() {
    const int tabLevel = Record()->tabLevel;
    // The record counts from 1 and 0 means no new picture. A tabLevel of 13 gives index 12; with
    // tabLevel 0 and a play level count of 8 the result is 7. IsReady refuses a tabLevel below 1,
    // so the second path serves only a popup shown without that test holding.
    if (tabLevel >= 1) return tabLevel - 1;
    return PlayerDataMgr::Instance().GetFindItPlayLevelCount() - 1;
}

bool NewMapPopupWindows::IsReady() {
    if (!FirebaseUtil::NewMapPopupWindowsIsOpen()) return false;
    auto* home = dynamic_cast<BackgroundView*>(ViewMgr::GetTopView());
    if (home == nullptr) return false;
    if (home->Page() == BackgroundView::kStoreTab) {
        GameLog::LogError("主页商店界面，不显示弹窗");
        return false;
    }
    const std::shared_ptr<MainMapPopupWindowsData> record = Record();
    if (record->tabLevel < 1) return false;
    const int k = record->tabLevel - 1;
    PlayerThisTypeLevelData& progress = PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It);
    // Tested before the entry is fetched: with tabLevel 13 and 12 levels in the progress list, k
    // is 12 and lies just past the end.
    if (!progress.PlayerLevelDataList || k >= progress.LevelCount()) return false;
    PlayerLevelData* entry = progress.GetPlayerLevelData(k);
    // An index at or below scheduleIndex counts as announced. For k 12, a stored 12 refuses and a
    // stored 11 lets the popup through.
    if (entry == nullptr || entry->IsOpened() || record->scheduleIndex >= k) return false;
    const std::shared_ptr<MapAsset>* files = Find(NewMapPopupTables::allMapAsset, k);
    // While files are still missing the answer is simply no; NewMapPopupTables::TryShowView leads
    // to a new request once they are stored.
    return files != nullptr && *files != nullptr && (*files)->IsAllAssetSave2Local();
}

void NewMapPopupWindows::OnInitView() {
    engine::Ref<NewMapPopupWindows> self(this);
    if (paleyButton)
        paleyButton->onClick.AddListener([self] {
            if (self) self->PaleyFunction();
        });
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->CloseFunction();
        });
}

void NewMapPopupWindows::OnShow(const ViewArgs& datas) {
    PopupWindowsBaseView::OnShow(datas);
    const int k = AnnouncedIndex();
    // Saved at once: a run that ends now does not announce the picture again.
    const std::shared_ptr<MainMapPopupWindowsData> record = Record();
    // From here on IsReady refuses this index, even if the player closes the popup without opening
    // the picture.
    record->scheduleIndex = k;
    record->Save(true);

    if (const std::shared_ptr<MapAsset>* files = Find(NewMapPopupTables::allMapAsset, k); files && *files) {
        // Set before the request, so that an answer given within the call itself would already
        // match in OnThumbnail.
        thumbnailMapId_ = (*files)->levelID();
        engine::Ref<NewMapPopupWindows> self(this);
        (*files)->TryGetThumbnailAsset([self](std::shared_ptr<engine::Texture> texture, const std::string& mapId) {
            if (self) self->OnThumbnail(texture, mapId);
        });
    }
    // Both texts depend on the name: without an entry for this index the description is not set
    // either.
    if (const std::string* name = Find(NewMapPopupTables::allTitle, k)) {
        SetPopupText(titleText.get(), "<b>" + *name + "</b>");
        SetPopupText(descriptionText.get(),
                   WrapBraces(ILUtil::TranslateLogical(kDescriptionKey), color_string_1, color_string_2));
    }
}

void NewMapPopupWindows::OnThumbnail(const std::shared_ptr<engine::Texture>& texture, const std::string& mapId) {
    // A late answer for a picture announced before is dropped.
    if (!texture || mapId != thumbnailMapId_ || !RawImage_) return;
    RawImage_->texture = texture;
}

// Takes the index from the record again, not from a copy kept by OnShow. Without a level object
// nothing is reported or opened and the popup just closes.
void NewMapPopupWindows::PaleyFunction() {
    const int k = AnnouncedIndex();
    if (const std::shared_ptr<Map::MapLevelBase>* level = Find(NewMapPopupTables::allMapLevelBase, k); level && *level) {
        const std::string* mapId = Find(NewMapPopupTables::allMapID, k);
        // The table's map id is preferred; the level's own id stands in when the table has none.
        Analytics::NewMapPopupClk(mapId != nullptr ? *mapId : (*level)->MapID());
        OpenLevel(*level);
    }
    // The load started above can outlast the popup: its callback uses nothing of this object. The
    // queue is not asked, since a level is about to cover the shell.
    CloseSelf();
}

void NewMapPopupWindows::OpenLevel(const std::shared_ptr<Map::MapLevelBase>& level) {
    auto findIt = std::dynamic_pointer_cast<Map::MapLevelFindIt>(level);
    if (!findIt) {
        GameLog::LogError("NewMapPopupWindows: the announced level is not a find-it level");
        return;
    }
    // Tested before the overlay goes up, since without a manager no load would follow to take it
    // down again.
    if (Map::LevelManager::Instance() == nullptr) return;  // a missing manager is reported
    FindItLevelOpener::ShowLoading();
    // The shell closes only in this callback, after the load, so it stays in place behind the
    // overlay until then. The view manager is looked up at that moment and may be gone.
    FindItLevelOpener::Load(std::move(findIt), [] {
        if (ViewMgr* views = ViewMgr::Instance()) views->TryCloseView<BackgroundView>();
    });
}

void NewMapPopupWindows::CloseFunction() {
    Analytics::NewMapPopupClose();
    // The popup closes before the queue is asked, because IsReady accepts only the home shell as
    // the top view.
    CloseSelf();
    ShowNextView();
}

void NewMapPopupWindows::BindFields(NewMapPopupWindows& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    // Bound under the name "ViewClose", which differs from the member's; the raw value is stored
    // here and ViewClose() filters it on each read.
    fields.Field("ViewClose", view.viewCloseFromTemplate);
    fields.Ref("paleyButton", view.paleyButton);
    fields.Ref("closeButton", view.closeButton);
    fields.Ref("RawImage_", view.RawImage_);
    fields.Ref("titleText", view.titleText);
    fields.Ref("descriptionText", view.descriptionText);
}

void NewMapPopupWindows::Register() {
    // This name, the one in GetViewAttribute and the key in the popup table of RegisterHomePopups
    // have to stay the same.
    engine::ComponentRegistry::Instance().Register<NewMapPopupWindows>("NewMapPopupWindows",
                                                                       &NewMapPopupWindows::BindFields);
    ViewMgr::RegisterViewClass<NewMapPopupWindows>();
}

}  // namespace ph
