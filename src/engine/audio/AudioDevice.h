#pragma once
// The mixer device that AudioSystem handles, audible clips and playing sources share (engine-internal;
// game code uses AudioSystem, AudioClip and AudioSource). It stays open while anything holds it.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine::audio_internal {

// Frees a decoded sound with the mixer.
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const noexcept;
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// One sound started on a mixer channel. It goes stale once the channel is given to another sound.
struct Voice {
    int channel = -1;
    std::uint64_t generation = 0;

    explicit operator bool() const { return channel >= 0; }
};

class AudioDevice {
public:
    // The open device, opening it when none is open; null when no device can be opened (the
    // reason is a console warning).
    static std::shared_ptr<AudioDevice> Acquire();
    // The open device, or null; never opens one.
    static std::shared_ptr<AudioDevice> Current();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The SDL audio driver the device runs on ("dummy", "pulseaudio", ...).
    const std::string& driver() const { return driver_; }
    // Seconds of sound in `bytes` of the device's format.
    double SecondsOf(std::uint32_t bytes) const;

    // Decodes a WAV or Ogg Vorbis file into the device's format; null with the reason in `error`.
    ChunkPtr Load(const std::filesystem::path& file, std::string& error) const;

    // Starts `chunk` on a free channel at `volume` (0..1), once or looping endlessly. An empty
    // voice when every channel is busy (the sound is then not heard).
    Voice Play(Mix_Chunk* chunk, bool loop, float volume);
    // Halts the voice's sound; nothing when the voice is stale.
    void Stop(const Voice& voice);
    void SetVolume(const Voice& voice, float volume);

private:
    struct Key {};

public:
    AudioDevice(Key, std::string driver, int frequency, int bytesPerFrame);

private:
    bool Owns(const Voice& voice) const;

    std::string driver_;
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
    // The generation of the sound each channel was last given; a voice with another one is stale.
    std::vector<std::uint64_t> generations_;
    std::uint64_t nextGeneration_ = 1;
};

}  // namespace engine::audio_internal
