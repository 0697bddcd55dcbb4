#pragma once
// The reward multiplier slider: a pointer sweeps back and forth across a bar without end, and the
// multiplier is read from the band of the bar under the pointer. Bands are tested in their listed
// order and the first whose offset (largest distance from the bar's centre it covers) reaches the
// pointer's distance wins, so they are listed from the centre outward. The owner stops the pointer
// (StopPoint) when the player claims, and multiplies the reward by the multiplier shown then.
//
// The bands, the easing curve and the sweep's duration are values of the template; the widget
// reads and never sets them. A component of a view template; the template owns the bar and the
// pointer. Main thread only.

#include <functional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

// One band of the bar.
struct MulSliderData {
    float offset = 0;  // the largest distance from the bar's centre the band covers
    int mul = 1;       // the band's multiplier
};

class MulSliderWidget : public engine::Component {
public:
    // Set in the template.
    // The bands, in the order they are tested.
    std::vector<MulSliderData> mulSliderDatas;
    // The pointer.
    engine::Ref<engine::RectTransform> rectPoint;
    // The easing of one sweep.
    engine::AnimationCurve curve;
    // Seconds of one sweep from one end to the other.
    float duration = 1;
    // The bar; the widget's own rectangle when not set.
    engine::Ref<engine::RectTransform> rect;

    // How far inside each end of the bar the pointer turns.
    static constexpr float kEndInset = 30;

    // Starts the sweep from the left end; `onUpdateAction` hears every multiplier found.
    void InitWidget(std::function<void(int)> onUpdateAction);
    // Reads the band under the pointer: the first band whose offset is at least the pointer's
    // distance from the centre; nothing changes when none is.
    void UpdateSliderMul();
    // Stops the pointer where it is; the multiplier keeps its value.
    void StopPoint();

    // The multiplier last found; 1 until a band is found, so a stop before the first step never
    // multiplies a reward by 0.
    int Mul() const { return _mul; }
    float PointStartX() const { return _pointStartX; }
    float PointEndX() const { return _pointEndX; }
    bool IsSweeping() const { return _sweep.IsActive(); }

    // The field list of object trees: mulSliderDatas ([{"offset", "mul"}, ...]), rectPoint, curve
    // (a list of keyframes), duration, rect.
    static void BindFields(MulSliderWidget& widget, engine::FieldVisitor& fields);
    // Registers "MulSliderWidget" for object trees; safe to call again.
    static void Register();

protected:
    void OnDestroy() override;

private:
    // The sweep's left end, in the bar's anchored coordinates.
    float _pointStartX = 0;
    // The sweep's right end.
    float _pointEndX = 0;
    // The owner's report.
    std::function<void(int)> _onUpdateAction;
    // The multiplier last found.
    int _mul = 1;
    // The running sweep.
    engine::Tween _sweep;
};

}  // namespace ph
