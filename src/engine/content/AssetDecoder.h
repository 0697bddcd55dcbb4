#pragma once
// Turns the files of one asset into the loaded asset, whatever holds the files: the content
// folder (catalogue loads) or an archive in memory. Pure work on bytes: safe on a worker thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/Asset.h"
#include "engine/content/AssetType.h"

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

DecodeResult DecodeAsset(const AssetSource& source, const ContentReader& read);

// Whether a relative path inside a content source is acceptable: not empty, no leading "/", no
// "\", no empty, "." or ".." segments.
bool IsSafeContentPath(std::string_view path);

// "a/b" of "a/b/c.json"; "" for a path without a folder.
std::string ParentFolder(std::string_view path);

}  // namespace engine
