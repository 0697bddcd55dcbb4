/*
 * Shares one open mixer device among its holders and plays decoded sounds on its channels. Acquire
 * returns the device already open or opens one, and the destructor closes it when the last shared
 * pointer goes. Play gives each started sound a channel and a fresh generation number, which Stop
 * and SetVolume compare so that an old voice cannot touch a newer sound.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"

namespace engine::audio_internal {
namespace {

constexpr int kFrequency = MIX_DEFAULT_FREQUENCY;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
// Sounds that can be heard at once; a source beyond that plays unheard.
constexpr int kMixChannels = 32;

// Weak, so this record does not itself keep the device open.
std::weak_ptr<AudioDevice>& OpenDevice() {
    static std::weak_ptr<AudioDevice> device;
    return device;
}

// Scales to the mixer's whole-number range, 0 to 128, rounding to the nearest step: 0.6 gives
// 76.8, so 77.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void ChunkDeleter::operator()(Mix_Chunk* chunk) const noexcept {
    Mix_FreeChunk(chunk);
}

std::shared_ptr<AudioDevice> AudioDevice::Current() {
    return OpenDevice().lock();
}

std::shared_ptr<AudioDevice> AudioDevice::Acquire() {
    if (std::shared_ptr<AudioDevice> open = Current()) return open;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Console::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() +
                            "); sounds play silently.");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        Console::LogWarning(std::string("Audio: the sound device cannot be opened (") + Mix_GetError() +
                            "); sounds play silently.");
        // Undoes the steps that succeeded, so a later Acquire starts afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Asks for the format really opened, since SecondsOf must count in that one: 16-bit stereo
    // gives 16 / 8 * 2 = 4 bytes per frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    // Must match the size of generations_, which the constructor takes from the same constant.
    Mix_AllocateChannels(kMixChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    auto device = std::make_shared<AudioDevice>(Key{}, driver != nullptr ? driver : "", frequency,
                                                static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    OpenDevice() = device;
    return device;
}

// Channels start at generation 0 while sounds are numbered from 1, so no started sound matches an
// unused channel.
AudioDevice::AudioDevice(Key, std::string driver, int frequency, int bytesPerFrame)
    : driver_(std::move(driver)),
      frequency_(frequency),
      bytesPerFrame_(bytesPerFrame),
      generations_(kMixChannels, 0) {}

// Closes in the reverse order of opening, with all channels halted first. Audible clips hold the
// device, so their chunks are gone by now.
AudioDevice::~AudioDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// At 4 bytes per frame and 48000 Hz, 96000 bytes are 0.5 seconds.
double AudioDevice::SecondsOf(std::uint32_t bytes) const {
    if (frequency_ <= 0 || bytesPerFrame_ <= 0) return 0;
    return static_cast<double>(bytes) / bytesPerFrame_ / frequency_;
}

ChunkPtr AudioDevice::Load(const std::filesystem::path& file, std::string& error) const {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (stream == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // The stream is closed here: the mixer leaves it open when it rejects a file as too short.
    ChunkPtr chunk(Mix_LoadWAV_RW(stream, 0));
    if (!chunk) error = Mix_GetError();
    SDL_RWclose(stream);
    return chunk;
}

Voice AudioDevice::Play(Mix_Chunk* chunk, bool loop, float volume) {
    if (chunk == nullptr) return {};
    // The channel is chosen here, so its volume is set before the first sample is mixed.
    for (int channel = 0; channel < static_cast<int>(generations_.size()); ++channel) {
        if (Mix_Playing(channel) != 0) continue;
        Mix_Volume(channel, MixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
        // If a sound got channel 0 with generation 1 and ended, the next one there gets generation
        // 2; the first voice still says 1, so Owns rejects it.
        generations_[static_cast<std::size_t>(channel)] = nextGeneration_;
        return Voice{channel, nextGeneration_++};
    }
    return {};
}

// The range test comes first, so an empty voice (channel -1) is never used as an index. A finished
// sound still owns its channel until another is started there.
bool AudioDevice::Owns(const Voice& voice) const {
    return voice.channel >= 0 && voice.channel < static_cast<int>(generations_.size()) &&
           generations_[static_cast<std::size_t>(voice.channel)] == voice.generation;
}

void AudioDevice::Stop(const Voice& voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioDevice::SetVolume(const Voice& voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

}  // namespace engine::audio_internal
