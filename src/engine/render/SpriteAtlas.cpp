/*
 * Turns a JSON description into named sprites that share one texture. Load reads the file and its
 * texture, then hands both to Create, which also serves callers that have them already. A fault in
 * the description as a whole gives null, while a bad entry is reported and skipped so that the
 * other sprites stay usable. Sprites are filed both in a list, for order, and in a map, for lookup
 * by name.
 */
#include "engine/render/SpriteAtlas.h"

#include <fstream>
#include <sstream>

#include "engine/core/Console.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads one number of an object. A missing key leaves `out` as it was, so the caller's default
// stands, and counts as success only when the key is optional; a value that is not a number fails
// either way.
bool ReadNumber(const json& j, const char* key, float& out, bool required) {
    auto it = j.find(key);
    if (it == j.end()) return !required;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}

// The optional "border": [left, bottom, right, top] in pixels; false when it is malformed, negative
// or wider than the rectangle on an axis.
bool ReadBorder(const json& entry, Vector4& out, const Rect& rect) {
    auto it = entry.find("border");
    // No border is valid and leaves the caller's zeros in place.
    if (it == entry.end()) return true;
    if (!it->is_array() || it->size() != 4) return false;
    float v[4];
    for (std::size_t k = 0; k < 4; ++k) {
        if (!(*it)[k].is_number()) return false;
        v[k] = (*it)[k].get<float>();
        if (!(v[k] >= 0)) return false;
    }
    // The edges may meet but not overlap: in a rectangle 64 wide, left 32 and right 32 pass, while
    // 40 and 40 make 80 and are refused.
    if (v[0] + v[2] > rect.width || v[1] + v[3] > rect.height) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& jsonFile) {
    std::ifstream in(jsonFile, std::ios::binary);
    if (!in) {
        Console::LogError("Cannot open the sprite atlas " + jsonFile.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which is tested next.
    json description = json::parse(text.str(), nullptr, false);
    if (description.is_discarded() || !description.is_object()) {
        Console::LogError("The sprite atlas " + jsonFile.string() + " is not a JSON object");
        return nullptr;
    }
    auto textureName = description.find("texture");
    if (textureName == description.end() || !textureName->is_string() ||
        textureName->get<std::string>().empty()) {
        Console::LogError("The sprite atlas " + jsonFile.string() + " names no texture");
        return nullptr;
    }
    // The name is taken relative to the folder of the JSON file, not to the working directory.
    auto texture = Texture::Load(jsonFile.parent_path() / textureName->get<std::string>());
    if (!texture) {
        Console::LogError("The sprite atlas " + jsonFile.string() + " has no usable texture");
        return nullptr;
    }
    return Create(description, std::move(texture), jsonFile.string());
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Create(const json& description, std::shared_ptr<Texture> texture,
                                                 std::string origin) {
    if (!texture) {
        Console::LogError("The sprite atlas " + origin + " has no texture");
        return nullptr;
    }
    auto list = description.find("sprites");
    // For a description that is not an object, find gives end(), so the search above is harmless
    // and the error is reported here.
    if (!description.is_object() || list == description.end() || !list->is_array()) {
        Console::LogError("The sprite atlas " + origin + " has no \"sprites\" list");
        return nullptr;
    }
    float pixelsPerUnit = 100;
    // A missing value keeps 100; one that is present must be a number above 0, since sprite sizes
    // are divided by it.
    if (!ReadNumber(description, "pixelsPerUnit", pixelsPerUnit, false) || !(pixelsPerUnit > 0)) {
        Console::LogError("The sprite atlas " + origin + " has a bad pixelsPerUnit");
        return nullptr;
    }

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = std::move(origin);
    atlas->texture_ = texture;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        // The index counts from 0, so "sprite 0" is the first entry of the list.
        const std::string where = "sprite " + std::to_string(i) + " of the atlas " + atlas->name_;
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            Console::LogError("The " + where + " has no name");
            continue;
        }
        const std::string name = entry["name"].get<std::string>();
        Rect rect;
        Vector2 pivot{0.5f, 0.5f};
        if (!ReadNumber(entry, "x", rect.x, true) || !ReadNumber(entry, "y", rect.y, true) ||
            !ReadNumber(entry, "w", rect.width, true) || !ReadNumber(entry, "h", rect.height, true) ||
            !ReadNumber(entry, "pivotX", pivot.x, false) || !ReadNumber(entry, "pivotY", pivot.y, false)) {
            Console::LogError("The " + where + " (" + name +
                              ") needs numbers x, y, w, h and optional pivotX, pivotY");
            continue;
        }
        Vector4 border{0, 0, 0, 0};
        // Checked after the rectangle is read, because the border is measured against its width
        // and height.
        if (!ReadBorder(entry, border, rect)) {
            Console::LogError("The " + where + " (" + name +
                              ") has a bad border: four numbers [left, bottom, right, top], each at least 0, "
                              "the two of each axis not wider than the rectangle");
            continue;
        }
        // Only sprites that were accepted are in the map, so a name whose first entry was refused
        // can still be taken by a later one.
        if (atlas->byName_.contains(name)) {
            Console::LogError("The atlas " + atlas->name_ + " has two sprites named " + name +
                              "; the first is kept");
            continue;
        }
        // Sprite::Create checks the rectangle against the texture and reports the error itself, so
        // a null is simply skipped.
        std::shared_ptr<Sprite> sprite = Sprite::Create(texture, rect, pivot, pixelsPerUnit);
        if (!sprite) continue;
        // Replaces the texture's name, which Sprite::Create gave it.
        sprite->name = name;
        sprite->border = border;
        // The list and the map share the same sprite object, so both must be filled together.
        atlas->sprites_.push_back(sprite);
        atlas->byName_.emplace(name, std::move(sprite));
    }
    return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    // The map is keyed by std::string without transparent lookup, so the view is copied for the
    // search.
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) {
        Console::LogError("The sprite atlas " + name_ + " has no sprite " + std::string(name));
        return nullptr;
    }
    return it->second;
}

}  // namespace engine
