#include "engine/render/PngDecoder.h"

#include <SDL.h>
#include <png.h>

#include <array>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian32(std::span<const std::byte> bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | std::to_integer<std::uint32_t>(bytes[at + i]);
    return v;
}

PngDecodeResult Failure(PngDecodeError error, std::string message) {
    PngDecodeResult result;
    result.error = error;
    result.message = std::move(message);
    return result;
}

// Checks the start of a PNG: its signature, its IHDR and the size it claims. A failure names the
// picture; success has no surface and no error.
PngDecodeResult CheckHeader(std::span<const std::byte> start, const std::string& name) {
    const std::optional<PngHeader> header = PngDecoder::ReadHeader(start);
    if (!header) return Failure(PngDecodeError::NotPng, name + ": not a PNG picture");
    const std::int64_t pixels = static_cast<std::int64_t>(header->width) * header->height;
    if (header->width > PngDecoder::kMaxSide || header->height > PngDecoder::kMaxSide ||
        pixels > PngDecoder::kMaxPixels) {
        return Failure(PngDecodeError::TooLarge,
                       name + ": a picture of " + std::to_string(header->width) + " x " +
                           std::to_string(header->height) + " pixels is over the limit of " +
                           std::to_string(PngDecoder::kMaxSide) + " pixels a side and " +
                           std::to_string(PngDecoder::kMaxPixels) + " pixels in all");
    }
    return {};
}

// What libpng reads from and where it leaves its error. Trivially destructible on purpose: libpng
// reports errors by longjmp, which must not skip a destructor.
struct ReadState {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    char error[200] = {};
};

// The picture after the transforms, as ReadInfo found it.
struct DecodedInfo {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::size_t rowBytes = 0;
    bool opaque = false;
    // A palette picture read as one index a pixel, each row expanded through `palette` as it is
    // read (faster than libpng's expansion, which passes over each row three times).
    bool indexed = false;
    // The ARGB8888 word of every index; indices past the palette are opaque black, as in libpng.
    std::array<std::uint32_t, 256> palette{};
};

// The ARGB8888 words of a palette and its tRNS alphas.
void BuildPalette(png_structp png, png_infop info, DecodedInfo& out) {
    out.palette.fill(0xFF000000u);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    png_bytep alpha = nullptr;
    int alphas = 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_get_tRNS(png, info, &alpha, &alphas, nullptr);
    for (int i = 0; i < count && i < 256; ++i) {
        const std::uint32_t a = i < alphas && alpha != nullptr ? alpha[i] : 0xFFu;
        out.palette[static_cast<std::size_t>(i)] = (a << 24) | (std::uint32_t{colours[i].red} << 16) |
                                                   (std::uint32_t{colours[i].green} << 8) | colours[i].blue;
    }
    for (int i = count; i < alphas && i < 256; ++i) {
        out.palette[static_cast<std::size_t>(i)] = std::uint32_t{alpha[i]} << 24;
    }
}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    std::snprintf(state->error, sizeof state->error, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {
    // Warnings (a damaged ancillary chunk, say) leave the picture usable; libpng skips the chunk.
}

void OnRead(png_structp png, png_bytep out, std::size_t count) {
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    if (state->size - state->at < count) png_error(png, "the data ends early");
    std::memcpy(out, state->data + state->at, count);
    state->at += count;
}

// Reads the header chunks and sets the transforms that turn any PNG into 8-bit ARGB8888 rows.
// False when libpng fails (the reason in the read state). Holds nothing with a destructor.
bool ReadInfo(png_structp png, png_infop info, DecodedInfo& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colorType = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);

    bool transparent = (colorType & PNG_COLOR_MASK_ALPHA) != 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
        if (colorType == PNG_COLOR_TYPE_PALETTE) {
            // Only an entry below full alpha makes the palette transparent.
            png_bytep alpha = nullptr;
            int count = 0;
            png_get_tRNS(png, info, &alpha, &count, nullptr);
            for (int i = 0; i < count && alpha != nullptr; ++i) transparent = transparent || alpha[i] != 0xFF;
        } else {
            transparent = true;  // a colour key
        }
    }
    out.width = width;
    out.height = height;
    out.opaque = !transparent;
    if (colorType == PNG_COLOR_TYPE_PALETTE && interlace == PNG_INTERLACE_NONE) {
        out.indexed = true;
        BuildPalette(png, info, out);
        if (depth < 8) png_set_packing(png);
        png_read_update_info(png, info);
        out.rowBytes = png_get_rowbytes(png, info);
        return true;
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    // 0xAARRGGBB is B, G, R, A in memory.
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
    // 0xAARRGGBB is A, R, G, B in memory.
    png_set_swap_alpha(png);
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
#endif
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    out.rowBytes = png_get_rowbytes(png, info);
    return true;
}

// Decodes every row into `rows`; an indexed picture goes through `indices`, a row of one byte a
// pixel. What follows the image data (text, time) is not needed, so the end is not read. False
// when libpng fails. Holds nothing with a destructor.
bool ReadRows(png_structp png, const DecodedInfo& info, png_bytepp rows, png_bytep indices) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (!info.indexed) {
        png_read_image(png, rows);
        return true;
    }
    for (png_uint_32 y = 0; y < info.height; ++y) {
        png_read_row(png, indices, nullptr);
        auto* out = reinterpret_cast<std::uint32_t*>(rows[y]);
        for (png_uint_32 x = 0; x < info.width; ++x) out[x] = info.palette[indices[x]];
    }
    return true;
}

// libpng's read and info structures, freed together.
class PngReader {
public:
    explicit PngReader(ReadState& state) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
        if (png_ != nullptr) {
            png_set_read_fn(png_, &state, OnRead);
            png_set_user_limits(png_, PngDecoder::kMaxSide, PngDecoder::kMaxSide);
        }
    }
    ~PngReader() { png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool ready() const { return png_ != nullptr && info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    // libpng's read state.
    png_structp png_ = nullptr;
    // The header chunks libpng read.
    png_infop info_ = nullptr;
};

// Decodes bytes whose header was checked already.
PngDecodeResult DecodeChecked(std::span<const std::byte> encoded, const std::string& name) {
    ReadState state;
    state.data = reinterpret_cast<const unsigned char*>(encoded.data());
    state.size = encoded.size();
    PngReader reader(state);
    if (!reader.ready()) return Failure(PngDecodeError::Corrupt, name + ": cannot be decoded: out of memory");
    const auto corrupt = [&] {
        return Failure(PngDecodeError::Corrupt, name + ": cannot be decoded: " + state.error);
    };
    DecodedInfo info;
    if (!ReadInfo(reader.png(), reader.info(), info)) return corrupt();
    if (info.rowBytes != static_cast<std::size_t>(info.width) * (info.indexed ? 1 : 4)) {
        return Failure(PngDecodeError::Corrupt,
                       name + ": cannot be decoded: unexpected rows after the transforms");
    }
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(info.width), static_cast<int>(info.height), 32, PngDecoder::kPixelFormat));
    if (!surface) return Failure(PngDecodeError::Corrupt, name + ": cannot be decoded: " + SDL_GetError());
    std::vector<png_bytep> rows(info.height);
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = pixels + y * static_cast<std::size_t>(surface->pitch);
    std::vector<png_byte> indices(info.indexed ? info.rowBytes : 0);
    if (!ReadRows(reader.png(), info, rows.data(), indices.data())) return corrupt();
    PngDecodeResult result;
    result.surface = std::move(surface);
    result.opaque = info.opaque;
    return result;
}

}  // namespace

std::optional<PngHeader> PngDecoder::ReadHeader(std::span<const std::byte> start) {
    if (start.size() < kHeaderBytes) return std::nullopt;
    if (std::memcmp(start.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
    // The first chunk is IHDR, 13 bytes long, starting with the width and the height.
    if (BigEndian32(start, 8) != 13 || std::memcmp(start.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t width = BigEndian32(start, 16);
    const std::uint32_t height = BigEndian32(start, 20);
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return std::nullopt;
    return PngHeader{static_cast<int>(width), static_cast<int>(height)};
}

PngDecodeResult PngDecoder::Decode(std::span<const std::byte> encoded, const std::string& name) {
    if (encoded.empty()) return Failure(PngDecodeError::NotPng, name + ": no data");
    if (encoded.size() > kMaxFileBytes) {
        return Failure(PngDecodeError::TooLarge,
                       name + ": " + std::to_string(encoded.size()) + " bytes is too much for a PNG");
    }
    if (PngDecodeResult refused = CheckHeader(encoded, name); refused.error != PngDecodeError::None)
        return refused;
    return DecodeChecked(encoded, name);
}

std::optional<std::vector<std::byte>> PngDecoder::ReadFile(const std::filesystem::path& file,
                                                           PngDecodeResult& failure) {
    const std::string name = file.string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        failure = Failure(PngDecodeError::Unreadable, name + ": no such file");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!in || ec) {
        failure = Failure(PngDecodeError::Unreadable, name + ": cannot be opened");
        return std::nullopt;
    }
    std::vector<std::byte> bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kHeaderBytes)));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (PngDecodeResult refused = CheckHeader(bytes, name); refused.error != PngDecodeError::None) {
        failure = std::move(refused);
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        failure = Failure(PngDecodeError::TooLarge,
                          name + ": " + std::to_string(size) + " bytes is too much for a PNG");
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data() + kHeaderBytes),
            static_cast<std::streamsize>(size - kHeaderBytes));
    if (static_cast<std::uintmax_t>(in.gcount()) != size - kHeaderBytes) {
        failure = Failure(PngDecodeError::Unreadable, name + ": cannot be read whole");
        return std::nullopt;
    }
    return bytes;
}

PngDecodeResult PngDecoder::DecodeFile(const std::filesystem::path& file) {
    PngDecodeResult failure;
    const std::optional<std::vector<std::byte>> bytes = ReadFile(file, failure);
    if (!bytes) return failure;
    return DecodeChecked(*bytes, file.string());
}

}  // namespace engine
