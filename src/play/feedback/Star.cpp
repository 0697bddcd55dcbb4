/*
 * Switches one life star's gold picture on or off and records the state even when no picture is
 * set.
 */
#include "play/feedback/Star.h"

#include "engine/data/FieldVisitor.h"

namespace ph {

void Star::Show() {
    isShow = true;
    if (starImage) starImage->SetEnabled(true);
}

void Star::Close() {
    isShow = false;
    if (starImage) starImage->SetEnabled(false);
}

void Star::BindFields(Star& star, engine::FieldVisitor& fields) {
    fields.Ref("starImage", star.starImage);
}

}  // namespace ph
