#pragma once
// A row of a level gallery: two cards, bound from level index rowIndex x 2. A cell view of the
// gallery's recycling list, so rows are reused while the list scrolls; the row template owns the
// cards.

#include <vector>

#include "engine/ui/RecyclingScroller.h"
#include "screens/levels/LevelItem.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class LevelGalleryViewFragmentChild;

class LevelRowView : public engine::ui::RecyclingCellView {
public:
    // Set in the template: the row's cards, left to right.
    std::vector<engine::Ref<LevelItem>> levelItems;
    int rowIndex = 0;
    engine::Ref<LevelGalleryViewFragmentChild> levelGalleryView;

    void InitLevelRowView(LevelGalleryViewFragmentChild* gallery, int rowIndex);
    // Card slot i shows level rowStartIndex + i, "coming soon" right after the last level, or nothing.
    void InitGalleryLevelItem(int rowStartIndex);
    // Binds again from rowIndex x 2.
    void RefreshCellView() override;

    // The field list of object trees: levelItems (references).
    static void BindFields(LevelRowView& row, engine::FieldVisitor& fields);
};

}  // namespace ph
