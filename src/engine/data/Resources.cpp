/*
 * Reads templates and texts from the resources folder, checking each path segment by segment
 * before going to the disk. Parsed templates go into one map for the whole process, guarded by a
 * mutex, so later callers of a path get the same read-only object until the cache is cleared.
 * Texts are read afresh on each call. Malformed JSON ends in a log line and null, not in an
 * exception.
 */
#include "engine/data/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

std::mutex gMutex;
std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> gPrefabs;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    std::size_t start = 0;
    // Takes one segment at a time: "a/b" gives "a", then "b", after which start is 4, past the
    // size of 3. A doubled slash, as in "a//b", shows up as an empty segment.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == ".." || segment.find('\\') != std::string_view::npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) {
    {
        // Held for the lookup only, so other threads do not wait during the file read and parse
        // below. Two threads may then load one path at once; each gets a whole template and the
        // later one stays in the map.
        std::lock_guard lock(gMutex);
        if (auto it = gPrefabs.find(path); it != gPrefabs.end()) return it->second;
    }
    if (!IsSafePath(path)) {
        Console::LogError("Not a resources path: " + std::string(path));
        return nullptr;
    }
    const std::filesystem::path file = std::filesystem::path(Application::resourcesPath()) / (std::string(path) + ".json");
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
        Console::LogError("No template " + std::string(path) + " at " + file.string());
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>();
    try {
        prefab->tree = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        Console::LogError("The template " + file.string() + " is not valid JSON: " + e.what());
        return nullptr;
    }
    if (!prefab->tree.is_object()) {
        Console::LogError("The template " + file.string() + " is not an object tree");
        return nullptr;
    }
    const auto name = prefab->tree.find("name");
    prefab->name = name != prefab->tree.end() && name->is_string() ? name->get<std::string>() : "GameObject";
    prefab->path = std::string(path);
    std::lock_guard lock(gMutex);
    gPrefabs[std::string(path)] = prefab;
    return prefab;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsSafePath(path)) {
        Console::LogError("Not a resources path: " + std::string(path));
        return std::nullopt;
    }
    const std::filesystem::path base = std::filesystem::path(Application::resourcesPath()) / std::string(path);
    for (const char* ext : {".json", ".txt", ".bytes"}) {
        if (auto text = ReadFile(base.string() + ext)) return text;
    }
    return std::nullopt;
}

void Resources::ClearCache() {
    std::lock_guard lock(gMutex);
    // Templates that callers still hold stay alive through their shared_ptr; only the map's
    // references go.
    gPrefabs.clear();
}

}  // namespace engine
