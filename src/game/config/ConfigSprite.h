#pragma once
// A sprite that a config object refers to. The object's file names the sprite by its address in
// the addressable catalogue ("singleSpriteItem": "Props/hint"); the sprite itself is the one the
// asset cache (GameAssetMgr) holds under that address, so it is there once the start-up cache has
// loaded its label. A config object holds the address only and never loads or owns the sprite.

#include <string>

#include "engine/data/JsonCodec.h"
#include "engine/render/Sprite.h"

namespace ph {

struct ConfigSprite {
    // The sprite's address; empty when the object names none.
    std::string address;

    // The sprite in the asset cache under `address`; null while it is not loaded, and null (logged)
    // when the address holds another kind of asset.
    engine::SpritePtr Get() const;

    friend bool operator==(const ConfigSprite&, const ConfigSprite&) = default;
};

}  // namespace ph

namespace engine::json {

// In a file a ConfigSprite is its address as a text.
template <>
struct JsonAdapter<ph::ConfigSprite> {
    static Json Write(const ph::ConfigSprite& sprite, const Options&) { return Json(sprite.address); }
    static void Read(const Json& j, ph::ConfigSprite& sprite, const Options&) {
        if (!j.is_string())
            throw ReadError("a sprite address must be a text, not " + detail::DescribeType(j));
        sprite.address = j.get<std::string>();
    }
};

}  // namespace engine::json
