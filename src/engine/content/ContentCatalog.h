#pragma once
// The addressable catalogue (content/catalog.json): which file each address names, its type and
// its labels. The format is in docs/content.md.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/AssetType.h"

namespace engine {

// How a list of labels selects entries.
enum class MergeMode {
    Union,         // entries carrying any of the labels
    Intersection,  // entries carrying every one of them
};

// Where one addressable asset lies: its address (the primary key), its type and its file.
struct ResourceLocation {
    std::string primaryKey;  // the address
    AssetType type = AssetType::TextAsset;
    std::string internalId;  // the file, relative to the catalogue's folder
    std::vector<std::string> labels;
};

struct CatalogEntry {
    ResourceLocation location;
    nlohmann::json options;  // the entry's other members (sprite settings, ...), an object
};

class ContentCatalog {
public:
    ContentCatalog() = default;

    // The catalogue file; files are relative to its folder. A missing or malformed file gives an
    // empty catalogue and a console error; entries that are malformed (no address or file, an
    // unknown type, an unsafe path, an address used before) are left out, each with an error.
    static ContentCatalog Load(const std::filesystem::path& file);
    // The same from parsed JSON; `root` is the folder files are taken from, `origin` names the
    // catalogue in messages.
    static ContentCatalog FromJson(const nlohmann::json& j, std::filesystem::path root,
                                   std::string_view origin);

    const std::filesystem::path& root() const { return root_; }
    const std::vector<CatalogEntry>& entries() const { return entries_; }
    // The entry of an address; null when there is none.
    const CatalogEntry* Find(std::string_view address) const;
    // The locations selected by the labels, in catalogue order, optionally only of one type.
    std::vector<ResourceLocation> Locate(const std::vector<std::string>& labels, MergeMode mode,
                                         std::optional<AssetType> type = std::nullopt) const;

private:
    std::filesystem::path root_;
    std::vector<CatalogEntry> entries_;
    std::unordered_map<std::string, std::size_t> byAddress_;
};

}  // namespace engine
