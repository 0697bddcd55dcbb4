/*
 * Turns a row number into level indexes and puts each card of the row into one of three states.
 * Init and refresh both go through InitGalleryLevelItem, which reads the gallery's current
 * catalogue each time.
 */
#include "screens/levels/LevelRowView.h"

#include "engine/data/FieldVisitor.h"
#include "screens/levels/LevelGalleryViewFragmentChild.h"

namespace ph {

void LevelRowView::InitLevelRowView(LevelGalleryViewFragmentChild* gallery, int row) {
    levelGalleryView = gallery;
    rowIndex = row;
    InitGalleryLevelItem(row * 2);
}

void LevelRowView::InitGalleryLevelItem(int rowStartIndex) {
    LevelGalleryViewFragmentChild* gallery = levelGalleryView.get();
    const std::shared_ptr<OneTypesLevelConfig> config = gallery ? gallery->thisTypeLevelConfig : nullptr;
    const int count = config ? config->LevelCount() : 0;
    for (std::size_t slot = 0; slot < levelItems.size(); ++slot) {
        LevelItem* item = levelItems[slot].get();
        if (item == nullptr) continue;
        const int index = rowStartIndex + static_cast<int>(slot);
        // With 5 levels, row 2 starts at index 4: its first card shows level 4, its second "coming
        // soon". With no catalogue the count is 0 and every card is hidden.
        if (index < count) {
            item->SetItemData(index, config, config->level_datas[static_cast<std::size_t>(index)], gallery);
        } else if (index == count && config) {
            item->SetComingSoon();
        } else {
            item->Hide();
        }
    }
}

void LevelRowView::RefreshCellView() {
    InitGalleryLevelItem(rowIndex * 2);
}

void LevelRowView::BindFields(LevelRowView& row, engine::FieldVisitor& fields) {
    fields.RefList("levelItems", row.levelItems);
}

}  // namespace ph
