#pragma once
// Many sprites cut from one texture, described by a JSON file next to the PNG (the format is in
// docs/atlases.md):
//   {"texture": "props.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "coin", "x": 0, "y": 0, "w": 64, "h": 64, "pivotX": 0.5, "pivotY": 0.5,
//                 "border": [16, 16, 16, 16]}]}
// A border (left, bottom, right, top, in pixels) marks the edges a sliced image keeps unstretched.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteAtlas {
public:
    // Reads the JSON file and the texture it names (relative to the JSON file's folder). Null
    // and a console error naming the file when either is missing or malformed. Single sprites
    // that are malformed or leave the texture are left out with a console error.
    static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& jsonFile);
    // The same from a parsed description and a texture already loaded; `origin` names the
    // atlas in messages.
    static std::shared_ptr<SpriteAtlas> Create(const nlohmann::json& description,
                                               std::shared_ptr<Texture> texture, std::string origin);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    bool HasSprite(std::string_view name) const { return byName_.contains(std::string(name)); }
    // The sprite of that name; null and a console error when the atlas has none.
    SpritePtr GetSprite(std::string_view name) const;
    // Every sprite, in the order of the file.
    const std::vector<SpritePtr>& GetSprites() const { return sprites_; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::vector<SpritePtr> sprites_;
    std::unordered_map<std::string, SpritePtr> byName_;
};

}  // namespace engine
