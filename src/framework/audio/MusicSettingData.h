#pragma once
// The stored sound switches: the file "MusicSettingData" (MusicSettingManager), compact JSON in
// UTF-8 with the members in this order:
//     {"IsMusicMute":false,"IsAudioMute":false,"IsVibrate":false}

namespace ph {

struct MusicSettingData {
    // Music off.
    bool IsMusicMute = false;
    // Sound effects off.
    bool IsAudioMute = false;
    // Vibration switched OFF (true = no vibration); mirrors MusicManager::isVibrateMute.
    bool IsVibrate = false;

    template <typename V>
    void Fields(V& v) {
        v("IsMusicMute", IsMusicMute);
        v("IsAudioMute", IsAudioMute);
        v("IsVibrate", IsVibrate);
    }
};

}  // namespace ph
