/*
 * Turns a catalogue's JSON into a list of entries plus an index from address to list position, and
 * answers lookups from the two. Load reads and parses the file, then hands the result to FromJson,
 * which checks the entries one by one and skips the bad ones instead of failing as a whole. Find
 * goes through the index, while Locate scans the list so that its results keep catalogue order.
 * The index holds positions, so the list must only grow at its end.
 */
#include "engine/content/ContentCatalog.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/AssetDecoder.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

bool HasLabel(const ResourceLocation& location, const std::string& label) {
    return std::find(location.labels.begin(), location.labels.end(), label) != location.labels.end();
}

}  // namespace

ContentCatalog ContentCatalog::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Console::LogError("No content catalogue at " + file.string());
        ContentCatalog empty;
        empty.root_ = file.parent_path();
        return empty;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off, so bad text comes back as a discarded value. It is
    // then swapped for an empty object, and FromJson still sets the root and logs the absent list
    // as a second error.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        Console::LogError("The content catalogue " + file.string() + " is not valid JSON");
        j = nlohmann::json::object();
    }
    return FromJson(j, file.parent_path(), file.string());
}

ContentCatalog ContentCatalog::FromJson(const nlohmann::json& j, std::filesystem::path root,
                                        std::string_view origin) {
    ContentCatalog catalog;
    catalog.root_ = std::move(root);
    const std::string where(origin);
    auto list = j.is_object() ? j.find("entries") : j.end();
    if (!j.is_object() || list == j.end() || !list->is_array()) {
        Console::LogError("The content catalogue " + where + " has no \"entries\" list");
        return catalog;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        const std::string entryName = "entry " + std::to_string(i) + " of the content catalogue " + where;
        // Gives an empty string for a member that is absent or not a string, so both cases fail
        // the same emptiness test below. It may only be called once the entry is known to be an
        // object.
        auto text = [&e](const char* key) {
            auto it = e.find(key);
            return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        if (!e.is_object()) {
            Console::LogError("The " + entryName + " is not an object");
            continue;
        }
        CatalogEntry entry;
        entry.location.primaryKey = text("address");
        entry.location.internalId = text("file");
        std::optional<AssetType> type = ParseAssetType(text("type"));
        if (entry.location.primaryKey.empty() || entry.location.internalId.empty() || !type) {
            Console::LogError("The " + entryName + " needs an \"address\", a \"file\" and a known \"type\"");
            continue;
        }
        if (!IsSafeContentPath(entry.location.internalId)) {
            Console::LogError("The " + entryName +
                              " names a file outside the content folder: " + entry.location.internalId);
            continue;
        }
        if (catalog.byAddress_.contains(entry.location.primaryKey)) {
            Console::LogError("The " + entryName + " repeats the address " + entry.location.primaryKey +
                              "; the first is kept");
            continue;
        }
        entry.location.type = *type;
        if (auto labels = e.find("labels"); labels != e.end() && labels->is_array()) {
            for (const auto& label : *labels) {
                if (label.is_string()) entry.location.labels.push_back(label.get<std::string>());
            }
        }
        // Copies the whole entry and removes the four members handled here: an entry that also has
        // "border" keeps just {"border": ...}.
        entry.options = e;
        for (const char* key : {"address", "file", "type", "labels"}) entry.options.erase(key);
        // size() is the position the entry is about to take, so the index is written before the
        // push, and the key is copied before the move empties it. Positions count accepted entries
        // only: if entry 1 is rejected, entry 2 lands at position 1.
        catalog.byAddress_.emplace(entry.location.primaryKey, catalog.entries_.size());
        catalog.entries_.push_back(std::move(entry));
    }
    return catalog;
}

const CatalogEntry* ContentCatalog::Find(std::string_view address) const {
    auto it = byAddress_.find(std::string(address));
    return it == byAddress_.end() ? nullptr : &entries_[it->second];
}

std::vector<ResourceLocation> ContentCatalog::Locate(const std::vector<std::string>& labels, MergeMode mode,
                                                     std::optional<AssetType> type) const {
    std::vector<ResourceLocation> out;
    // Without this return, all_of over no labels would be true and Intersection would select every
    // entry of the type.
    if (labels.empty()) return out;
    for (const CatalogEntry& entry : entries_) {
        if (type && entry.location.type != *type) continue;
        const auto has = [&entry](const std::string& label) { return HasLabel(entry.location, label); };
        // For the labels "a" and "b", an entry carrying only "a" is selected by Union and left out
        // by Intersection.
        const bool selected = mode == MergeMode::Union ? std::any_of(labels.begin(), labels.end(), has)
                                                       : std::all_of(labels.begin(), labels.end(), has);
        if (selected) out.push_back(entry.location);
    }
    return out;
}

}  // namespace engine
