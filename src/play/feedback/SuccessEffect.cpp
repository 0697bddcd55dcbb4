/*
 * Joins the pop and the flight of a found item into one run and destroys the object when the base
 * class resets it.
 */
#include "play/feedback/SuccessEffect.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"

namespace ph {

void SuccessEffect::ShowEffect(const engine::SpritePtr& sprite, engine::Vector2 startPos, engine::Vector2 endPos,
                               std::function<void()> completeAction) {
    engine::Ref<SuccessEffect> self(this);
    ShowSuccessScale(sprite, startPos, std::move(completeAction)).OnComplete([self, endPos] {
        if (self) self->ShowSuccessBezier(endPos);
    });
}

void SuccessEffect::ResetTransform() {
    ClickedSuccess::ResetTransform();
    // Comes last, because the base reset still runs the action on this object.
    engine::Destroy(gameObject());
}

}  // namespace ph
