/*
 * Names each size override and the ignore flag for a FieldVisitor, in one function that works on
 * the element's own members directly.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/data/FieldVisitor.h"

namespace engine {

void LayoutElement::BindFields(LayoutElement& e, FieldVisitor& f) {
    f.Field("ignoreLayout", e.ignoreLayout);
    f.Field("minWidth", e.minWidth);
    f.Field("minHeight", e.minHeight);
    f.Field("preferredWidth", e.preferredWidth);
    f.Field("preferredHeight", e.preferredHeight);
    f.Field("flexibleWidth", e.flexibleWidth);
    f.Field("flexibleHeight", e.flexibleHeight);
}

}  // namespace engine
