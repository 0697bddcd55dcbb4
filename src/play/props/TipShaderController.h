#pragma once
// The spotlight overlay: a dark image over the whole canvas (black at alpha 0.66) with a round hole
// over one interface element, drawn by the Spotlight material of engine::ui::Image. The hole's
// radius is half the target's width on the canvas + _shrinkNum; its centre is the target's
// centre. ShowNoviceGuidanceHighLight also shows the overlay's root and makes the button lying
// over the hole usable (the first-level guide); ShowScaleHighLight only moves the hole. CloseTip
// hides everything again.
//
// A component of a view or scene; the referenced parts belong to the same tree. Main thread only.

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class FieldVisitor;
}

namespace ph::GamePlay {

class TipShaderController : public engine::Component {
public:
    // Black, alpha 0.66: what the overlay darkens to.
    static constexpr float kOverlayAlpha = 0.66f;

    // Set in the template.
    // The canvas rectangle used when a show passes none.
    engine::Ref<engine::RectTransform> levelViewRect;
    // The target used when a show passes none.
    engine::Ref<engine::RectTransform> _highLight;
    // The overlay's root object.
    engine::Ref<engine::GameObject> _parent;
    // The button lying over the hole.
    engine::Ref<engine::Button> _noviceGuidanceHighLight;
    // The overlay image (its material values hold "_Center" and "_Slider").
    engine::Ref<engine::ui::Image> _img;
    // Margin added to the hole's radius, canvas units.
    int _shrinkNum = 10;
    // The animation of the tip's decoration (a pointer or ring by the hole), for the view that shows
    // the spotlight to play; none when the layout has no such decoration.
    engine::Ref<engine::Animator> _animTip;

    // Shows the overlay's root, the hole over `tip` (or _highLight) converted through
    // `rectTipCanvas` (or levelViewRect), and makes the button usable.
    void ShowNoviceGuidanceHighLight(engine::RectTransform* tip, engine::RectTransform* rectTipCanvas);
    // Moves the hole over `tip` and shows the overlay image only.
    void ShowScaleHighLight(engine::RectTransform* rectTipCanvas, engine::RectTransform* tip);
    // ResetMat, then hides the overlay's root.
    void CloseTip();
    // The button's listeners removed and the button unusable; "_Slider" 0, "_Center" zero; the
    // overlay image off.
    void ResetMat();
    // Writes "_Center" and "_Slider" from the current target.
    void UpdateTipShow();
    // A world (screen) point as a local point of the conversion canvas.
    engine::Vector2 WorldToCanvasPos(engine::Vector3 world) const;

    // The current target and conversion canvas.
    engine::RectTransform* imgTarget() const { return _imgTarget.get(); }
    // The tip's animation (_animTip); null when there is none.
    engine::Animator* AnimTip() const { return _animTip.get(); }

    // The field list of object trees: the references above, _shrinkNum and _animTip.
    static void BindFields(TipShaderController& controller, engine::FieldVisitor& fields);
    // Registers "TipShaderController" for object trees.
    static void Register();

protected:
    void Awake() override;

private:
    // The element the hole is over.
    engine::Ref<engine::RectTransform> _imgTarget;
    // The canvas rectangle positions are converted into.
    engine::Ref<engine::RectTransform> _rectCanvas;
};

}  // namespace ph::GamePlay
