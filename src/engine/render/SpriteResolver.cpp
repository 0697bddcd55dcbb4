/*
 * Translates between sprites and the text keys that stand for them in object trees. Resolve tries
 * the sprites still alive under a key, then the lookup that was set or, without one, the resources
 * folder; KeyOf goes the other way and makes up a run-time key for a sprite that has none. The
 * state belongs to the current Runtime, so a key means something only within its world. Files
 * loaded by default are held strongly until ClearCache, while resolved and run-time sprites are
 * held weakly.
 */
#include "engine/render/SpriteResolver.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/data/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

// Marks keys handed out by KeyOf, which Resolve looks up in the run-time map and never in files.
constexpr std::string_view kRuntimePrefix = "#runtime/";

struct State {
    // Recursive, because Resolve holds it while calling LoadFromResources, which locks it again.
    std::recursive_mutex mutex;
    SpriteResolver::Lookup lookup;
    // What the default lookup loaded from the resources folder.
    std::map<std::string, SpritePtr, std::less<>> whole;
    // Atlases by key without the extension, so "Props" stands for Props.json.
    std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases;
    // Resolved sprites, so one key gives one sprite while it lives.
    std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> resolved;
    // Sprites made in code that were given a run-time key.
    std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> runtime;
    // Only ever rises, so the key of a sprite that is gone is not given to another.
    std::uint64_t nextRuntime = 1;
};

// The lookup and caches of the current world.
State& state() {
    return Runtime::Current().ModuleState<State>();
}

// Removes entries whose sprite is gone; without it the weak maps would grow with each key ever
// used.
template <typename Map>
void DropExpired(Map& map) {
    std::erase_if(map, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace

void SpriteResolver::Set(Lookup lookup) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.lookup = std::move(lookup);
    // Forgets answers of the earlier lookup, so the next Resolve of a key asks the new one.
    s.resolved.clear();
}

SpritePtr SpriteResolver::Resolve(std::string_view key) {
    if (key.empty()) return nullptr;
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (key.starts_with(kRuntimePrefix)) {
        auto it = s.runtime.find(key);
        // A run-time sprite cannot be loaded again, so its key works only while someone else holds
        // the sprite.
        SpritePtr sprite = it == s.runtime.end() ? nullptr : it->second.lock();
        if (!sprite) Console::LogError("The sprite " + std::string(key) + " no longer exists");
        return sprite;
    }
    if (auto it = s.resolved.find(key); it != s.resolved.end()) {
        if (SpritePtr sprite = it->second.lock()) return sprite;
    }
    SpritePtr found = s.lookup ? s.lookup(key) : LoadFromResources(key);
    if (!found) {
        Console::LogError("No sprite " + std::string(key));
        return nullptr;
    }
    // Sprites from an atlas carry no key, so "Props/coin" comes back with an empty one. A copy is
    // given the key, because the found sprite is const and shared; the copy uses the same texture.
    if (found->key != key) {
        auto keyed = std::make_shared<Sprite>(*found);
        keyed->key = std::string(key);
        found = std::move(keyed);
    }
    DropExpired(s.resolved);
    // Stored after the keying, so later calls get this very copy for as long as it is held
    // somewhere.
    s.resolved[std::string(key)] = found;
    return found;
}

std::string SpriteResolver::KeyOf(const SpritePtr& sprite) {
    if (!sprite) return {};
    if (!sprite->key.empty()) return sprite->key;
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Compares identity, not content, so asking again for the same living sprite gives the same
    // key.
    for (const auto& [key, weak] : s.runtime) {
        if (weak.lock() == sprite) return key;
    }
    DropExpired(s.runtime);
    std::string key = std::string(kRuntimePrefix) + std::to_string(s.nextRuntime++);
    s.runtime[key] = sprite;
    return key;
}

// A picture of its own wins over an atlas: "Props/coin" means Props/coin.png if that exists,
// otherwise the sprite "coin" of Props.json. Failures are not cached, so a file added later is
// found.
SpritePtr SpriteResolver::LoadFromResources(std::string_view key) {
    if (!Resources::IsSafePath(key)) {
        Console::LogError("Not a resources path for a sprite: " + std::string(key));
        return nullptr;
    }
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Only sprites from single pictures are kept here; atlas sprites are found through their atlas
    // below.
    if (auto it = s.whole.find(key); it != s.whole.end()) return it->second;

    const std::filesystem::path root(Application::resourcesPath());
    const std::filesystem::path png = root / (std::string(key) + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(png, ec)) {
        const std::string name = std::filesystem::path(std::string(key)).filename().string();
        // A description next to the picture ("UI/panel.json", an atlas of that one picture) gives
        // its sprite of the same name: its pivot and border.
        const std::filesystem::path description = root / (std::string(key) + ".json");
        if (std::filesystem::is_regular_file(description, ec)) {
            // HasSprite is asked first because GetSprite would report an error of its own.
            if (std::shared_ptr<SpriteAtlas> own = SpriteAtlas::Load(description); own && own->HasSprite(name)) {
                // The copy can take a key and keeps the texture alive after the atlas is dropped.
                auto sprite = std::make_shared<Sprite>(*own->GetSprite(name));
                sprite->key = std::string(key);
                s.whole.emplace(std::string(key), sprite);
                return sprite;
            }
            Console::LogError("The sprite description " + description.string() + " has no sprite " + name +
                              "; the picture is used whole");
        }
        std::shared_ptr<Sprite> sprite = Sprite::Create(Texture::Load(png));
        if (!sprite) return nullptr;
        sprite->name = name;
        sprite->key = std::string(key);
        s.whole.emplace(std::string(key), sprite);
        return sprite;
    }

    // Splits at the last slash: "UI/Props/coin" gives the atlas "UI/Props" and the sprite "coin".
    // A key without a slash cannot name an atlas sprite.
    const std::size_t slash = key.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string atlasKey(key.substr(0, slash));
    const std::string_view spriteName = key.substr(slash + 1);
    std::shared_ptr<SpriteAtlas> atlas;
    if (auto it = s.atlases.find(atlasKey); it != s.atlases.end()) {
        atlas = it->second;
    } else {
        const std::filesystem::path json = root / (atlasKey + ".json");
        if (!std::filesystem::is_regular_file(json, ec)) return nullptr;
        atlas = SpriteAtlas::Load(json);
        if (!atlas) return nullptr;
        s.atlases.emplace(atlasKey, atlas);
    }
    // A missing sprite gives null quietly here, as Resolve reports the key.
    return atlas->HasSprite(spriteName) ? atlas->GetSprite(spriteName) : nullptr;
}

// Sprites held elsewhere live on, but resolving their keys afterwards loads new objects. The
// lookup and the run-time keys stay, since run-time sprites have no file to come back from.
void SpriteResolver::ClearCache() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.whole.clear();
    s.atlases.clear();
    s.resolved.clear();
}

}  // namespace engine
