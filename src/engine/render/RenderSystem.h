#pragma once
// Draws the world once per frame in the frame loop's draw phase: clears the target, draws every
// active, enabled SpriteRenderer through every camera (in depth order, each clipped to its pixel
// rect, sprites outside its view skipped), runs the overlay passes (the UI canvas), then presents.

#include <functional>
#include <map>

#include "engine/core/Color.h"

namespace engine {

class Player;
class Renderer;

class RenderSystem {
public:
    struct Stats {
        int cameras = 0;
        // Sprite draws issued, summed over cameras.
        int drawn = 0;
        // Sprites a camera skipped as outside its view.
        int culled = 0;
    };

    RenderSystem() = default;
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Adds the draw-phase hook drawing to `renderer`; both must outlive this system or its
    // Uninstall. Installing again moves the hook.
    void Install(Player& player, Renderer& renderer);
    void Uninstall();

    // Passes drawn after the cameras, in the order added; returns an id for RemoveOverlayPass.
    int AddOverlayPass(std::function<void(Renderer&)> pass);
    void RemoveOverlayPass(int id);

    // Draws and presents one frame now (what the hook does).
    void DrawFrame();
    // Draws the cameras' view of the world without clearing, overlays or presenting.
    void DrawWorld(Renderer& renderer);

    // Skipping sprites outside a camera's view (on by default; off only to measure it).
    void SetCulling(bool cull) { culling_ = cull; }
    // What shows where no camera draws.
    void SetClearColor(Color color) { clearColor_ = color; }
    const Stats& lastFrame() const { return stats_; }

private:
    Player* player_ = nullptr;
    Renderer* renderer_ = nullptr;
    int hook_ = 0;
    std::map<int, std::function<void(Renderer&)>> overlays_;
    int nextOverlay_ = 1;
    bool culling_ = true;
    Color clearColor_{0, 0, 0, 1};
    Stats stats_;
};

}  // namespace engine
