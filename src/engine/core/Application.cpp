#include "engine/core/Application.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/AppState.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

struct Paths {
    std::mutex mutex;
    std::filesystem::path persistent;
    std::filesystem::path content;
    std::filesystem::path streaming;
    std::filesystem::path resources;
};

Paths& P() {
    static Paths p;
    return p;
}

std::atomic<NetworkReachability> gReachability{NetworkReachability::ReachableViaLocalAreaNetwork};

}  // namespace

std::filesystem::path Application::DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "picture-hunt";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "picture-hunt";
    }
    return std::filesystem::temp_directory_path() / "picture-hunt";
}

std::string Application::persistentDataPath() {
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    if (p.persistent.empty()) p.persistent = DefaultPersistentDataPath();
    return p.persistent.string();
}

bool Application::SetPersistentDataPath(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        Console::LogError("Cannot create the data folder " + path.string() + ": " + ec.message());
        return false;
    }
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    p.persistent = (ec ? path : absolute).lexically_normal();
    // No trailing separator: callers append "/Name" themselves.
    std::string text = p.persistent.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    p.persistent = text;
    return true;
}

std::filesystem::path Application::ContentRoot() {
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    if (p.content.empty()) {
        if (const char* env = std::getenv("PH_CONTENT_DIR"); env != nullptr && *env != '\0') {
            p.content = env;
        } else {
            p.content = std::filesystem::path(PH_SOURCE_DIR) / "content";
        }
    }
    return p.content;
}

void Application::SetContentRoot(const std::filesystem::path& path) {
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    p.content = path;
}

std::string Application::streamingAssetsPath() {
    std::filesystem::path root = ContentRoot();
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    return (p.streaming.empty() ? root / "packaged" : p.streaming).string();
}

void Application::SetStreamingAssetsPath(const std::filesystem::path& path) {
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    p.streaming = path;
}

std::string Application::resourcesPath() {
    std::filesystem::path root = ContentRoot();
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    return (p.resources.empty() ? root / "resources" : p.resources).string();
}

void Application::SetResourcesPath(const std::filesystem::path& path) {
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    p.resources = path;
}

NetworkReachability Application::internetReachability() { return gReachability.load(); }
void Application::SetInternetReachability(NetworkReachability r) { gReachability.store(r); }

bool Application::isFocused() { return AppState::Get().focused; }
bool Application::isPaused() { return AppState::Get().paused; }
bool Application::isQuitting() { return AppState::Get().quitting; }

std::string Application::platformName() { return "Linux"; }

}  // namespace engine
