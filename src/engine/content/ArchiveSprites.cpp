/*
 * Resolves slash-separated sprite keys against the loaded asset bundles. Find takes the sprite
 * straight from a bundle or out of one of its atlases, and Install puts Find ahead of the
 * resources lookup, which gets the key whenever Find returns null.
 */
#include "engine/content/ArchiveSprites.h"

#include <string>
#include <vector>

#include "engine/content/AssetBundle.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteResolver.h"

namespace engine {
namespace {

// The parts are views into the key's text, which must outlive them. "a/b" gives two parts, "a//b"
// three with an empty middle one, and an empty key one empty part.
std::vector<std::string_view> Split(std::string_view key) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t slash = key.find('/');
        parts.push_back(key.substr(0, slash));
        if (slash == std::string_view::npos) return parts;
        key.remove_prefix(slash + 1);
    }
}

const AssetBundleEntry* EntryOf(const AssetBundle& bundle, std::string_view name) {
    for (const auto& entry : bundle.entries()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace

SpritePtr ArchiveSprites::Find(std::string_view key) {
    const std::vector<std::string_view> parts = Split(key);
    if (parts.size() != 2 && parts.size() != 3) return nullptr;
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (bundle->name() != parts[0]) continue;
        // The entry's presence and type are checked before loading, since a bundle's own Check
        // logs an error for either mismatch.
        const AssetBundleEntry* entry = EntryOf(*bundle, parts[1]);
        if (entry == nullptr) return nullptr;
        if (parts.size() == 2) {
            return entry->type == AssetType::Sprite ? bundle->LoadAsset<Sprite>(parts[1]) : nullptr;
        }
        if (entry->type != AssetType::SpriteAtlas) return nullptr;
        auto atlas = bundle->LoadAsset<SpriteAtlas>(parts[1]);
        return atlas && atlas->HasSprite(parts[2]) ? atlas->GetSprite(parts[2]) : nullptr;
    }
    return nullptr;
}

void ArchiveSprites::Install() {
    SpriteResolver::Set([](std::string_view key) -> SpritePtr {
        if (SpritePtr sprite = Find(key)) return sprite;
        return SpriteResolver::LoadFromResources(key);
    });
}

}  // namespace engine
