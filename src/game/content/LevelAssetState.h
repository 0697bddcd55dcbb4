#pragma once
// The state of one copy (live or staged) of a level file on the device.

#include <string>

namespace ph {

enum class LevelAssetState : int {
    NoDownload = 0,       // no usable copy
    StartDownload = 1,    // a download is queued or running
    DownloadSuccess = 2,  // not used
    DownloadFail = 3,     // the latest download failed; a retry may be waiting (see LevelIndependentAssets)
    StartLoad = 4,        // not used
    LoadSuccess = 5,      // not used
    LoadFail = 6,         // not used
    Save2Local = 7,       // the copy is on the device or in the app package
    Error = 8,            // only ever cleared (ResetError)
};

// The state's name ("Save2Local"); a value outside the enum gives its number.
inline std::string ToString(LevelAssetState state) {
    switch (state) {
        case LevelAssetState::NoDownload:
            return "NoDownload";
        case LevelAssetState::StartDownload:
            return "StartDownload";
        case LevelAssetState::DownloadSuccess:
            return "DownloadSuccess";
        case LevelAssetState::DownloadFail:
            return "DownloadFail";
        case LevelAssetState::StartLoad:
            return "StartLoad";
        case LevelAssetState::LoadSuccess:
            return "LoadSuccess";
        case LevelAssetState::LoadFail:
            return "LoadFail";
        case LevelAssetState::Save2Local:
            return "Save2Local";
        case LevelAssetState::Error:
            return "Error";
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace ph
