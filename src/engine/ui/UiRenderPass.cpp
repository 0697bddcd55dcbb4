/*
 * Walks the object tree under each root canvas and draws its graphics, carrying alpha and clip
 * down as arguments. Draw first brings the canvases up to date, then runs one Walker over all of
 * them, so the draw count and the last clip carry over from canvas to canvas. The count ends up in
 * the runtime's module state, where lastDrawCount reads it.
 */
#include "engine/ui/UiRenderPass.h"

#include <optional>

#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

struct PassStats {
    int drawn = 0;
};

class Walker {
public:
    explicit Walker(Renderer& renderer) : renderer_(renderer) {}

    void Visit(const GameObject& go, float alpha, std::optional<Rect> clip) {
        if (!go.activeInHierarchy()) return;
        // Groups and masks are gathered before drawing starts, so they affect graphics on the same
        // object whatever the component order.
        for (const auto& c : go.components()) {
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                group != nullptr && group->enabled()) {
                // With 0.5 from above and a group alpha of 0.5 the result is 0.25, or 0.5 when
                // parent groups are ignored.
                alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
            } else if (const auto* mask = dynamic_cast<const RectMask2D*>(c.get());
                       mask != nullptr && mask->isActiveAndEnabled()) {
                const Rect r = mask->clipRect();
                clip = clip ? clip->Intersection(r) : r;
            }
        }
        // An empty clip ends the whole subtree, as clips only shrink on the way down. Zero alpha
        // skips just the graphics, because a deeper group with ignoreParentGroups can raise it
        // again.
        if (clip && (clip->width <= 0 || clip->height <= 0)) return;
        for (const auto& c : go.components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(c.get());
            if (graphic == nullptr || !graphic->isActiveAndEnabled() || alpha <= 0) continue;
            if (clip != applied_) {
                renderer_.SetClipRect(clip);
                applied_ = clip;
            }
            graphic->Draw(renderer_, alpha);
            ++drawn;
        }
        for (const GameObject* child : go.children()) Visit(*child, alpha, clip);
    }

    int drawn = 0;

private:
    Renderer& renderer_;
    std::optional<Rect> applied_;
};

}  // namespace

int UiRenderPass::Install(RenderSystem& system) {
    return system.AddOverlayPass([](Renderer& renderer) { Draw(renderer); });
}

void UiRenderPass::Draw(Renderer& renderer) {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return;
    Canvas::ForceUpdateCanvases();
    Walker walker(renderer);
    // Must come before the walk: Walker starts out assuming no clip and sends only changes.
    renderer.SetClipRect(std::nullopt);
    for (Canvas* canvas : Canvas::RootCanvases()) walker.Visit(*canvas->gameObject(), 1, std::nullopt);
    renderer.SetClipRect(std::nullopt);
    runtime->ModuleState<PassStats>().drawn = walker.drawn;
}

int UiRenderPass::lastDrawCount() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->ModuleState<PassStats>().drawn : 0;
}

}  // namespace engine
