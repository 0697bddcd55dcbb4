/*
 * Turns sound files into clips in one of two ways. With a device open, the device decodes the file
 * and the clip's length comes from the decoded bytes; without one, the length is worked out from
 * the file itself and the clip carries no samples. LoadNamed puts a name check, a folder lookup
 * and a cache of weak pointers in front of Load.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/DataPath.h"

namespace engine {
namespace {

using audio_internal::AudioDevice;

std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder;
    return folder;
}

// Clips loaded by name, by file; held weakly, so an unused clip is freed.
std::unordered_map<std::string, std::weak_ptr<AudioClip>>& NamedClips() {
    static std::unordered_map<std::string, std::weak_ptr<AudioClip>> clips;
    return clips;
}

// Starts at the last byte, the most significant one, and shifts it up as the others follow: 44 AC
// 00 00 (hex) becomes 0xAC44, which is 44100. The result holds at most 8 bytes.
std::uint64_t ReadLittleEndian(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// Length of a WAV file from its decoded samples.
std::optional<double> WavLength(const std::filesystem::path& file, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes) == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Only the byte count and the format are needed, so the samples can go at once.
    SDL_FreeWAV(buffer);
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) {
        error = "no samples";
        return std::nullopt;
    }
    // 16-bit stereo has 4 bytes per frame, so 176400 bytes at 44100 Hz last 1 second.
    return static_cast<double>(bytes) / frameBytes / spec.freq;
}

// Length of an Ogg Vorbis file: the last page's sample position over the stream's sample rate.
std::optional<double> OggVorbisLength(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    // Offset of the first or, with `last`, the final occurrence of `what`. The size test comes
    // before the subtraction, which would wrap round on a file shorter than the pattern.
    const auto find = [&data](std::string_view what, bool last) -> std::optional<std::size_t> {
        const auto matches = [&](std::size_t at) {
            return std::equal(what.begin(), what.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                              [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
        };
        if (data.size() < what.size()) return std::nullopt;
        const std::size_t end = data.size() - what.size();
        for (std::size_t i = 0; i <= end; ++i) {
            const std::size_t at = last ? end - i : i;
            if (matches(at)) return at;
        }
        return std::nullopt;
    };
    // Identification header: 0x01 "vorbis", version (4 bytes), channels (1), sample rate (4).
    const std::optional<std::size_t> header = find("\x01vorbis", false);
    const std::optional<std::size_t> lastPage = find("OggS", true);
    // Both fields must lie wholly inside the data before they are read. The rate follows 7 marker
    // bytes, 4 of version and 1 of channels, so it fills bytes 12 to 15 of the header; the sample
    // position fills bytes 6 to 13 of the page.
    if (!header || !lastPage || *header + 16 > data.size() || *lastPage + 14 > data.size()) {
        error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    const std::uint64_t rate = ReadLittleEndian(&data[*header + 12], 4);
    const std::uint64_t samples = ReadLittleEndian(&data[*lastPage + 6], 8);
    if (rate == 0) {
        error = "no sample rate";
        return std::nullopt;
    }
    // A last position of 88200 at 44100 Hz gives 2 seconds.
    return static_cast<double>(samples) / static_cast<double>(rate);
}

// The first four bytes choose the reader, not the extension. Whatever does not start with "OggS"
// goes to SDL's WAV reader, which supplies the error if it is no WAV either; a file under four
// bytes fails here.
std::optional<double> FileLength(const std::filesystem::path& file, std::string& error) {
    std::array<char, 4> magic{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(magic.data(), magic.size())) {
        error = "cannot read the file";
        return std::nullopt;
    }
    if (std::string_view(magic.data(), magic.size()) == "OggS") return OggVorbisLength(file, error);
    return WavLength(file, error);
}

}  // namespace

// Public so that std::make_shared can call it; the private Key type marks it as meant for Load.
AudioClip::AudioClip(Key, std::string name, float length, std::shared_ptr<AudioDevice> device,
                     audio_internal::ChunkPtr chunk)
    : name_(std::move(name)), length_(length), device_(std::move(device)), chunk_(std::move(chunk)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::string error;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Console::LogError("AudioClip: cannot load " + file.string() + ": no such file");
        return nullptr;
    }
    // Current never opens a device, so loading a clip does not start audio output by itself.
    std::shared_ptr<AudioDevice> device = AudioDevice::Current();
    if (device) {
        audio_internal::ChunkPtr chunk = device->Load(file, error);
        if (!chunk) {
            Console::LogError("AudioClip: cannot load " + file.string() + ": " + error);
            return nullptr;
        }
        // Taken before the call below, which moves both the device and the chunk away. The chunk
        // is already in the device's format, so its byte count is measured with the device's frame
        // size and rate.
        const auto length = static_cast<float>(device->SecondsOf(chunk->alen));
        return std::make_shared<AudioClip>(Key{}, file.stem().string(), length, std::move(device),
                                           std::move(chunk));
    }
    std::optional<double> length = FileLength(file, error);
    if (!length) {
        Console::LogError("AudioClip: cannot load " + file.string() + ": " + error);
        return nullptr;
    }
    // With neither device nor chunk, audible() is false, and AudioSource then keeps time without
    // asking for a voice.
    return std::make_shared<AudioClip>(Key{}, file.stem().string(), static_cast<float>(*length), nullptr,
                                       audio_internal::ChunkPtr());
}

std::shared_ptr<AudioClip> AudioClip::LoadNamed(std::string_view name) {
    // The name becomes part of a path below, so it is checked before any file is looked up.
    if (!DataPath::IsSafeName(name)) {
        Console::LogError("AudioClip: refused the clip name \"" + std::string(name) + "\"");
        return nullptr;
    }
    const std::filesystem::path dir = folder();
    // The order decides when both files exist: the .wav wins. If it then fails to load, the result
    // is null and the .ogg is not tried.
    for (const char* extension : {".wav", ".ogg"}) {
        const std::filesystem::path file = dir / (std::string(name) + extension);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto& cache = NamedClips();
        // The key is the whole path, so after SetFolder the same name cannot return a clip from
        // the earlier folder. A new or expired entry locks to null and leads to a load.
        std::shared_ptr<AudioClip> held = cache[file.string()].lock();
        // A clip loaded unheard is loaded again once a device is open.
        if (held && (held->audible() || !AudioDevice::Current())) return held;
        held = Load(file);
        // Replaces an unheard clip's entry; whoever holds the old clip keeps it as it was.
        if (held) cache[file.string()] = held;
        return held;
    }
    Console::LogError("AudioClip: no clip named \"" + std::string(name) + "\" in " + dir.string());
    return nullptr;
}

std::filesystem::path AudioClip::folder() {
    const std::filesystem::path& set = FolderSetting();
    return set.empty() ? Application::ContentRoot() / "sounds" : set;
}

// Affects later lookups only; clips already held stay as they are.
void AudioClip::SetFolder(const std::filesystem::path& folder) {
    FolderSetting() = folder;
}

}  // namespace engine
