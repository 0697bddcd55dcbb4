/*
 * Turns the bytes of one asset's files into a loaded object, getting them only through the
 * caller's reader. DecodeAsset hands the source to Decode, which branches on the asset type. The
 * steps below it throw Failure, which DecodeAsset turns into an error text and PicturePath into no
 * path. PicturePath and DecodeTexture must arrive at the same PNG path for an asset, because that
 * string is the key under which textures decoded ahead are found. No state is kept between calls.
 */
#include "engine/content/AssetDecoder.h"

#include <filesystem>

#include "engine/content/DataObject.h"
#include "engine/content/SceneAsset.h"
#include "engine/content/TextAsset.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// "props/coin" gives "coin"; a name without a slash comes back whole, and one ending in a slash
// gives an empty string.
std::string LastSegment(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

std::string Stem(std::string_view path) {
    return std::filesystem::path(std::string(path)).stem().string();
}

// Null options, a missing key and a value of the wrong kind all give the fallback without an
// error, so "pivotX": "0.2" written as a string counts as absent.
float Number(const nlohmann::json& options, const char* key, float fallback) {
    if (!options.is_object()) return fallback;
    auto it = options.find(key);
    return it != options.end() && it->is_number() ? it->get<float>() : fallback;
}

// A missing key, a value that is not a string and an empty string look alike to callers, which
// test only for empty.
std::string Text(const nlohmann::json& options, const char* key) {
    if (!options.is_object()) return {};
    auto it = options.find(key);
    return it != options.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Decoding steps report failure by throwing this; DecodeAsset turns it into the result's error.
struct Failure {
    std::string message;
};

// Paths can come from a manifest or from inside an atlas description, so they are checked here,
// before the reader sees them. The reader's own error text is preferred; the generic one covers a
// reader that gave none.
std::string Read(const ContentReader& read, const std::string& path) {
    if (!IsSafeContentPath(path)) throw Failure{"refused the path " + path};
    std::string error;
    std::optional<std::string> bytes = read(path, error);
    if (!bytes) throw Failure{error.empty() ? "cannot read " + path : error};
    // The move is needed to avoid copying the file's bytes, since what is returned is the content
    // of the optional and not a local variable.
    return std::move(*bytes);
}

nlohmann::json ParseObject(const std::string& text, const std::string& path) {
    // With exceptions turned off the parser returns a discarded value for bad JSON, which must be
    // tested before anything else is asked of it.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) throw Failure{path + " is not valid JSON"};
    if (!j.is_object()) throw Failure{path + " is not a JSON object"};
    return j;
}

// The texture of the PNG at `path`: the one decoded ahead when there is one, else decoded now.
std::shared_ptr<Texture> DecodeTexture(const ContentReader& read, const std::string& path,
                                       const DecodedTextures* decoded) {
    if (decoded != nullptr) {
        // A null texture stored under the path counts as not decoded ahead, so the PNG is read and
        // decoded here and any failure gets reported.
        if (auto it = decoded->find(path); it != decoded->end() && it->second) return it->second;
    }
    const std::string bytes = Read(read, path);
    // The span only views the bytes, so the string has to outlive this call. The texture is named
    // after the file: "props/coin.png" becomes "coin".
    auto texture = Texture::LoadFromMemory(std::as_bytes(std::span(bytes.data(), bytes.size())), Stem(path));
    if (!texture) throw Failure{path + " is not a picture"};
    return texture;
}

// The PNG an atlas description names, relative to the description's folder.
std::string AtlasTexturePath(const nlohmann::json& description, const std::string& path) {
    // For "ui/icons.json" with "texture": "icons.png" the result is "ui/icons.png"; for a
    // description at the top of the source it is just "icons.png".
    const std::string textureName = Text(description, "texture");
    if (textureName.empty()) throw Failure{"the atlas " + path + " names no texture"};
    const std::string folder = ParentFolder(path);
    return folder.empty() ? textureName : folder + "/" + textureName;
}

// The atlas description at `path` and the PNG it names.
std::shared_ptr<SpriteAtlas> DecodeAtlas(const AssetSource& source, const std::string& path,
                                         const ContentReader& read, const DecodedTextures* decoded) {
    const nlohmann::json description = ParseObject(Read(read, path), path);
    auto texture = DecodeTexture(read, AtlasTexturePath(description, path), decoded);
    auto atlas = SpriteAtlas::Create(description, std::move(texture), source.name);
    if (!atlas) throw Failure{"the atlas " + path + " is malformed"};
    return atlas;
}

Asset Decode(const AssetSource& source, const ContentReader& read, const DecodedTextures* decoded) {
    switch (source.type) {
        case AssetType::Texture:
            return Asset::Of<Texture>(DecodeTexture(read, source.path, decoded));
        case AssetType::Sprite: {
            // A "sprite" option changes what the path means: it then names an atlas description
            // (JSON) instead of a PNG. PicturePath makes the same distinction, and the two must
            // stay in step.
            const std::string inAtlas = Text(source.options, "sprite");
            if (!inAtlas.empty()) {
                auto atlas = DecodeAtlas(source, source.path, read, decoded);
                // Checked before GetSprite so that a wrong sprite name fails with a message giving
                // both the atlas and the name.
                if (!atlas->HasSprite(inAtlas))
                    throw Failure{"the atlas " + source.path + " has no sprite " + inAtlas};
                return Asset::Of<Sprite>(atlas->GetSprite(inAtlas));
            }
            auto texture = DecodeTexture(read, source.path, decoded);
            // The sprite covers the full picture: a 64 by 32 texture gives the rectangle 0, 0, 64,
            // 32. Without options the pivot is 0.5, 0.5.
            const Rect whole{0, 0, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height())};
            std::shared_ptr<Sprite> sprite = Sprite::Create(
                texture, whole,
                {Number(source.options, "pivotX", 0.5f), Number(source.options, "pivotY", 0.5f)},
                Number(source.options, "pixelsPerUnit", 100));
            if (!sprite) throw Failure{"cannot make a sprite of " + source.path};
            sprite->name = LastSegment(source.name);
            return Asset::Of<Sprite>(std::move(sprite));
        }
        case AssetType::SpriteAtlas:
            return Asset::Of<SpriteAtlas>(DecodeAtlas(source, source.path, read, decoded));
        case AssetType::Prefab: {
            auto prefab = std::make_shared<Prefab>();
            prefab->tree = ParseObject(Read(read, source.path), source.path);
            // A "name" in the tree wins over the last segment of the asset's name. The path member
            // takes the full asset name, not the path of the file.
            const std::string named = Text(prefab->tree, "name");
            prefab->name = named.empty() ? LastSegment(source.name) : named;
            prefab->path = source.name;
            return Asset::Of<Prefab>(std::move(prefab));
        }
        case AssetType::Scene: {
            auto scene = std::make_shared<SceneAsset>();
            scene->data = ParseObject(Read(read, source.path), source.path);
            // A scene without "roots" is accepted; only a "roots" of another kind than a list is
            // refused.
            if (auto roots = scene->data.find("roots"); roots != scene->data.end() && !roots->is_array()) {
                throw Failure{"the scene " + source.path + " has a \"roots\" member that is not a list"};
            }
            scene->name = LastSegment(source.name);
            return Asset::Of<SceneAsset>(std::move(scene));
        }
        case AssetType::TextAsset: {
            auto text = std::make_shared<TextAsset>();
            // Text assets keep the full name, folders included, unlike scenes and whole-texture
            // sprites, which keep the last segment.
            text->name = source.name;
            text->data = Read(read, source.path);
            return Asset::Of<TextAsset>(std::move(text));
        }
        case AssetType::DataObject: {
            // ReadError is caught here to put the file's path in front of its text. A Failure
            // thrown by Read is unrelated to it and passes straight on to DecodeAsset.
            try {
                return Asset::Of<DataObject>(DataObject::FromJson(Read(read, source.path), source.name));
            } catch (const json::ReadError& e) {
                throw Failure{source.path + ": " + e.what()};
            }
        }
    }
    // Each case above returns or throws, so this is reached only by a value outside the
    // enumeration.
    throw Failure{"unknown asset type"};
}

}  // namespace

bool IsSafeContentPath(std::string_view path) {
    return Resources::IsSafePath(path);
}

std::string ParentFolder(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

bool IsPicture(AssetType type) {
    return type == AssetType::Texture || type == AssetType::Sprite || type == AssetType::SpriteAtlas;
}

std::optional<std::string> PicturePath(const AssetSource& source, const ContentReader& read) {
    if (!IsPicture(source.type)) return std::nullopt;
    // True when the asset's own file is a JSON description, which has to be read to learn the
    // PNG's path.
    const bool described = source.type == AssetType::SpriteAtlas || !Text(source.options, "sprite").empty();
    // Nothing is read for a plain picture, so the path check that Read would make is made here.
    if (!described) return IsSafeContentPath(source.path) ? std::optional(source.path) : std::nullopt;
    try {
        return AtlasTexturePath(ParseObject(Read(read, source.path), source.path), source.path);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::shared_ptr<Texture> TextureOf(const Asset& asset) {
    if (auto texture = asset.As<Texture>()) return texture;
    if (auto sprite = asset.As<Sprite>()) return sprite->texture;
    if (auto atlas = asset.As<SpriteAtlas>()) return atlas->texture();
    return nullptr;
}

DecodeResult DecodeAsset(const AssetSource& source, const ContentReader& read,
                         const DecodedTextures* decoded) {
    try {
        // Failure does not derive from std::exception, so it needs its own handler; the second one
        // takes what libraries throw. A typical text is "Cannot load Texture coin: coin.png is not
        // a picture".
        return {Decode(source, read, decoded), {}};
    } catch (const Failure& f) {
        return {{},
                "Cannot load " + std::string(ToString(source.type)) + " " + source.name + ": " + f.message};
    } catch (const std::exception& e) {
        return {{},
                "Cannot load " + std::string(ToString(source.type)) + " " + source.name + ": " + e.what()};
    }
}

}  // namespace engine
