#pragma once
// A gallery of the home tab: the pictures of one level type (find-it or match) as rows of two
// cards in a recycling list, with room for a "coming soon" card after the last level. It reads
// its level type's catalogue and the player's progress (one entry per level made on every read),
// queues every level's thumbnail at the back of the download queue whenever it is shown or
// refreshed, and refreshes in place, keeping the scroll position, when the progress is restored
// from the cloud or the type's catalogue changes.
//
// A component of the home screen's template; the template owns the list and the row template.
// The gallery is its list's data source and registers itself by level type in
// GameGlobalData::AllTypeViewDict.

#include <memory>

#include "engine/ui/RecyclingScroller.h"
#include "framework/views/ViewFragment.h"
#include "game/content/OneTypesLevelConfig.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EventConfigUpdate;
class EventRestoreProgress;
class LevelRowView;
class PlayerThisTypeLevelData;

class LevelGalleryViewFragmentChild : public ViewFragmentChild, public engine::ui::IRecyclingScrollerDataSource {
public:
    // Height of a row in canvas units.
    static constexpr float kRowHeight = 633;

    // Set in the template.
    engine::Ref<engine::ui::RecyclingScroller> levelsScroller;
    engine::Ref<LevelRowView> levelCellViewPrb;
    // The catalogue of the gallery's type, read again on every show and refresh (null when none).
    std::shared_ptr<OneTypesLevelConfig> thisTypeLevelConfig;

    ELevelType levelType() const { return _levelType; }
    // The player's progress of the gallery's type and of find-it (the unlock rules count played
    // find-it levels); read from the record each time, which may be replaced by a restore.
    PlayerThisTypeLevelData& thisTypeLevelData() const;
    PlayerThisTypeLevelData& mainTypeLevelData() const;

    void InitView(ELevelType levelType, engine::Vector2 sizeDelta) override;
    void ShowView() override;
    void RefreshView() override;
    void TryDownLoadThumbnailAsset();
    void OnEventConfigUpdate(const EventConfigUpdate& e);
    void OnProgressRestore(const EventRestoreProgress& e);

    int GetNumberOfCells(engine::ui::RecyclingScroller& scroller) override;
    float GetCellViewSize(engine::ui::RecyclingScroller& scroller, int dataIndex) override;
    engine::ui::RecyclingCellView* GetCellView(engine::ui::RecyclingScroller& scroller, int dataIndex,
                                               int cellIndex) override;

    // The field list of object trees: levelsScroller, levelCellViewPrb.
    static void BindFields(LevelGalleryViewFragmentChild& gallery, engine::FieldVisitor& fields);
    // Registers the gallery, row, card and the two plain sub-page types; safe to call again.
    static void Register();

protected:
    void OnDestroy() override;

private:
    // Reads the catalogue and brings the progress record in line with it (saved).
    void ReadCatalogue();
    void StopListening();

    // The event listeners are registered.
    bool listening_ = false;
};

}  // namespace ph
