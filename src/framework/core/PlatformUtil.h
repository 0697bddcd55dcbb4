#pragma once
// Facts about the build and the platform the game presents itself as.

#include <string>
#include <string_view>

namespace ph {

class PlatformUtil {
public:
    // The platform name the game reports to its services: "Android".
    static std::string GetPlatformName();
    // Whether this build keeps info and warning logs (ENABLE_LOG); false in release.
    static bool IsEnableLog();
    // Whether this is a debug build (DEBUG); false in release.
    static bool IsDebug();
    // The app's packaged-assets folder joined with a relative path ("" gives the folder itself).
    static std::string GetSteamingAssetsPath(std::string_view pathToStreamingFolder);
};

}  // namespace ph
