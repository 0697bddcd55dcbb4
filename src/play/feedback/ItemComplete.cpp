/*
 * Moves one reusable icon to a target by tween and hands control back through a stored action.
 * ShowCompleteAnmi starts the flight, and the tween's end calls ResetTransform, which parks the
 * icon before running the action.
 */
#include "play/feedback/ItemComplete.h"

#include <utility>

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "play/feedback/FeedbackParts.h"

namespace ph {

void ItemComplete::ShowCompleteAnmi(const engine::SpritePtr& image, engine::Vector3 startPos, engine::Vector3 endPos,
                                    std::function<void()> completeAction) {
    if (engine::GameObject* circle = _circle.get()) circle->SetActive(true);
    feedback::SetIcon(_itemImage.get(), _fitter.get(), image, true);
    transform()->SetPosition(startPos);
    // Must precede the assignment below, which would overwrite the earlier flight's action.
    feedback::RunOnce(_completeAction);
    _completeAction = std::move(completeAction);
    // Stops an earlier tween on this object, so that two flights do not move it at once.
    engine::TweenManager::Kill(gameObject());
    // The tween may outlast this component, so the callback checks the reference first.
    engine::Ref<ItemComplete> self(this);
    engine::tween::Move(transform(), endPos, kFlySeconds).OnComplete([self] {
        if (self) self->ResetTransform();
    });
}

void ItemComplete::ResetTransform() {
    if (engine::GameObject* circle = _circle.get()) circle->SetActive(false);
    transform()->SetPosition({_resetPos.x, _resetPos.y, 0});
    feedback::RunOnce(_completeAction);
}

void ItemComplete::BindFields(ItemComplete& fly, engine::FieldVisitor& fields) {
    fields.Ref("_fitter", fly._fitter);
    fields.Ref("_itemImage", fly._itemImage);
    fields.Ref("_circle", fly._circle);
    fields.Field("_resetPos", fly._resetPos);
}

}  // namespace ph
