#pragma once
// A reward shown as the prop's icon with "x{0}" in result and chest views. InitPropsItem(type, num)
// writes the count and loads the prop's icon; NumChange rolls the shown count to a new value and
// then calls back (also when the value does not change, after the duration). The flies burst
// the icon into `nums` trail icons (the pooled template "PropsTrailWidget" of the common pool) that leave one after another (every
// duration / nums seconds), each flying `duration` seconds to the target; a trail icon that lands
// hides its image and goes back to the pool (0.3 s later for the curved fly, 1 s for the straight
// one), and the callback runs when the last one lands. With nums 0 or less nothing flies and the
// callback runs at once.
//
// A component of the "PropsItemWidget" template; the template owns the referenced parts. Main
// thread only.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/BonusItem.h"
#include "play/props/PropsTrailWidget.h"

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

    // Seconds a landed trail icon waits before going back to the pool.
    static constexpr float kCurveDespawnSeconds = 0.3f;
    static constexpr float kLineDespawnSeconds = 1.0f;
    // Points sampled on the curved fly's Bézier curve.
    static constexpr int kPathPoints = 10;

    // Stores the type and number, writes "x{num}" and loads the icon, showing both when it arrives.
    void InitPropsItem(int propsType, int num);
    // The same for a grant: its id and number.
    void InitPropsItem(const BonusItem& bonusItem) { InitPropsItem(static_cast<int>(bonusItem.id), bonusItem.num); }
    // Counts the shown number to `targetValue` in `duration` seconds, writing "x{0}" on every
    // step, then runs `callback` (when given).
    void NumChange(int targetValue, float duration, std::function<void()> callback);

    // Trail icons flying straight to `targetPos` (world).
    void LineFlyCollectProps(engine::Vector3 targetPos, int nums, float duration, std::function<void()> callback);
    // Trail icons flying along a Bézier curve through `controlPos` to `targetPos` ("coin_collect").
    void CurveFlyCollectProps(engine::Vector3 targetPos, engine::Vector3 controlPos, int nums, float duration,
                              std::function<void()> callback);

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
    // Both flies: `curve` empty for the straight one.
    void Fly(engine::Vector3 targetPos, const std::vector<engine::Vector3>& curve, int nums, float duration,
             std::function<void()> callback);

    // The prop shown (a PropsType number).
    int _propsType = 0;
    // The shown count.
    int _number = 0;
};

}  // namespace ph
