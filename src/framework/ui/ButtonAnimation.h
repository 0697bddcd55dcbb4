#pragma once
// The press animation of a button: it shrinks to 85 % while pressed and grows back when released.
// A button that is not interactable does not shrink, but a release still brings it back to its
// recorded size. A disabled button keeps its colours (its disabled tint is white).

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace ph {

class ButtonAnimation : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    static constexpr float PressToScale = 0.85f;
    static constexpr float ScaleDurationPress = 0.15f;
    static constexpr float ScaleDurationUnPress = 0.25f;

    // The button; the one on the same object when not set.
    engine::Ref<engine::Button> MyButton;
    // The object that scales; this object when not set.
    engine::Ref<engine::Transform> animationTransform;
    bool ifPlayAnimation = true;

    // The object that scales and its scale when created.
    engine::Transform* ScaledTransform() const { return _transform.get(); }
    engine::Vector3 scaleOriginal() const { return _scaleOriginal; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The field list of object trees: MyButton, animationTransform, ifPlayAnimation.
    static void BindFields(ButtonAnimation& animation, engine::FieldVisitor& fields);

protected:
    void Awake() override;

private:
    void ScaleTo(engine::Vector3 scale, float duration, bool press);

    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _scaleOriginal = engine::Vector3::one();
    engine::Tween _tween;
};

}  // namespace ph
