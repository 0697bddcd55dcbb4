#include "play/feedback/ClickedMiss.h"

#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"

namespace ph {

void ClickedMiss::ShowMiss(engine::Vector2 pos) {
    if (engine::RectTransform* rect = Rect.get()) rect->SetAnchoredPosition(pos);
    ShowMiss();
}

void ClickedMiss::ShowMiss() { remaining_ = kShowSeconds; }

void ClickedMiss::ResetMiss() {
    remaining_ = 0;
    if (engine::RectTransform* rect = Rect.get()) rect->SetAnchoredPosition(kParked);
}

void ClickedMiss::Update() {
    if (remaining_ <= 0) return;
    remaining_ -= engine::Time::deltaTime();
    if (remaining_ <= 0) ResetMiss();
}

void ClickedMiss::BindFields(ClickedMiss& miss, engine::FieldVisitor& fields) { fields.Ref("Rect", miss.Rect); }

void ClickedMiss::Register() {
    engine::ComponentRegistry::Instance().Register<ClickedMiss>("ClickedMiss", &ClickedMiss::BindFields);
}

}  // namespace ph
