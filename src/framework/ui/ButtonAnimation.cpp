/*
 * Drives one transform's scale with a single tween, replaced on each press or release. Awake fixes
 * the target and its resting scale, and both handlers compute from that recorded scale rather than
 * the current one, so quick repeated presses do not shrink the button further and further.
 */
#include "framework/ui/ButtonAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"

namespace ph {

void ButtonAnimation::Awake() {
    _transform = animationTransform ? animationTransform.get() : transform();
    _scaleOriginal = _transform->localScale();
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    if (!MyButton) MyButton = GetComponent<engine::Button>();
    if (MyButton) MyButton->SetDisabledColor({1, 1, 1, 1});
}

void ButtonAnimation::ScaleTo(engine::Vector3 scale, float duration, bool press) {
    if (!_transform) return;
    // Ends the running tween first, so a press and a release never pull the scale two ways.
    _tween.Kill(false);
    _tween = engine::tween::Scale(_transform.get(), scale, duration);
    if (press) _tween.SetEase(engine::Ease::InOutCubic);
}

void ButtonAnimation::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!ifPlayAnimation || !MyButton || !MyButton->IsInteractable()) return;
    // A resting scale of 2 goes to 1.7, however often it is pressed.
    ScaleTo(_scaleOriginal * PressToScale, ScaleDurationPress, true);
}

void ButtonAnimation::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // Interactability is not checked, so a button disabled in mid-press still grows back.
    if (!ifPlayAnimation || !MyButton) return;
    ScaleTo(_scaleOriginal, ScaleDurationUnPress, false);
}

void ButtonAnimation::OnPointerClick(engine::PointerEventData& /*eventData*/) {}

void ButtonAnimation::BindFields(ButtonAnimation& animation, engine::FieldVisitor& fields) {
    fields.Ref("MyButton", animation.MyButton);
    fields.Ref("animationTransform", animation.animationTransform);
    fields.Field("ifPlayAnimation", animation.ifPlayAnimation);
}

}  // namespace ph
