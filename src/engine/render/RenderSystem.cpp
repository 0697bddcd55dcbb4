/*
 * Turns the scene's sprites into one sorted list and replays it for each camera as quads in screen
 * pixels. DrawFrame, which the installed hook calls, clears the target, lets DrawWorld draw the
 * cameras, runs copies of the overlay passes and presents. DrawWorld takes positions, scales and
 * bounds once, before the camera loop, so the cameras agree on what the frame holds. Install and
 * Uninstall share the player pointer and hook id, which tie the system to one player at a time.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// A sprite as this frame draws it.
struct Item {
    const SpriteRenderer* renderer;
    const Sprite* sprite;
    Vector3 position;
    float angle;
    Vector3 scale;
    Bounds bounds;
    int layer;
};

// The items hold raw pointers into live components, so the list is good only while no object is
// destroyed; DrawWorld uses it up at once.
std::vector<Item> CollectSprites() {
    std::vector<Item> items;
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return items;
    runtime->ForEachObject([&items](GameObject* go) {
        for (const auto& c : go->components()) {
            const auto* r = dynamic_cast<const SpriteRenderer*>(c.get());
            // Colour alpha and material opacity are multiplied, so either one at zero drops the
            // sprite before its bounds are worked out.
            if (r == nullptr || !r->isActiveAndEnabled() || !r->sprite || !r->sprite->texture ||
                r->color.a * r->material.Opacity() <= 0) {
                continue;
            }
            const Transform* t = r->transform();
            const Vector3 position = t->position();
            const float angle = t->eulerZ();
            const Vector3 scale = t->lossyScale();
            items.push_back({r, r->sprite.get(), position, angle, scale, r->BoundsAt(position, angle, scale),
                             go->layer()});
        }
        return false;
    });
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingLayer != b.renderer->sortingLayer)
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        // Larger z goes first, so of z 5 and z 2 the sprite at 2 ends on top. The creation index
        // settles ties, because std::sort alone may reorder equal items from frame to frame and
        // make them flicker.
        if (a.position.z != b.position.z) return a.position.z > b.position.z;
        return a.renderer->creationIndex() < b.renderer->creationIndex();
    });
    return items;
}

}  // namespace

RenderSystem::~RenderSystem() {
    Uninstall();
}

void RenderSystem::Install(Player& player, Renderer& renderer) {
    Uninstall();
    player_ = &player;
    renderer_ = &renderer;
    // The hook captures this, so it has to be removed before the system dies; the destructor does
    // that through Uninstall.
    hook_ = player.AddHook(FramePhase::Draw, [this] { DrawFrame(); });
}

void RenderSystem::Uninstall() {
    if (player_ != nullptr) player_->RemoveHook(hook_);
    player_ = nullptr;
    renderer_ = nullptr;
    hook_ = 0;
}

int RenderSystem::AddOverlayPass(std::function<void(Renderer&)> pass) {
    const int id = nextOverlay_++;
    // Ids only grow and the map iterates by key, which is what keeps the passes in the order
    // added.
    overlays_.emplace(id, std::move(pass));
    return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
    overlays_.erase(id);
}

void RenderSystem::DrawFrame() {
    if (renderer_ == nullptr) return;
    Renderer& renderer = *renderer_;
    renderer.Clear(clearColor_);
    DrawWorld(renderer);
    // A pass may remove itself or add others while running.
    std::vector<std::function<void(Renderer&)>> passes;
    // Because copies run, a pass removed by an earlier one still draws this frame, and one just
    // added waits for the next.
    for (const auto& [id, pass] : overlays_) passes.push_back(pass);
    for (auto& pass : passes) {
        Guarded("An overlay pass", [&] { pass(renderer); });
        renderer.SetClipRect(std::nullopt);
    }
    renderer.Present();
}

void RenderSystem::DrawWorld(Renderer& renderer) {
    // Zeroed before the early return, so a frame without cameras reports zeros.
    stats_ = {};
    const std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) return;
    const std::vector<Item> items = CollectSprites();
    for (const Camera* camera : cameras) {
        const Rect pixels = camera->pixelRect();
        if (pixels.width <= 0 || pixels.height <= 0) continue;
        ++stats_.cameras;
        renderer.SetClipRect(pixels);
        // With other clear flags the camera draws over what earlier cameras left in its rectangle.
        if (camera->clearFlags == CameraClearFlags::SolidColor)
            renderer.FillRect(pixels, camera->backgroundColor, false);
        const Rect view = camera->viewRect();
        const float ppu = camera->pixelsPerUnit();
        for (const Item& item : items) {
            if (!camera->DrawsLayer(item.layer)) continue;
            const Vector3 lo = item.bounds.min();
            const Vector3 hi = item.bounds.max();
            // Strict comparisons keep a sprite that only touches the view: with a right edge at
            // 10, bounds starting at 10 are drawn and at 10.1 culled.
            if (culling_ && (hi.x < view.x || lo.x > view.xMax() || hi.y < view.y || lo.y > view.yMax())) {
                ++stats_.culled;
                continue;
            }
            const Sprite& sprite = *item.sprite;
            const SpriteRenderer& r = *item.renderer;
            Renderer::Quad quad;
            quad.texture = sprite.texture.get();
            quad.source = sprite.rect;
            const Vector3 screen = camera->WorldToScreenPoint(item.position);
            quad.position = {screen.x, screen.y};
            // Units to pixels: 2 units at scale -1.5 and 100 pixels per unit give 300. The sign is
            // dropped because Renderer::Draw skips sizes that are not positive; it returns as a
            // flip below.
            quad.size = {sprite.size().x * std::fabs(item.scale.x) * ppu,
                         sprite.size().y * std::fabs(item.scale.y) * ppu};
            quad.pivot = sprite.pivot;
            quad.angle = item.angle;
            // A negative scale mirrors too, so together with flipX the two cancel.
            quad.flipX = r.flipX != (item.scale.x < 0);
            quad.flipY = r.flipY != (item.scale.y < 0);
            quad.color = r.color;
            quad.color.a *= r.material.Opacity();
            renderer.Draw(quad);
            ++stats_.drawn;
        }
    }
    renderer.SetClipRect(std::nullopt);
}

}  // namespace engine
