/*
 * Moves a pointer with an endless yoyo tween and turns its distance from the bar's centre into a
 * multiplier. InitWidget works out the turning points and starts the tween; each tween update
 * calls UpdateSliderMul, which stores the multiplier and hands it to the owner's callback. Killing
 * the tween ends those updates, so Mul() then keeps its last value.
 */
#include "screens/store/MulSliderWidget.h"

#include <cmath>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"

namespace ph {

void to_json(nlohmann::json& j, const MulSliderData& d) { j = {{"offset", d.offset}, {"mul", d.mul}}; }
void from_json(const nlohmann::json& j, MulSliderData& d) {
    // at() throws on a missing key, so a band must carry both values; the struct's defaults do not
    // fill in.
    d.offset = j.at("offset").get<float>();
    d.mul = j.at("mul").get<int>();
}

void MulSliderWidget::InitWidget(std::function<void(int)> onUpdateAction) {
    if (!rect) rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    _onUpdateAction = std::move(onUpdateAction);
    const float half = rect ? rect->size().x * 0.5f : 0;
    // A bar 400 wide has half 200, so the pointer turns at -170 and 170. The bar must be wider
    // than 60 for the start to lie left of the end.
    _pointStartX = kEndInset - half;
    _pointEndX = half - kEndInset;
    // A repeated call must end the earlier sweep, or two tweens would move the same pointer.
    _sweep.Kill();
    engine::RectTransform* point = rectPoint.get();
    if (point == nullptr) return;
    // Placed before the tween exists, because the tween starts from the position its getter reads.
    point->SetAnchoredPosition({_pointStartX, point->anchoredPosition().y});
    engine::Ref<engine::RectTransform> pointRef(point);
    engine::Ref<MulSliderWidget> self(this);
    _sweep = engine::tween::To([pointRef] { return pointRef ? pointRef->anchoredPosition().x : 0.0f; },
                               [pointRef](float x) {
                                   if (pointRef) pointRef->SetAnchoredPosition({x, pointRef->anchoredPosition().y});
                               },
                               _pointEndX, duration)
                 .SetTarget(point)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .OnUpdate([self] {
                     if (self) self->UpdateSliderMul();
                 });
    // Without keyframes the tween keeps its default easing.
    if (!curve.keys().empty()) _sweep.SetEase(curve);
}

void MulSliderWidget::UpdateSliderMul() {
    if (!rectPoint) return;
    // Both halves of the bar share the bands. With offsets 50, 120 and 200, a pointer at -80 fails
    // 50 and takes the band of 120. The callback runs on every step, even when the multiplier is
    // unchanged.
    const float distance = std::fabs(rectPoint->anchoredPosition().x);
    for (const MulSliderData& band : mulSliderDatas) {
        if (band.offset >= distance) {
            _mul = band.mul;
            if (_onUpdateAction) _onUpdateAction(_mul);
            return;
        }
    }
}

void MulSliderWidget::StopPoint() { _sweep.Kill(); }

void MulSliderWidget::OnDestroy() { _sweep.Kill(); }

void MulSliderWidget::BindFields(MulSliderWidget& widget, engine::FieldVisitor& fields) {
    fields.Field("mulSliderDatas", widget.mulSliderDatas);
    fields.Ref("rectPoint", widget.rectPoint);
    fields.Property<std::vector<engine::Keyframe>>(
        "curve",
        [&widget] {
            const auto keys = widget.curve.keys();
            return std::vector<engine::Keyframe>(keys.begin(), keys.end());
        },
        [&widget](std::vector<engine::Keyframe> keys) { widget.curve = engine::AnimationCurve(std::move(keys)); });
    fields.Field("duration", widget.duration);
    fields.Ref("rect", widget.rect);
}

void MulSliderWidget::Register() {
    engine::ComponentRegistry::Instance().Register<MulSliderWidget>("MulSliderWidget", &MulSliderWidget::BindFields);
}

}  // namespace ph
