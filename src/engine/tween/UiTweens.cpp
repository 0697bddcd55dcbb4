/*
 * Builds each tween from a getter and a setter that capture the component's raw pointer, which
 * must not be null since neither tests it. The start value is therefore read when the tween
 * starts, not when the shortcut is called. Each shortcut also hands the component over as the
 * tween's target, so that destroying the component kills the tween before the pointer is used
 * again.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/To.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

Tween Fade(CanvasGroup* group, float alpha, float duration) {
    return To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration)
        .SetTarget(group);
}

Tween Fade(Graphic* graphic, float alpha, float duration) {
    // The accessors cover the whole colour, which lets red, green and blue be taken from the
    // graphic at each step.
    return Fade([graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; }, alpha,
                duration, graphic);
}

Tween ColorTo(Graphic* graphic, Color end, float duration) {
    return ColorTo([graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; }, end,
                   duration, graphic);
}

Tween Fill(ui::Image* image, float amount, float duration) {
    return Fill([image] { return image->fillAmount; }, [image](float f) { image->fillAmount = f; }, amount,
                duration, image);
}

Tween AnchorMove(RectTransform* rect, Vector2 end, float duration) {
    return To([rect] { return rect->anchoredPosition(); },
              [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, end, duration)
        .SetTarget(rect);
}

Tween SizeDeltaTo(RectTransform* rect, Vector2 end, float duration) {
    return To([rect] { return rect->sizeDelta(); }, [rect](Vector2 s) { rect->SetSizeDelta(s); }, end,
              duration)
        .SetTarget(rect);
}

}  // namespace engine::tween
