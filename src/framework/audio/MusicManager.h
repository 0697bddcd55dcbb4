#pragma once
// The game's audio: one background music player and five effect players used in turn, so up to
// five effects overlap. Keeps the three sound switches the settings screen changes (music off,
// sound effects off, vibration off), stored through MusicSettingManager on every change; music
// off also mutes the ads' audio. Also carries the easing curve of the right-to-left view animation.
//
// A scene singleton found in the loaded scenes (ExitsInScene) that survives scene loads. In scenes
// it is registered as "MusicManager" with its clip library and curve:
//     {"type": "MusicManager", "clips": ["bg", "btn_click"],
//      "RTLCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 1, "inTangent": 2}]}
// Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/AnimationCurve.h"
#include "framework/core/MonoSingleton.h"
#include "sdk/device/Haptics.h"

namespace engine {
class FieldVisitor;
}  // namespace engine

namespace ph {

class MusicManager : public MonoSingleton<MusicManager> {
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene, false}; }

    static constexpr int effectAudioSourcePrefabNum = 5;

    // The clip library (from the scene); a clip is found by its name.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // The ease of the right-to-left view animation (from the scene).
    engine::AnimationCurve RTLCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The background music player, made at start on this object.
    engine::Ref<engine::AudioSource> bgSource;
    // The five effect players, made at start on this object.
    std::vector<engine::Ref<engine::AudioSource>> effectSources;
    // The effect player to use next.
    int CurEffectAudioSourceIndex = 0;
    // Music off.
    bool isMusicMute = false;
    // Sound effects off.
    bool isAudioMute = false;
    // Vibration off.
    bool isVibrateMute = false;

    // Puts the named clip on the background player with the volume and loop flag, and starts it
    // unless music is off (then it waits, silent, for music to be switched on). An unknown name
    // changes nothing.
    void PlayBackgroundMusic(float volume = 0.75f, bool loop = true, std::string_view ClipName = "bg");
    // Stops (mute) or starts (unmute) the background player and mutes or unmutes the ads' audio
    // likewise; stores the switch.
    void SetBgMute(bool isMute);
    void SetBgVolume(float volume);
    // Plays the named clip on the next effect player (0, 1, 2, 3, 4, 0, ...), cutting what that
    // player was playing. Nothing while sound effects are off or for an unknown name.
    void PlayEffectMusic(std::string_view ClipName, bool loop = false, float volume = 0.6f);
    // Stops every effect player whose clip is the named one. Nothing while sound effects are off
    // or for an unknown name.
    void StopEffectMuisc(std::string_view clipName);
    // Muting stops all five effect players (unmuting resumes none); stores the switch.
    void SetEffectMute(bool isMute);
    // true switches vibration off; stores the switch.
    void SetVibrate(bool isMute);

    // One medium impact pulse through VibrationController, unless vibration is switched off: what a
    // tapped scene item and a match find do.
    void Vibrate(sdk::HapticTypes hapticTypes = sdk::HapticTypes::MediumImpact);

    // Reads or writes "clips" (by name) and "RTLCurve".
    static void BindFields(MusicManager& manager, engine::FieldVisitor& fields);

    // The clip of that name in the library; null when there is none.
    std::shared_ptr<engine::AudioClip> FindClip(std::string_view name) const;

protected:
    // Registers the instance, loads the settings, then makes the six players.
    void Awake() override;

private:
    void SaveSettings() const;
};

}  // namespace ph
