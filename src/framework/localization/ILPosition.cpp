/*
 * Places an element at the position stored for the current language, once on waking and again at
 * each language event until it is destroyed.
 */
#include "framework/localization/ILPosition.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventMgr.h"
#include "framework/localization/ILUtil.h"

namespace ph {

engine::Vector2& ILPosition::PositionOf(ILLanguage language) {
    const int i = static_cast<int>(language);
    return positions[static_cast<std::size_t>(i >= 0 && i < 27 ? i : 0)];
}

// Applies at once because the event reports only later changes.
void ILPosition::Awake() {
    Apply();
    EventMgr::Instance().AddListener<EventChangeLanguage>({this, &ILPosition::OnLanguageChanged});
}

// Names the same object and method as Awake, so the event manager holds no pointer to a destroyed
// component.
void ILPosition::OnDestroy() {
    EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &ILPosition::OnLanguageChanged});
}

void ILPosition::Apply() {
    // An element without a rectangle is left alone.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->SetAnchoredPosition(PositionOf(ILUtil::CurrentLanguage()));
    }
}

void ILPosition::BindFields(ILPosition& p, engine::FieldVisitor& f) {
    for (std::size_t i = 0; i < 27; ++i) f.Field(kILLanguageNames[i], p.positions[i]);
}

}  // namespace ph
