#pragma once
// A spinner: turns its object about its own z axis at `speed` degrees a second while rotating.
// Switching the rotation shows or hides the object with it.

#include "engine/objects/Component.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class RotateSelf : public engine::Component {
public:
    float speed = 120;

    bool isRotate() const { return _isRotate; }
    // Stores the switch and shows (true) or hides (false) the object.
    void SetIsRotate(bool value);

    // The field list of object trees: speed, isRotate.
    static void BindFields(RotateSelf& rotate, engine::FieldVisitor& fields);

protected:
    void Update() override;

private:
    bool _isRotate = true;
};

}  // namespace ph
