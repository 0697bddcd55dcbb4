/*
 * Returns the RectTransform's world box, or a default Rect when the object has none.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask2D::clipRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    return rt != nullptr ? rt->worldRect() : Rect{};
}

}  // namespace engine
