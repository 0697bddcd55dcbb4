/*
 * Puts a round spotlight over an interface element by giving the overlay image's material a centre
 * and a radius. The show methods remember the target and canvas, and UpdateTipShow turns them into
 * those two values. It runs once per show here, so a target that moves afterwards needs another
 * call. Awake and CloseTip both go through ResetMat, so the overlay starts and ends in the same
 * off state.
 */
#include "play/props/TipShaderController.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"

namespace ph::GamePlay {

void TipShaderController::Awake() {
    ResetMat();
}

// Takes the target first and the canvas second, the reverse of ShowScaleHighLight. Both are
// RectTransform pointers, so the compiler does not notice a swap.
void TipShaderController::ShowNoviceGuidanceHighLight(engine::RectTransform* tip,
                                                      engine::RectTransform* rectTipCanvas) {
    if (engine::GameObject* parent = _parent.get()) parent->SetActive(true);
    if (rectTipCanvas == nullptr) rectTipCanvas = levelViewRect.get();
    if (tip == nullptr) tip = _highLight.get();
    // ResetMat leaves the button unusable and without listeners. This restores only its input; a
    // click handler has to be added again after each reset.
    if (engine::Button* button = _noviceGuidanceHighLight.get()) button->SetInteractable(true);
    ShowScaleHighLight(rectTipCanvas, tip);
}

void TipShaderController::ShowScaleHighLight(engine::RectTransform* rectTipCanvas, engine::RectTransform* tip) {
    _imgTarget = tip;
    _rectCanvas = rectTipCanvas;
    if (engine::ui::Image* img = _img.get()) {
        img->color = {0, 0, 0, kOverlayAlpha};
        img->material = engine::ui::Image::Material::Spotlight;
    }
    // Done before the image is enabled, so the overlay does not appear with the hole at its old
    // place.
    UpdateTipShow();
    if (engine::ui::Image* img = _img.get()) img->SetEnabled(true);
    transform()->SetAsLastSibling();
}

void TipShaderController::CloseTip() {
    ResetMat();
    if (engine::GameObject* parent = _parent.get()) parent->SetActive(false);
}

void TipShaderController::ResetMat() {
    if (engine::Button* button = _noviceGuidanceHighLight.get()) {
        button->onClick.RemoveAllListeners();
        button->SetInteractable(false);
    }
    if (engine::ui::Image* img = _img.get()) {
        img->materialValues().SetFloat("_Slider", 0);
        img->materialValues().SetVector("_Center", {0, 0, 0, 0});
        img->SetEnabled(false);
    }
}

void TipShaderController::UpdateTipShow() {
    engine::RectTransform* target = _imgTarget.get();
    engine::ui::Image* img = _img.get();
    // Without a target or an image the material keeps its former values.
    if (target == nullptr || img == nullptr) return;
    // Bottom-left, top-left, top-right, bottom-right, and the middles of the left, top and right edges.
    const auto corners = target->GetWorldCorners();
    const engine::Vector3 left = (corners[0] + corners[1]) / 2;
    const engine::Vector3 top = (corners[1] + corners[2]) / 2;
    const engine::Vector3 right = (corners[2] + corners[3]) / 2;
    const engine::Vector2 leftOnCanvas = WorldToCanvasPos(left);
    const engine::Vector2 rightOnCanvas = WorldToCanvasPos(right);
    const engine::Vector2 topOnCanvas = WorldToCanvasPos(top);
    const engine::Vector2 across = rightOnCanvas - leftOnCanvas;
    // Edge middles at x 100 and 300 on the canvas are 200 apart, which gives 100, and the default
    // margin of 10 makes the radius 110. The target's height plays no part.
    const float radius = std::sqrt(across.x * across.x + across.y * across.y) / 2 + static_cast<float>(_shrinkNum);
    // The x comes from the middle of the top edge and the y from the middle of the left edge; for
    // a target upright on the canvas that is its centre.
    const engine::Vector2 centre{topOnCanvas.x, leftOnCanvas.y};
    img->materialValues().SetVector("_Center", {centre.x, centre.y, 0, 0});
    img->materialValues().SetFloat("_Slider", radius);
}

// Depth is dropped before the conversion. With no canvas set, the world x and y are returned as
// they are.
engine::Vector2 TipShaderController::WorldToCanvasPos(engine::Vector3 world) const {
    const engine::RectTransform* canvas = _rectCanvas.get();
    if (canvas == nullptr) return {world.x, world.y};
    return canvas->InverseTransformPoint({world.x, world.y, 0}).xy();
}

void TipShaderController::BindFields(TipShaderController& c, engine::FieldVisitor& fields) {
    fields.Ref("levelViewRect", c.levelViewRect);
    fields.Ref("_highLight", c._highLight);
    fields.Ref("_parent", c._parent);
    fields.Ref("_noviceGuidanceHighLight", c._noviceGuidanceHighLight);
    fields.Ref("_img", c._img);
    fields.Field("_shrinkNum", c._shrinkNum);
    fields.Ref("_animTip", c._animTip);
}

void TipShaderController::Register() {
    engine::ComponentRegistry::Instance().Register<TipShaderController>("TipShaderController",
                                                                        &TipShaderController::BindFields);
}

}  // namespace ph::GamePlay
