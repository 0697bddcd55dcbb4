#pragma once
// Turns the sprite keys of object trees ("Props/coin") into sprites, and sprites back into keys.
// The asset layer installs its own lookup with Set; until then the default reads the resources
// folder: "<resources>/Props/coin.png" as a whole-texture sprite (its pivot and border from the
// sprite "coin" of "<resources>/Props/coin.json" when that atlas description is there), else the sprite "coin" of the
// atlas "<resources>/Props.json". Sprites made in code have no key: KeyOf gives them a run-time
// key ("#runtime/<n>") that resolves for as long as the sprite lives, so copies of live objects
// keep their sprites. The lookup and the caches belong to the current world (Runtime) and go
// with it. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteResolver {
public:
    using Lookup = std::function<SpritePtr(std::string_view key)>;

    // Replaces the lookup; an empty function restores the default.
    static void Set(Lookup lookup);
    // The sprite a key names (its `key` member set to that key); null for "" and, with a
    // console error naming the key, when nothing is found. The same key gives the same sprite
    // while it lives.
    static SpritePtr Resolve(std::string_view key);
    // The key that resolves to this sprite ("" for null).
    static std::string KeyOf(const SpritePtr& sprite);
    // The default lookup, from the resources folder.
    static SpritePtr LoadFromResources(std::string_view key);
    // Forgets the textures and atlases the default lookup keeps, and resolved sprites.
    static void ClearCache();
};

}  // namespace engine
