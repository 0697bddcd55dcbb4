#pragma once
// Reads and writes the sound switches of MusicManager in the settings file
// "<persistent data>/MusicSettingData" (see MusicSettingData). Main thread only.

#include <string>

namespace ph {

class MusicSettingManager {
public:
    // Loads the switches into the MusicManager instance (when one exists):
    // 1. deletes the settings file of the older binary form ("MusicSettingData_RELEASE.data");
    // 2. a readable file sets isMusicMute, isAudioMute and isVibrateMute from it and mutes the ads'
    //    audio exactly when music is off; a file that cannot be read or parsed is logged, kept aside
    //    as "MusicSettingData.bad", and the switches keep their values (all on) with the ads not told;
    // 3. without a file: all switches on, the ads unmuted, and the file written with all three false.
    static void LoadMusicSetting();
    // Replaces the file with a record of the three flags (written atomically; a failure is logged).
    static void SaveMusicSetting(bool isBgMute, bool isEffectMute, bool isVibrate);

    // The settings file.
    static std::string FilePath();
};

}  // namespace ph
