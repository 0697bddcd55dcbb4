#pragma once
// Sprite keys that name the sprites of loaded asset archives, for the templates and scenes inside
// archives (docs/content-builder.md):
//
//   "<archive>/<object>"           the Sprite object of that name in the loaded archive
//   "<archive>/<atlas>/<sprite>"   the sprite of the SpriteAtlas object <atlas> in the archive
//
// <archive> is the archive's manifest name ("ocean_adapter"). Install() makes SpriteResolver try
// these first and fall back to the resources folder for every other key. Main thread.

#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class ArchiveSprites {
public:
    // The sprite a key names in the archives loaded now; null (and no console error) when the key
    // has no such form, or no loaded archive holds that object.
    static SpritePtr Find(std::string_view key);
    // Sets SpriteResolver's lookup to Find, then the resources folder.
    static void Install();
};

}  // namespace engine
