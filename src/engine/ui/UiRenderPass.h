#pragma once
// Draws the user interface after the world: every enabled root canvas (lower sortingOrder first)
// with its graphics in hierarchy order (parents before children, siblings in order), each at the
// alpha of the CanvasGroups above it and clipped by the RectMask2Ds above it. Inactive objects
// and disabled graphics are skipped with their subtrees' or their own drawing respectively.

namespace engine {

class Renderer;
class RenderSystem;

class UiRenderPass {
public:
    // Adds the pass to the render system's overlay passes; returns the pass id.
    static int Install(RenderSystem& system);
    // Updates the canvases (scale and layout) and draws them; what the pass does each frame.
    static void Draw(Renderer& renderer);
    // Graphics drawn by the last Draw.
    static int lastDrawCount();
};

}  // namespace engine
