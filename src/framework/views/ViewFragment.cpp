/*
 * Sizes tab pages and sub-pages when they are initialised, and leaves the size alone on objects
 * whose transform is not a RectTransform.
 */
#include "framework/views/ViewFragment.h"

namespace ph {

void ViewFragment::OnInitView(ViewBase* viewBase) {
    _parentView = viewBase;
    if (!_rectFragment) _rectFragment = dynamic_cast<engine::RectTransform*>(transform());
    if (viewBase == nullptr || !_rectFragment) return;
    // An empty optional leaves the rectangle at the size it had.
    if (std::optional<float> width = viewBase->ScreenViewWidth()) {
        _rectFragment->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, *width);
    }
}

void ViewFragmentChild::InitView(ELevelType levelType, engine::Vector2 sizeDelta) {
    _levelType = levelType;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetSizeDelta(sizeDelta);
}

}  // namespace ph
