#pragma once
// A tappable object of a level picture. Placeholder until level play exists: it carries what the
// pictures' templates and scenes set (which mode's find a tap goes to, and the item kind), and the
// optional action run after a find. Registered as "InteractionItem" with the fields
// "interactionEffect" (an int: InteractionEffect) and "itemName".

#include <functional>
#include <string>

#include "engine/objects/Component.h"

namespace ph::Map {

enum class InteractionEffect { None = 0, Find = 1, Animation = 2, Match = 3, Challenge = 4, Events = 5 };

class InteractionItem : public engine::Component {
public:
    InteractionEffect interactionEffect = InteractionEffect::Find;
    // The item kind (the template's name); copies of a template are named "<kind>(Clone)".
    std::string itemName;
    std::function<void()> clickedAction;

    InteractionEffect GetInteractionEffect() const { return interactionEffect; }
    void SetClickedAction(std::function<void()> action) { clickedAction = std::move(action); }

    // Registers the type with the engine's component registry; safe to call more than once.
    static void Register();
};

}  // namespace ph::Map
