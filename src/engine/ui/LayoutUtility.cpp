/*
 * Answers size queries for layout code by reading the object's LayoutElement first and, for
 * preferred sizes only, falling back to its graphics and groups. Each query reads the components
 * afresh, so nothing is cached between calls.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A disabled LayoutElement counts as none, so its sizes and its ignoreLayout both stop applying.
const LayoutElement* ElementOf(const RectTransform& rect) {
    const auto* e = rect.gameObject()->GetComponent<LayoutElement>();
    return e != nullptr && e->enabled() ? e : nullptr;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    const LayoutElement* e = ElementOf(rect);
    const float v = e == nullptr ? -1 : (axis == 0 ? e->minWidth : e->minHeight);
    return v >= 0 ? v : 0;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // The minimum is a floor on both paths: minWidth 50 with preferredWidth 30 gives 50.
    const float min = GetMinSize(rect, axis);
    if (const LayoutElement* e = ElementOf(rect)) {
        const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        // Zero counts as set and ends the search here; a negative value falls through to the
        // components.
        if (v >= 0) return std::max(v, min);
    }
    float preferred = 0;
    // The largest wish wins rather than the sum: a graphic wanting 80 beside a group wanting 120
    // gives 120.
    for (const auto& c : rect.gameObject()->components()) {
        if (!c->enabled()) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get())) {
            preferred = std::max(preferred, axis == 0 ? g->preferredWidth() : g->preferredHeight());
        } else if (const auto* group = dynamic_cast<const ILayoutGroupController*>(c.get())) {
            preferred = std::max(preferred, axis == 0 ? group->preferredWidth() : group->preferredHeight());
        }
    }
    return std::max(preferred, min);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    const LayoutElement* e = ElementOf(rect);
    const float v = e == nullptr ? -1 : (axis == 0 ? e->flexibleWidth : e->flexibleHeight);
    return v >= 0 ? v : 0;
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* e = ElementOf(rect);
    return e != nullptr && e->ignoreLayout;
}

}  // namespace engine
