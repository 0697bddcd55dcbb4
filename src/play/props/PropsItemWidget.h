#pragma once
// A reward shown as the prop's icon with "x{0}" in result and chest views. InitPropsItem(type, num)
// writes the count and loads the prop's icon; NumChange rolls the shown count to a new value and
// then calls back (also when the value does not change, after the duration).
//
// A component of the "PropsItemWidget" template; the template owns the referenced parts. Main
// thread only.

#include <functional>

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class PropsItemWidget : public engine::Component {
public:
    // Set in the template.
    // The prop's icon.
    engine::Ref<engine::ui::Image> _icon;
    // The count, "x{0}".
    engine::Ref<engine::Text> _num;

    // Stores the type and number, writes "x{num}" and loads the icon, showing both when it arrives.
    void InitPropsItem(int propsType, int num);
    // Counts the shown number to `targetValue` in `duration` seconds, writing "x{0}" on every
    // step, then runs `callback` (when given).
    void NumChange(int targetValue, float duration, std::function<void()> callback);

    // The shown count.
    int Num() const { return _number; }
    int propsType() const { return _propsType; }

    // The field list of object trees: _icon, _num.
    static void BindFields(PropsItemWidget& widget, engine::FieldVisitor& fields);
    // Registers "PropsItemWidget" for object trees.
    static void Register();

private:
    // Writes "x{_number}" into _num.
    void ShowNumber();

    // The prop shown (a PropsType number).
    int _propsType = 0;
    // The shown count.
    int _number = 0;
};

}  // namespace ph
