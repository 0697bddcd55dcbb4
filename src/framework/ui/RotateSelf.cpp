/*
 * Adds speed times the frame's delta time to the local z angle on each Update while the switch is
 * on.
 */
#include "framework/ui/RotateSelf.h"

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace ph {

void RotateSelf::SetIsRotate(bool value) {
    _isRotate = value;
    gameObject()->SetActive(value);
}

void RotateSelf::Update() {
    if (!_isRotate) return;
    engine::Transform* t = transform();
    t->SetLocalEulerZ(t->localEulerZ() + speed * engine::Time::deltaTime());
}

void RotateSelf::BindFields(RotateSelf& rotate, engine::FieldVisitor& fields) {
    fields.Field("speed", rotate.speed);
    // Binds the flag itself, not SetIsRotate, so this does not show or hide the object.
    fields.Field("isRotate", rotate._isRotate);
}

}  // namespace ph
