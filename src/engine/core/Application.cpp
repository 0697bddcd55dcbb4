/*
 * Keeps the process-wide folders and flags behind Application's static functions. The folders sit
 * in one struct under a mutex, where an empty path means "not set" and makes the getter fall back
 * to a default. The persistent and content defaults are stored on first use, while the streaming
 * and resources defaults are worked out from ContentRoot on each call. The quit request and the
 * reachability are atomics; focus, pause and quitting are read straight from AppState without a
 * lock.
 */
#include "engine/core/Application.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "engine/core/AppState.h"
#include "engine/core/AtomicFile.h"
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

// Makes `path` and its missing parents; each folder made here is for its user only (0700, less the
// umask). Folders that exist keep their permissions.
std::error_code MakeUserFolders(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return {};
    std::vector<std::filesystem::path> missing;
    // Collects the missing folders from the deepest upwards. For /a/b/c with only /a present the
    // list is /a/b/c, /a/b, and the reverse loop below then makes /a/b first.
    for (std::filesystem::path p = path; !p.empty(); p = p.parent_path()) {
        // symlink_status does not follow links, so a dangling link counts as present and ends the
        // walk.
        if (std::filesystem::exists(std::filesystem::symlink_status(p, ec))) break;
        missing.push_back(p);
        // The root is its own parent; without this test the loop would not end there.
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), S_IRWXU) == 0) continue;
        // Saved at once, because the is_directory call below may change errno.
        const int err = errno;
        if (err == EEXIST && std::filesystem::is_directory(*it, ec)) continue;  // made meanwhile
        return {err, std::generic_category()};
    }
    // Catches a path that exists but is not a folder: nothing was missing then, so no mkdir ran to
    // report it.
    if (!std::filesystem::is_directory(path, ec)) return std::make_error_code(std::errc::not_a_directory);
    return {};
}

std::atomic<bool> gQuitRequested{false};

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
    // Stores the default without making the folder; later changes to the environment no longer
    // affect it.
    if (p.persistent.empty()) p.persistent = DefaultPersistentDataPath();
    return p.persistent.string();
}

bool Application::SetPersistentDataPath(const std::filesystem::path& path) {
    std::error_code ec = MakeUserFolders(path);
    if (ec) {
        Console::LogError("Cannot create the data folder " + path.string() + ": " + ec.message());
        return false;
    }
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // No trailing separator: callers append "/Name" themselves.
    std::string text = (ec ? path : absolute).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    {
        // The lock covers just the assignment, so the file clean-up and logging below do not hold
        // up other threads asking for a path.
        Paths& p = P();
        std::lock_guard lock(p.mutex);
        p.persistent = text;
    }

    // Writes that a killed process never finished leave their temporary files; clear them now.
    const AtomicFile::CleanupResult cleanup = AtomicFile::RemoveStaleTemporaries(text);
    if (!cleanup.removed.empty()) {
        Console::Log("Removed " + std::to_string(cleanup.removed.size()) +
                     " unfinished temporary files from the data folder " + text);
    }
    // Failed removals only give warnings; the folder itself is usable, so the call still succeeds.
    for (const std::string& error : cleanup.errors) Console::LogWarning(error);
    return true;
}

std::filesystem::path Application::ContentRoot() {
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    // The environment variable is consulted only while no root is stored. Passing an empty path to
    // SetContentRoot brings this lookup back.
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
    // Must come before the lock: ContentRoot takes the same mutex, which is not recursive, so
    // calling it with the lock held would deadlock.
    std::filesystem::path root = ContentRoot();
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    // The default is not stored, so it follows a later SetContentRoot: with the root /c the result
    // is /c/packaged.
    return (p.streaming.empty() ? root / "packaged" : p.streaming).string();
}

void Application::SetStreamingAssetsPath(const std::filesystem::path& path) {
    Paths& p = P();
    std::lock_guard lock(p.mutex);
    p.streaming = path;
}

std::string Application::resourcesPath() {
    // Fetched before locking for the same reason as in streamingAssetsPath.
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

void Application::Quit() {
    // exchange returns the previous value, so of several callers, even at the same moment, just
    // one logs the request until it is cleared.
    if (!gQuitRequested.exchange(true)) Console::Log("The application was asked to quit.");
}
bool Application::quitRequested() { return gQuitRequested.load(); }
void Application::ClearQuitRequest() { gQuitRequested.store(false); }

std::string Application::platformName() { return "Linux"; }

#ifndef PH_APP_VERSION
// Used when the build does not define a version.
#define PH_APP_VERSION "0.0.0"
#endif
std::string Application::version() { return PH_APP_VERSION; }

}  // namespace engine
