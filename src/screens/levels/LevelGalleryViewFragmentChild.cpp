/*
 * Feeds a scroller with the levels of one type, two to a row, and keeps it in step with the
 * catalogue and the player's progress. InitView wires the scroller and the events, while ShowView
 * and RefreshView read the catalogue again before they touch the rows. The scroller then pulls its
 * data through GetNumberOfCells, GetCellViewSize and GetCellView, which work from
 * thisTypeLevelConfig. A missing catalogue leaves that pointer null, which gives an empty list and
 * no downloads.
 */
#include "screens/levels/LevelGalleryViewFragmentChild.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/EventConfigUpdate.h"
#include "framework/core/events/EventRestoreProgress.h"
#include "game/content/MapAssetMgr.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/PlayerLevelData.h"
#include "screens/levels/LevelItem.h"
#include "screens/levels/LevelRowView.h"
#include "screens/levels/PairsViewFragmentChild.h"

namespace ph {

PlayerThisTypeLevelData& LevelGalleryViewFragmentChild::thisTypeLevelData() const {
    return PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(_levelType);
}

// Fixed to the find-it type, whatever type this gallery shows.
PlayerThisTypeLevelData& LevelGalleryViewFragmentChild::mainTypeLevelData() const {
    return PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It);
}

void LevelGalleryViewFragmentChild::ReadCatalogue() {
    thisTypeLevelConfig = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(_levelType);
    // The player's data for this type is initialised from the catalogue on each read, so levels
    // and progress are brought up to date together.
    if (thisTypeLevelConfig) PlayerDataMgr::Instance().InitThisType(*thisTypeLevelConfig, true);
}

void LevelGalleryViewFragmentChild::InitView(ELevelType type, engine::Vector2 sizeDelta) {
    ViewFragmentChild::InitView(type, sizeDelta);
    // A gallery set up later for the same type replaces this entry.
    GameGlobalData::Instance().AllTypeViewDict()[type] = engine::Ref<ViewFragmentChild>(this);
    if (levelsScroller) levelsScroller->SetDataSource(this);
    // The catalogue has to be read before ReloadData, because the row count comes from it; with no
    // catalogue yet the count is 0.
    ReadCatalogue();
    if (levelsScroller) levelsScroller->ReloadData();
    // Drops an earlier registration first, so a second InitView does not make each event arrive
    // twice.
    StopListening();
    EventMgr::Instance().AddListener<EventRestoreProgress>({this, &LevelGalleryViewFragmentChild::OnProgressRestore});
    EventMgr::Instance().AddListener<EventConfigUpdate>({this, &LevelGalleryViewFragmentChild::OnEventConfigUpdate});
    listening_ = true;
}

void LevelGalleryViewFragmentChild::ShowView() {
    ReadCatalogue();
    ViewFragmentChild::ShowView();
    if (levelsScroller) levelsScroller->RefreshActiveCellViews();
    TryDownLoadThumbnailAsset();
}

void LevelGalleryViewFragmentChild::RefreshView() {
    engine::ui::RecyclingScroller* scroller = levelsScroller.get();
    // Taken before the reload and put back after it, so that an update arriving while the player
    // browses does not move the list.
    const float position = scroller ? scroller->ScrollPosition() : 0;
    ReadCatalogue();
    if (scroller != nullptr) {
        scroller->RefreshActiveCellViews();
        scroller->ReloadData();
        scroller->SetScrollPosition(position);
    }
    TryDownLoadThumbnailAsset();
}

void LevelGalleryViewFragmentChild::TryDownLoadThumbnailAsset() {
    if (!thisTypeLevelConfig) return;
    MapAssetMgr* files = MapAssetMgr::Instance();
    // Goes through the whole catalogue, not just the visible rows, so thumbnails further down are
    // requested before the player scrolls to them. Levels without a MapAsset are skipped.
    for (int i = 0; i < thisTypeLevelConfig->LevelCount(); ++i) {
        const std::shared_ptr<MapAsset> picture = files->GetOrCreateMapAsset(thisTypeLevelConfig,
                                                                             thisTypeLevelConfig->GetLevelData(i));
        if (picture) picture->currentThumbnailAsset()->DownLoad(false);
    }
}

void LevelGalleryViewFragmentChild::OnEventConfigUpdate(const EventConfigUpdate& e) {
    // Updates of other level types are ignored; restored progress has no such filter and always
    // refreshes.
    if (e.levelType == _levelType) RefreshView();
}

void LevelGalleryViewFragmentChild::OnProgressRestore(const EventRestoreProgress& /*e*/) {
    RefreshView();
}

int LevelGalleryViewFragmentChild::GetNumberOfCells(engine::ui::RecyclingScroller& /*scroller*/) {
    if (!thisTypeLevelConfig) return 0;
    // Rows of two, with room for the "coming soon" card after the last level.
    return static_cast<int>(std::ceil((thisTypeLevelConfig->LevelCount() + 1) * 0.5));
}

float LevelGalleryViewFragmentChild::GetCellViewSize(engine::ui::RecyclingScroller& /*scroller*/, int /*dataIndex*/) {
    return kRowHeight;
}

engine::ui::RecyclingCellView* LevelGalleryViewFragmentChild::GetCellView(engine::ui::RecyclingScroller& scroller,
                                                                          int dataIndex, int /*cellIndex*/) {
    LevelRowView* prefab = levelCellViewPrb.get();
    if (prefab == nullptr) return nullptr;
    // The scroller supplies the row from the prefab, and the cast turns a row of another type into
    // null, which is passed on as no cell.
    auto* row = dynamic_cast<LevelRowView*>(scroller.GetCellView(*prefab));
    if (row == nullptr) return nullptr;
    // dataIndex counts rows, not levels. The row is set up on each request, because one handed out
    // again may still show another index.
    row->InitLevelRowView(this, dataIndex);
    return row;
}

void LevelGalleryViewFragmentChild::StopListening() {
    // The flag makes this harmless to call at any time, which InitView and OnDestroy both rely on.
    if (!listening_) return;
    EventMgr::Instance().RemoveListener<EventRestoreProgress>({this, &LevelGalleryViewFragmentChild::OnProgressRestore});
    EventMgr::Instance().RemoveListener<EventConfigUpdate>({this, &LevelGalleryViewFragmentChild::OnEventConfigUpdate});
    listening_ = false;
}

void LevelGalleryViewFragmentChild::OnDestroy() {
    StopListening();
}

void LevelGalleryViewFragmentChild::BindFields(LevelGalleryViewFragmentChild& gallery, engine::FieldVisitor& fields) {
    fields.Ref("levelsScroller", gallery.levelsScroller);
    fields.Ref("levelCellViewPrb", gallery.levelCellViewPrb);
}

void LevelGalleryViewFragmentChild::Register() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Instance();
    r.Register<LevelGalleryViewFragmentChild>("LevelGalleryViewFragmentChild",
                                             &LevelGalleryViewFragmentChild::BindFields);
    // The row and item types are registered along with the gallery, so one call covers the
    // components its list is built from.
    r.Register<LevelRowView>("LevelRowView", &LevelRowView::BindFields);
    r.Register<LevelItem>("LevelItem", &LevelItem::BindFields);
    r.Register<PairsViewFragmentChild>("PairsViewFragmentChild");
    r.Register<TimesViewFragmentChild>("TimesViewFragmentChild");
}

}  // namespace ph
