/*
 * Converts the three sound switches to a small JSON file and back, and passes the loaded music
 * switch on to the ads' audio. A load either applies the file, sets an unreadable file aside and
 * applies nothing, or finds no file and both applies and writes the defaults. Once a bad file has
 * been moved away, the next load therefore starts from the defaults.
 */
#include "framework/audio/MusicSettingManager.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/MusicSettingData.h"
#include "framework/core/GameLog.h"
#include "framework/storage/FileTools.h"
#include "framework/storage/SerializeTools.h"
#include "framework/storage/StorageTool.h"
#include "sdk/ads/AdAudio.h"

namespace ph {
namespace {

constexpr const char* kFileName = "MusicSettingData";

// Moves an unreadable settings file next to itself as "<file>.bad", so it is neither lost nor read again.
void KeepAside(const std::string& path, const std::string& reason) {
    std::error_code ec;
    const std::string aside = path + ".bad";
    // The error_code overload reports a failed rename instead of throwing, so loading goes on and
    // the failure is logged below.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        GameLog::LogError("MusicSettingData cannot be read (" + reason + ") nor kept aside: " + ec.message());
    } else {
        GameLog::LogError("MusicSettingData cannot be read (" + reason + "); kept aside as " + aside);
    }
}

}  // namespace

std::string MusicSettingManager::FilePath() {
    return engine::Application::persistentDataPath() + "/" + kFileName;
}

void MusicSettingManager::LoadMusicSetting() {
    StorageTool::ClearLocalData<MusicSettingData>();
    // The manager is optional: without one the file is still read or created and the ads' audio is
    // still set.
    MusicManager* manager = MusicManager::InstanceExists() ? MusicManager::Instance() : nullptr;
    const std::string path = FilePath();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // Parsing fills a local record, so an exception halfway leaves the manager's switches
        // untouched.
        MusicSettingData data;
        try {
            data = SerializeTools::JsonUtilityStringToObj<MusicSettingData>(FileTools::ReadTextFile(path));
        } catch (const std::exception& e) {
            KeepAside(path, e.what());
            return;
        }
        if (manager != nullptr) {
            manager->isMusicMute = data.IsMusicMute;
            manager->isAudioMute = data.IsAudioMute;
            manager->isVibrateMute = data.IsVibrate;
        }
        sdk::ads::SetMuted(data.IsMusicMute);
        return;
    }
    if (manager != nullptr) {
        manager->isMusicMute = false;
        manager->isAudioMute = false;
        manager->isVibrateMute = false;
    }
    sdk::ads::SetMuted(false);
    SaveMusicSetting(false, false, false);
}

void MusicSettingManager::SaveMusicSetting(bool isBgMute, bool isEffectMute, bool isVibrate) {
    MusicSettingData data;
    data.IsMusicMute = isBgMute;
    data.IsAudioMute = isEffectMute;
    data.IsVibrate = isVibrate;
    FileTools::WriteTextFile(FilePath(), SerializeTools::JsonUtilityObjToString(data));
}

}  // namespace ph
