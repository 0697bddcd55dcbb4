#pragma once
// Turns the files of one asset into the loaded asset, whatever holds the files: the content
// folder (catalogue loads) or an archive in memory. Pure work on bytes: safe on a worker thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/content/Asset.h"
#include "engine/content/AssetType.h"
#include "engine/render/Texture.h"

namespace engine {

// Reads one file of a content source by its relative path ("props/coin.png"); none with `error`
// set when it cannot. Called for the asset's own file and for the files it names (an atlas's PNG).
using ContentReader = std::function<std::optional<std::string>(const std::string& path, std::string& error)>;

// What to decode: one catalogue entry or one archive object.
struct AssetSource {
    std::string name;  // the address or archive name; names the asset and its messages
    AssetType type = AssetType::TextAsset;
    std::string path;        // the asset's file, relative within the source
    nlohmann::json options;  // the entry's other members (see docs/content.md), an object or null
};

struct DecodeResult {
    Asset asset;        // empty when decoding failed
    std::string error;  // why, naming the asset; empty on success
};

// Textures decoded ahead of the assets that use them, by their PNG's path within the source.
using DecodedTextures = std::unordered_map<std::string, std::shared_ptr<Texture>>;

// Decodes one asset. A picture whose PNG is in `decoded` takes that texture instead of decoding
// the PNG again.
DecodeResult DecodeAsset(const AssetSource& source, const ContentReader& read,
                         const DecodedTextures* decoded = nullptr);

// Whether assets of the type are pictures: textures, sprites and atlases.
bool IsPicture(AssetType type);
// The PNG a picture asset draws from: its own file, or the texture its atlas description names
// (the description read through `read`). None for other assets, and when the description cannot
// be read (decoding the asset then says why).
std::optional<std::string> PicturePath(const AssetSource& source, const ContentReader& read);
// The texture a picture asset draws from; null for other assets.
std::shared_ptr<Texture> TextureOf(const Asset& asset);

// Whether a relative path inside a content source is acceptable: not empty, no leading "/", no
// "\", no empty, "." or ".." segments.
bool IsSafeContentPath(std::string_view path);

// "a/b" of "a/b/c.json"; "" for a path without a folder.
std::string ParentFolder(std::string_view path);

}  // namespace engine
