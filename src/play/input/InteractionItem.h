#pragma once
// A tappable object of a level picture. When a tap hits the object's collider, the game root
// calls ShowEffect: the object goes to the find of the mode its effect names (through the level
// manager), a haptic pulse follows for the find-it, animated and challenge items, and then the
// item's clicked action runs. Code that finds an item for the player (the new-user guide, the
// HUD's one-tap search, the debug panel) calls ShowEffect the same way.
//
//     {"type": "InteractionItem", "interactionEffect": 1, "itemName": "shell"}
//
//     item->SetClickedAction([] { /* hide the magnifier circle */ });
//     item->ShowEffect();
//
// | effect      | find on LevelManager                              | pulse |
// |-------------|---------------------------------------------------|-------|
// | `None`      | none                                              | no    |
// | `Find`      | FindItem(object)                                  | yes   |
// | `Animation` | FindAnimationItem(object, its name, its carrier)  | yes   |
// | `Match`     | FindItem_Match(object)                            | no    |
// | `Challenge` | FindBalloonItem(object)                           | yes   |
// | `Events`    | FindItem_Events(object)                           | no    |
//
// An animated item rides on a carrier: the child of "TreasuresOnWhatAnimation" it lies under.
// One that lies under no such object gets no find (its pulse and clicked action still come).
// The pulse is skipped while vibration is switched off (MusicManager::isVibrateMute). An effect
// value outside the table (a scene's bad number) is reported to the crash reports and the tap
// does nothing else.
//
// A component of the picture's scene objects and item templates; the clicked action belongs to
// the item and stays set for later taps. Main thread only.

#include <functional>
#include <string>

#include "engine/objects/Component.h"

namespace engine {
class Transform;
}

namespace ph::Map {

enum class InteractionEffect { None = 0, Find = 1, Animation = 2, Match = 3, Challenge = 4, Events = 5 };

class InteractionItem : public engine::Component {
public:
    // Which mode's find a tap goes to; Find for an item made without a scene value.
    InteractionEffect interactionEffect = InteractionEffect::Find;
    // The item kind (the template's name); copies of a template are named "<kind>(Clone)".
    std::string itemName;
    // Run after the find (the magnifier hint hides its circle); none by default; kept after use.
    std::function<void()> clickedAction;

    InteractionEffect GetInteractionEffect() const { return interactionEffect; }
    void SetInteractionEffect(InteractionEffect effect) { interactionEffect = effect; }
    void SetClickedAction(std::function<void()> action) { clickedAction = std::move(action); }

    // The tap: the find of the effect's mode, the pulse, the clicked action (table above).
    void ShowEffect();

    // The carrier of an animated item: walking up from `tapped` (itself first), the first object
    // whose parent is named "TreasuresOnWhatAnimation"; null when the walk reaches the top.
    static engine::Transform* FindAnimatedObject(engine::Transform* tapped);

    // Registers the type with the engine's component registry with the fields
    // "interactionEffect" (an int: InteractionEffect) and "itemName"; safe to call more than once.
    static void Register();

private:
    // Calls the level manager's find of the effect; false for a value outside the table.
    bool RunFind();
};

}  // namespace ph::Map
