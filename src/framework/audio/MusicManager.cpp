/*
 * Plays one background track and a rotating set of overlapping effects, with clips picked by name
 * from one library. Awake settles which object is the instance, loads the stored switches and only
 * then makes the players. The play methods check the switches on each call, while the mute setters
 * act on the players, update their flag and then store all three flags together.
 */
#include "framework/audio/MusicManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/FieldVisitor.h"
#include "framework/audio/MusicSettingManager.h"
#include "framework/audio/VibrationController.h"
#include "sdk/ads/AdAudio.h"

namespace ph {

void MusicManager::Awake() {
    MonoSingleton<MusicManager>::Awake();
    // An object already being destroyed must not load settings or gain players.
    if (gameObject()->isDestroying()) return;
    // Registers this manager as the instance, unless another one already is.
    if (Instance() != this) {
        engine::Destroy(gameObject());
        return;
    }
    // The loader writes the flags through Instance(), so this has to follow the check that this
    // object is the instance.
    MusicSettingManager::LoadMusicSetting();
    bgSource = gameObject()->AddComponent<engine::AudioSource>();
    // Emptied first so the list ends up with exactly effectAudioSourcePrefabNum players, the count
    // that the wrap in PlayEffectMusic relies on.
    effectSources.clear();
    for (int i = 0; i < effectAudioSourcePrefabNum; ++i) {
        effectSources.emplace_back(gameObject()->AddComponent<engine::AudioSource>());
    }
}

std::shared_ptr<engine::AudioClip> MusicManager::FindClip(std::string_view name) const {
    for (const auto& clip : clips) {
        // Null entries are skipped, and of two clips with the same name the earlier one wins.
        if (clip && clip->name() == name) return clip;
    }
    return nullptr;
}

void MusicManager::PlayBackgroundMusic(float volume, bool loop, std::string_view ClipName) {
    std::shared_ptr<engine::AudioClip> clip = FindClip(ClipName);
    if (!clip || !bgSource) return;
    bgSource->SetClip(std::move(clip));
    bgSource->SetVolume(volume);
    bgSource->SetLoop(loop);
    // Clip, volume and loop flag are set even while music is off, so SetBgMute(false) needs
    // nothing more than Play() to start this track.
    if (!isMusicMute) bgSource->Play();
}

void MusicManager::SetBgMute(bool isMute) {
    if (bgSource) {
        if (isMute) {
            bgSource->Stop();
        } else {
            bgSource->Play();
        }
    }
    sdk::ads::SetMuted(isMute);
    // SaveSettings reads the members, so the flag must change before the save.
    isMusicMute = isMute;
    SaveSettings();
}

void MusicManager::SetBgVolume(float volume) {
    if (bgSource) bgSource->SetVolume(volume);
}

void MusicManager::PlayEffectMusic(std::string_view ClipName, bool loop, float volume) {
    if (isAudioMute) return;
    std::shared_ptr<engine::AudioClip> clip = FindClip(ClipName);
    if (!clip) return;
    // An index set from outside the players' range starts the round again.
    if (CurEffectAudioSourceIndex < 0 ||
        CurEffectAudioSourceIndex >= static_cast<int>(effectSources.size())) {
        CurEffectAudioSourceIndex = 0;
    }
    // A missing player drops this effect, but the index below still advances, so the next effect
    // tries another player.
    if (engine::AudioSource* source =
            effectSources.empty() ? nullptr : effectSources[CurEffectAudioSourceIndex].get()) {
        source->SetClip(std::move(clip));
        source->SetVolume(volume);
        source->SetLoop(loop);
        source->Play();
    }
    // With five players, index 3 moves on to 4, and 4 wraps to 0.
    CurEffectAudioSourceIndex =
        CurEffectAudioSourceIndex == effectAudioSourcePrefabNum - 1 ? 0 : CurEffectAudioSourceIndex + 1;
}

void MusicManager::StopEffectMuisc(std::string_view clipName) {
    if (isAudioMute) return;
    std::shared_ptr<engine::AudioClip> clip = FindClip(clipName);
    if (!clip) return;
    for (const auto& source : effectSources) {
        // No early exit, because the same clip may be on several players at once.
        if (source && source->clip() == clip) source->Stop();
    }
}

void MusicManager::SetEffectMute(bool isMute) {
    if (isMute) {
        for (const auto& source : effectSources) {
            if (source) source->Stop();
        }
    }
    isAudioMute = isMute;
    SaveSettings();
}

void MusicManager::SetVibrate(bool isMute) {
    isVibrateMute = isMute;
    SaveSettings();
}

void MusicManager::Vibrate(sdk::HapticTypes hapticTypes) {
    if (!isVibrateMute) VibrationController::Instance().Vibration(hapticTypes);
}

void MusicManager::SaveSettings() const {
    MusicSettingManager::SaveMusicSetting(isMusicMute, isAudioMute, isVibrateMute);
}

void MusicManager::BindFields(MusicManager& m, engine::FieldVisitor& f) {
    f.Property<std::vector<std::string>>(
        "clips",
        [&] {
            std::vector<std::string> names;
            for (const auto& clip : m.clips) {
                if (clip) names.push_back(clip->name());
            }
            return names;
        },
        [&](std::vector<std::string> names) {
            m.clips.clear();
            for (const auto& name : names) {
                // A name that loads no clip is left out, so the library can be shorter than the
                // list read.
                if (auto clip = engine::AudioClip::LoadNamed(name)) m.clips.push_back(std::move(clip));
            }
        });
    f.Property<std::vector<engine::Keyframe>>(
        "RTLCurve",
        [&] {
            auto keys = m.RTLCurve.keys();
            return std::vector<engine::Keyframe>(keys.begin(), keys.end());
        },
        [&](std::vector<engine::Keyframe> keys) { m.RTLCurve = engine::AnimationCurve(std::move(keys)); });
}

}  // namespace ph
