#include "framework/core/PlatformUtil.h"

#include <filesystem>

#include "engine/core/Application.h"

namespace ph {

std::string PlatformUtil::GetPlatformName() {
    return "Android";
}

// Read here, in the library, so every caller sees the library's build switches.
bool PlatformUtil::IsEnableLog() {
#ifdef ENABLE_LOG
    return true;
#else
    return false;
#endif
}

bool PlatformUtil::IsDebug() {
#ifdef DEBUG
    return true;
#else
    return false;
#endif
}

std::string PlatformUtil::GetSteamingAssetsPath(std::string_view pathToStreamingFolder) {
    const std::filesystem::path root = engine::Application::streamingAssetsPath();
    if (pathToStreamingFolder.empty()) return root.string();
    return (root / pathToStreamingFolder).string();
}

}  // namespace ph
