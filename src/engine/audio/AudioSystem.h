#pragma once
// Sound output while the object lives: opens SDL's audio and the mixer, or shares the device that
// another AudioSystem (or a clip loaded through one) holds open. Any number may exist; the device
// closes when the last holder goes.
//
// When no device can be opened (no sound card, an unknown SDL_AUDIODRIVER) the system runs
// silent: clips still load, and sources still play and end on time, counted by frames, unheard.
// Sources keep that frame clock in every mode, so game logic sees the same timing everywhere.
//
//     engine::AudioSystem audio;                  // one for the app's run
//     auto clip = engine::AudioClip::LoadNamed("bg");
//
// Main thread only.

#include <memory>
#include <string>

namespace engine {

namespace audio_internal {
class AudioDevice;
}

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when this system found no device: everything plays unheard.
    bool silent() const { return device_ == nullptr; }
    // The SDL audio driver in use ("dummy", "pulseaudio", ...); empty when silent.
    std::string driver() const;

    // Whether a device is open now (held by an AudioSystem or by a clip loaded while one was).
    static bool deviceOpen();

private:
    std::shared_ptr<audio_internal::AudioDevice> device_;
};

}  // namespace engine
