/*
 * Plays a scale pulse on a marker and parks it afterwards, with `_sequence` as the only record of
 * whether a pulse is running.
 */
#include "play/feedback/ClickedMiss.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/tween/Tweens.h"

namespace ph {

void ClickedMiss::ShowMiss(engine::Vector2 pos) {
    if (engine::RectTransform* rect = Rect.get()) rect->SetAnchoredPosition(pos);
    ShowMiss();
}

void ClickedMiss::ShowMiss() {
    engine::RectTransform* rect = Rect.get();
    if (rect == nullptr) return;
    // The old pulse must end first, or two sequences would drive the same scale and the older one
    // could park the marker during the new pulse.
    if (_sequence.IsActive()) _sequence.Kill();
    engine::Ref<ClickedMiss> self(this);
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::tween::Scale(rect, engine::Vector3{1, 1, 1}, 0.3f))
        .Append(engine::tween::Scale(rect, engine::Vector3{0.8f, 0.8f, 0.8f}, 0.15f))
        .Append(engine::tween::Scale(rect, engine::Vector3{1, 1, 1}, 0.15f))
        .Append(engine::tween::Scale(rect, engine::Vector3{0, 0, 0}, 0.3f))
        .SetTarget(this)
        .OnComplete([self] {
            // The handle is tested because the component may be gone by the time the pulse
            // completes.
            if (self) self->ResetMiss();
        });
}

// Serves both as the normal end of a pulse and as an early stop; the scale is left as it is.
void ClickedMiss::ResetMiss() {
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = {};
    if (engine::RectTransform* rect = Rect.get()) rect->SetAnchoredPosition(kParked);
}

void ClickedMiss::BindFields(ClickedMiss& miss, engine::FieldVisitor& fields) { fields.Ref("Rect", miss.Rect); }

void ClickedMiss::Register() {
    engine::ComponentRegistry::Instance().Register<ClickedMiss>("ClickedMiss", &ClickedMiss::BindFields);
}

}  // namespace ph
