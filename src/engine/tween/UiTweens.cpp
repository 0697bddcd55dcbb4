#include "engine/tween/UiTweens.h"

#include "engine/tween/To.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::tween {

Tween Fade(CanvasGroup* group, float alpha, float duration) {
    return To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration)
        .SetTarget(group);
}

}  // namespace engine::tween
