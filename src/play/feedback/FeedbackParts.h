#pragma once
// Small steps the find feedback widgets share: putting a sprite into an icon with its proportions,
// running a one-shot action, the current level's display name of an item, the current HUD, and
// registering the widgets for object trees. Stateless; main thread only.

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

namespace ph {
class LevelViewBase;
}

namespace ph::feedback {

// Sets `sprite` into `image` (may be null) and, with `fitAspect`, the fitter's ratio to the sprite
// rectangle's width / height.
void SetIcon(engine::ui::Image* image, engine::AspectRatioFitter* fitter, const engine::SpritePtr& sprite,
             bool fitAspect);
// Runs `action` when set, after clearing it (so the action may set a new one).
void RunOnce(std::function<void()>& action);
// The display name of item `id` in the current level; `id` itself without a level.
std::string ItemName(const std::string& id);

// The current HUD (the game root's), or null without a root or a HUD.
LevelViewBase* CurrentHud();

// Registers every find feedback component with its fields; safe to call again.
void RegisterComponents();

}  // namespace ph::feedback
