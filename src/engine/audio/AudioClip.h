#pragma once
// A sound loaded from a WAV or Ogg Vorbis file, played by AudioSource. Clips are shared
// (std::shared_ptr): a clip stays loaded while a source or a list holds it.
//
// A clip loaded while a device is open (see AudioSystem) is decoded for it and keeps the device
// open; one loaded without a device only knows its length and plays unheard.
// Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioClip {
public:
    // Loads a file; null (and a console error naming the file and the reason) when it is missing
    // or not a sound.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    // The clip of that name in the sounds folder ("<name>.wav", else "<name>.ogg"), loaded once and
    // shared while it is held. Null with a console error when there is none or the name is not a
    // plain file name.
    static std::shared_ptr<AudioClip> LoadNamed(std::string_view name);

    // The folder LoadNamed reads: content/sounds by default.
    static std::filesystem::path folder();
    // An empty path restores the default.
    static void SetFolder(const std::filesystem::path& folder);

    // The file's name without its extension.
    const std::string& name() const { return name_; }
    // Seconds of sound.
    float length() const { return length_; }
    // Whether the clip was decoded for an open device (else it plays unheard).
    bool audible() const { return chunk_ != nullptr; }

private:
    friend class AudioSource;
    struct Key {};

public:
    AudioClip(Key, std::string name, float length, std::shared_ptr<audio_internal::AudioDevice> device,
              audio_internal::ChunkPtr chunk);

private:
    const std::shared_ptr<audio_internal::AudioDevice>& device() const { return device_; }
    Mix_Chunk* chunk() const { return chunk_.get(); }

    std::string name_;
    float length_ = 0;
    // Declared before the chunk, so the chunk is freed while the device is still open.
    std::shared_ptr<audio_internal::AudioDevice> device_;
    audio_internal::ChunkPtr chunk_;
};

}  // namespace engine
