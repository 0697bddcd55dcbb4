/*
 * Tests the PNG decoder and the loaders that share its limits, with pictures made on the fly.
 * Noise pictures come from the engine's own writer or from libpng; some then get a false size, a
 * cut or a changed chunk name before they go through PngDecoder, Texture, Image or AssetBundle.
 * Bad input has to give the right error code and a logged error naming the file or the name given.
 * Good input is compared with SDL_image's pixels or with the samples it was written from. Expected
 * errors are registered on the console before the calls that log them.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/AssetBundle.h"
#include "engine/render/Image.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Texture.h"
#include "support/ContentFiles.h"
#include "support/EngineTest.h"

namespace {

using engine::PngDecodeError;
using engine::PngDecoder;

// A view, not a copy: the string has to stay alive and unchanged while the span is used.
std::span<const std::byte> Bytes(const std::string& s) {
    return std::as_bytes(std::span(s.data(), s.size()));
}

// The CRC-32 that PNG chunks carry, one bit at a time: start from all ones, fold in each byte,
// complement at the end. The range of count bytes at from must lie inside the string.
std::uint32_t Crc32(const std::string& bytes, std::size_t from, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < from + count; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the constant
        // is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its integers with the highest byte first: 16000 is 0x3E80 and becomes 00 00 3E 80.
// The string must already hold at + 4 bytes.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// A valid PNG whose header claims another size (with the header's checksum made right), so only
// the claim can be the reason for a refusal.
std::string ClaimingSize(std::string png, std::uint32_t width, std::uint32_t height) {
    // A PNG starts with an 8-byte signature, then the IHDR chunk: length at 8, type at 12, width
    // at 16, height at 20, five more bytes from 24, checksum at 29. The checksum covers type and
    // data, 4 + 13 = 17 bytes from 12, so it has to be computed after both sizes are in place.
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    PutBigEndian(png, 29, Crc32(png, 12, 17));
    return png;
}

// A PNG of any colour type, bit depth and interlacing, written by libpng's full writer so every
// kind a file can hold is covered. `rows` are the raw samples, packed as the bit depth packs them.
struct PngSpec {
    int width = 0;
    int height = 0;
    int colorType = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    bool interlaced = false;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;     // tRNS of a palette picture
    std::optional<png_color_16> colourKey;  // tRNS of a grey or colour picture
};

// libpng's write callback. The io pointer is the std::string given to png_set_write_fn, which
// therefore has to outlive the writing.
void AppendBytes(png_structp png, png_bytep data, std::size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// Holds nothing with a destructor: libpng leaves by longjmp on an error.
bool WriteRows(png_structp png, png_infop info, const PngSpec& spec, png_bytepp rows) {
    // setjmp returns 0 when first called and a nonzero value when libpng jumps back here after an
    // error, so a failed write ends as false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width), static_cast<png_uint_32>(spec.height),
                 spec.depth, spec.colorType, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty())
        png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
    // libpng takes tRNS in two forms: a list of alphas for palette entries, or one sample value
    // that counts as clear in a grey or RGB picture. If a spec sets both, the palette form wins.
    if (!spec.paletteAlpha.empty()) {
        png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()),
                     nullptr);
    } else if (spec.colourKey) {
        png_color_16 key = *spec.colourKey;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    // Writes the header and the chunks set above, so the png_set calls have to come before it.
    png_write_info(png, info);
    // png_write_image runs the Adam7 passes itself when interlacing is on, so the rows are whole
    // rows in both cases.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

std::string EncodePng(const PngSpec& spec, std::vector<std::vector<png_byte>>& rows) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendBytes, nullptr);
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    const bool written = WriteRows(png, info, spec, pointers.data());
    png_destroy_write_struct(&png, &info);
    EXPECT_TRUE(written);
    return out;
}

// Varied samples for every pixel layout: each byte a different mix of x and y.
std::vector<std::vector<png_byte>> NoiseRows(const PngSpec& spec) {
    const int channels = spec.colorType == PNG_COLOR_TYPE_PALETTE ? 1
                         : spec.colorType == PNG_COLOR_TYPE_GRAY  ? 1
                         : spec.colorType == PNG_COLOR_TYPE_GA    ? 2
                         : spec.colorType == PNG_COLOR_TYPE_RGB   ? 3
                                                                  : 4;
    // Rounded up to whole bytes: 13 pixels of 1 bit need (13 + 7) / 8 = 2 bytes, 13 RGB pixels of
    // 16 bits need 78.
    const std::size_t rowBytes = (static_cast<std::size_t>(spec.width) * channels * spec.depth + 7) / 8;
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(spec.height),
                                            std::vector<png_byte>(rowBytes));
    for (int y = 0; y < spec.height; ++y) {
        for (std::size_t i = 0; i < rowBytes; ++i)
            rows[y][i] = static_cast<png_byte>((i * 29 + y * 71 + i * y) & 0xFF);
        // Smaller depths need no such step: their palettes here hold 2 entries at 1 bit and 16 at
        // 4 bits, so any index fits.
        if (spec.colorType == PNG_COLOR_TYPE_PALETTE && spec.depth == 8) {
            for (auto& b : rows[y])
                b = static_cast<png_byte>(b % spec.palette.size());  // only entries that exist
        }
    }
    return rows;
}

// The products wrap modulo 256. Since 7 is odd, i * 7 gives a different red for each of up to 256
// entries, so a wrong index shows up as a wrong colour.
std::vector<png_color> Palette(std::size_t entries) {
    std::vector<png_color> palette(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        palette[i] = {static_cast<png_byte>(i * 7), static_cast<png_byte>(255 - i * 3),
                      static_cast<png_byte>(i * 13 + 5)};
    }
    return palette;
}

// What SDL_image decodes, converted to RGBA bytes: the result textures had before this decoder.
engine::Image SdlImageDecode(const std::string& png) {
    // The stream only points into png, and IMG_LoadPNG_RW leaves it open, so it is closed here
    // once decoding is done.
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    engine::SurfaceHandle decoded(IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
    if (!decoded) return {};
    return engine::Image::FromSurface(*decoded);
}

// Both texts have to occur in the same error, so a match cannot be pieced together from two
// unrelated ones. With b left out, a alone decides.
bool AnyErrorMentions(const test_support::ConsoleCapture& console, const std::string& a,
                      const std::string& b = {}) {
    for (const auto& e : console.Errors()) {
        if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
    }
    return false;
}

// Gives the tests their input: NoisePng returns the bytes of a picture that tests then damage, and
// Write stores such bytes and returns the path that the error messages are checked for.
class PngDecoderTest : public test_support::EngineTest {
protected:
    // A PNG of varied pixels, so its image data spans more than a few bytes.
    std::string NoisePng(int width, int height) {
        engine::Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Depends on x and y differently, so swapped coordinates are noticed: (5, 9) gives
                // 185 + 819 + 45 = 1049, and 1049 & 0xFF = 25, while (9, 5) gives 65.
                const auto v = static_cast<std::uint8_t>((x * 37 + y * 91 + x * y) & 0xFF);
                image.SetPixel(
                    x, y, {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v ^ 0x5A), 255});
            }
        }
        const auto file = dataDir.path() / "scratch" / "noise.png";
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(image.SavePng(file));
        return test_support::ReadTextFile(file);
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const auto file = dataDir.path() / "pictures" / name;
        test_support::WriteTextFile(file, bytes);
        return file;
    }
};

TEST_F(PngDecoderTest, PicturesOverTheSizeLimitAreRefusedFromTheirHeader) {
    const std::string small = NoisePng(4, 4);
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        bool refused;
    };
    // Two limits show in the table: 8192 pixels a side, and 4096 * 4096 = 16777216 pixels in
    // total, which 8192 * 2048 also reaches exactly. 4096 * 4097 and 8192 * 2049 keep within the
    // side limit and exceed only the total.
    const std::vector<Case> cases{
        {16000, 16000, true},  // a few bytes that would take 1 GB as RGBA
        {8193, 1, true},       // one pixel over the side limit
        {1, 8193, true},
        {4096, 4097, true},  // one row over the pixel count
        {8192, 2049, true},
        {4096, 4096, false},  // at the limits: the header passes, the (fake) data then fails
        {8192, 2048, false},
    };
    for (const auto& c : cases) {
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        SCOPED_TRACE(size);
        // The name remote/big is the same in each row, so errors left from the row before could
        // satisfy the checks below.
        console.Clear();
        const std::string bytes = ClaimingSize(small, c.width, c.height);
        const auto file =
            Write("big_" + std::to_string(c.width) + "_" + std::to_string(c.height) + ".png", bytes);

        const engine::PngDecodeResult fromFile = PngDecoder::DecodeFile(file);
        EXPECT_FALSE(fromFile);
        // The two error codes tell the stages apart: TooLarge comes from the header, Corrupt from
        // the image data, which still holds just 4 x 4 pixels.
        if (c.refused) {
            EXPECT_EQ(fromFile.error, PngDecodeError::TooLarge) << fromFile.message;
            EXPECT_NE(fromFile.message.find(file.string()), std::string::npos) << fromFile.message;
            EXPECT_NE(fromFile.message.find(size), std::string::npos) << fromFile.message;
        } else {
            EXPECT_EQ(fromFile.error, PngDecodeError::Corrupt) << fromFile.message;
        }
        console.ExpectError("Cannot load the texture " + file.string());
        console.ExpectError("Cannot load the texture remote/big");
        console.ExpectError("Cannot read the picture " + file.string());
        // Every entry point refuses it, naming the file or the name given.
        EXPECT_EQ(engine::Texture::Load(file), nullptr);
        EXPECT_EQ(engine::Texture::LoadFromMemory(Bytes(bytes), "remote/big"), nullptr);
        EXPECT_FALSE(engine::Image::Load(file).has_value());
        EXPECT_TRUE(AnyErrorMentions(console, file.string()));
        EXPECT_TRUE(AnyErrorMentions(console, "remote/big"));
        if (c.refused) EXPECT_TRUE(AnyErrorMentions(console, "remote/big", "over the limit"));
    }
    // Real pictures at the side limit decode.
    for (const auto& [w, h] : {std::pair{8192, 1}, std::pair{1, 8192}}) {
        const auto file = dataDir.path() / "pictures" / "strip.png";
        ASSERT_TRUE(engine::Image(w, h, {10, 20, 30, 255}).SavePng(file));
        auto texture = engine::Texture::Load(file);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), w);
        EXPECT_EQ(texture->height(), h);
    }
}

TEST_F(PngDecoderTest, OnlyPngBytesReachADecoder) {
    // A real BMP, which SDL_image would decode if asked to guess the format.
    std::string bmp;
    {
        const auto file = dataDir.path() / "scratch" / "real.bmp";
        std::filesystem::create_directories(file.parent_path());
        engine::SurfaceHandle surface = engine::Image(8, 8, {200, 0, 0, 255}).ToSurface();
        ASSERT_EQ(SDL_SaveBMP(surface.get(), file.string().c_str()), 0) << SDL_GetError();
        bmp = test_support::ReadTextFile(file);
        engine::SurfaceHandle guessed(IMG_Load(file.string().c_str()));
        ASSERT_NE(guessed, nullptr) << "the fixture is a picture SDL_image reads";
    }
    const std::string png = NoisePng(4, 4);
    std::string noIhdrFirst = png;
    noIhdrFirst.replace(12, 4, "IDAT");
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each row has to end in NotPng. png.substr(0, 20) ends after the width and lacks the height.
    // The GIF row gives its length, 13, because a plain C string would stop at the first zero
    // byte. 0x80000000 is 2^31, one more than PNG allows for a side, and counts as not a PNG, not
    // as too large.
    const std::vector<Case> cases{
        {"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16000" height="16000"><rect/></svg>)"},
        {"bmp", bmp},
        {"gif", std::string("GIF89a\x10\x00\x10\x00\x00\x00\x00", 13)},
        {"text", "garbage"},
        {"the signature alone", png.substr(0, 8)},
        {"a header cut short", png.substr(0, 20)},
        {"no IHDR first", noIhdrFirst},
        {"a zero width", ClaimingSize(png, 0, 4)},
        {"a width over 2^31", ClaimingSize(png, 0x80000000u, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        console.Clear();
        const engine::PngDecodeResult decoded = PngDecoder::Decode(Bytes(c.bytes), "net/picture");
        EXPECT_FALSE(decoded);
        EXPECT_EQ(decoded.error, PngDecodeError::NotPng) << decoded.message;
        EXPECT_EQ(decoded.message.rfind("net/picture: ", 0), 0u) << decoded.message;

        EXPECT_EQ(engine::Texture::LoadFromMemory(Bytes(c.bytes), "net/picture"), nullptr);
        // The file name ends in .png whatever the bytes are, so the contents have to decide.
        const auto file = Write("fake.png", c.bytes);
        console.ExpectError("Cannot load the texture net/picture: not a PNG picture");
        console.ExpectError("Cannot load the texture " + file.string() + ": not a PNG picture");
        console.ExpectError("Cannot read the picture " + file.string() + ": not a PNG picture");
        EXPECT_EQ(engine::Texture::Load(file), nullptr);
        EXPECT_FALSE(engine::Image::Load(file).has_value());
        EXPECT_TRUE(AnyErrorMentions(console, "net/picture", "not a PNG"));
        EXPECT_TRUE(AnyErrorMentions(console, file.string(), "not a PNG"));
    }
    // No bytes at all is a case of NotPng, while a missing file has a code of its own.
    EXPECT_EQ(PngDecoder::Decode({}, "nothing").error, PngDecodeError::NotPng);
    EXPECT_EQ(PngDecoder::DecodeFile(dataDir.path() / "missing.png").error, PngDecodeError::Unreadable);
}

TEST_F(PngDecoderTest, TruncatedPngsFailCleanlyAndWholeOnesDecode) {
    const std::string png = NoisePng(64, 64);
    ASSERT_GT(png.size(), 200u);
    // 24 bytes hold the signature and IHDR up to the height, enough to read the size, so the error
    // is Corrupt and not the NotPng that 20 bytes give in the test above. 33 bytes end exactly
    // after IHDR's checksum, and 45 lie 12 bytes into what follows.
    for (const std::size_t cut : {std::size_t{24}, std::size_t{33}, std::size_t{45}, png.size() / 2}) {
        SCOPED_TRACE(cut);
        console.Clear();
        const std::string bytes = png.substr(0, cut);
        const engine::PngDecodeResult decoded = PngDecoder::Decode(Bytes(bytes), "cut.png");
        EXPECT_FALSE(decoded);
        EXPECT_EQ(decoded.error, PngDecodeError::Corrupt) << decoded.message;
        console.ExpectError("cut.png: cannot be decoded");
        EXPECT_EQ(engine::Texture::Load(Write("cut.png", bytes)), nullptr);
        EXPECT_TRUE(AnyErrorMentions(console, "cut.png", "cannot be decoded"));
    }
    const engine::PngDecodeResult whole = PngDecoder::Decode(Bytes(png), "whole.png");
    ASSERT_TRUE(whole) << whole.message;
    EXPECT_EQ(whole.error, PngDecodeError::None);
    EXPECT_TRUE(whole.message.empty());
    auto texture = engine::Texture::LoadFromMemory(Bytes(png), "whole");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    // The same formula as in NoisePng for x = 5, y = 9. It gives 25, so the whole pixel is (25,
    // 230, 67, 255).
    const std::uint8_t v = (5 * 37 + 9 * 91 + 5 * 9) & 0xFF;
    EXPECT_EQ(
        texture->ReadPixels().GetPixel(5, 9),
        (engine::Color32{v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v ^ 0x5A), 255}));
}

TEST_F(PngDecoderTest, EveryKindOfPngDecodesToTheSamePixelsAsSdlImageAndSaysWhetherItIsOpaque) {
    png_color_16 greyKey{};
    greyKey.gray = 2;  // of a 2-bit grey picture: level 170
    png_color_16 rgbKey{};
    rgbKey.red = 29;
    rgbKey.green = 58;
    rgbKey.blue = 87;
    struct Case {
        const char* what;
        PngSpec spec;
        // Follows what the file declares and not a scan of the pixels: a palette with 64 alphas of
        // 255 is opaque, a picture with an alpha channel or a colour key is not.
        bool opaque;
        // SDL_image turns a keyed grey picture under 8 bits into colours; its samples say what it shows.
        bool fromSamples = false;
    };
    // The inner braces follow PngSpec's field order. A tRNS list may be shorter than the palette,
    // and entries past its end are opaque: {0} clears entry 0 of 16 and leaves the other 15 alone.
    const std::vector<Case> cases{
        {"palette", {13, 7, PNG_COLOR_TYPE_PALETTE, 8, false, Palette(200), {}, {}}, true},
        {"palette whose tRNS is all opaque",
         {13, 7, PNG_COLOR_TYPE_PALETTE, 8, false, Palette(64), std::vector<png_byte>(64, 255), {}},
         true},
        {"palette, 4 bits, one clear entry",
         {13, 7, PNG_COLOR_TYPE_PALETTE, 4, false, Palette(16), {0}, {}},
         false},
        {"palette, half-clear entries",
         {13, 7, PNG_COLOR_TYPE_PALETTE, 8, false, Palette(32), {255, 128, 0, 64}, {}},
         false},
        {"palette, 1 bit, interlaced", {13, 7, PNG_COLOR_TYPE_PALETTE, 1, true, Palette(2), {}, {}}, true},
        {"grey", {13, 7, PNG_COLOR_TYPE_GRAY, 8, false, {}, {}, {}}, true},
        {"grey, 1 bit", {13, 7, PNG_COLOR_TYPE_GRAY, 1, false, {}, {}, {}}, true},
        {"grey, 2 bits, a colour key", {13, 7, PNG_COLOR_TYPE_GRAY, 2, false, {}, {}, greyKey}, false, true},
        {"grey, 16 bits", {13, 7, PNG_COLOR_TYPE_GRAY, 16, false, {}, {}, {}}, true},
        {"grey and alpha", {13, 7, PNG_COLOR_TYPE_GA, 8, false, {}, {}, {}}, false},
        {"colour", {13, 7, PNG_COLOR_TYPE_RGB, 8, false, {}, {}, {}}, true},
        {"colour with a colour key", {13, 7, PNG_COLOR_TYPE_RGB, 8, false, {}, {}, rgbKey}, false},
        {"colour, 16 bits, interlaced", {13, 7, PNG_COLOR_TYPE_RGB, 16, true, {}, {}, {}}, true},
        {"colour and alpha", {13, 7, PNG_COLOR_TYPE_RGBA, 8, false, {}, {}, {}}, false},
        {"colour and alpha, 16 bits", {13, 7, PNG_COLOR_TYPE_RGBA, 16, false, {}, {}, {}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<png_byte>> rows = NoiseRows(c.spec);
        const std::string png = EncodePng(c.spec, rows);
        const engine::PngDecodeResult decoded = PngDecoder::Decode(Bytes(png), c.what);
        ASSERT_TRUE(decoded) << decoded.message;
        EXPECT_EQ(decoded.opaque, c.opaque);
        // The decoder's own layout, with nothing converted after it.
        EXPECT_EQ(decoded.surface->format->format, PngDecoder::kPixelFormat);
        const engine::Image ours = engine::Image::FromSurface(*decoded.surface);
        const engine::Image reference = SdlImageDecode(png);
        ASSERT_EQ(ours.width(), c.spec.width);
        ASSERT_EQ(reference.width(), ours.width());
        ASSERT_EQ(reference.height(), ours.height());
        int differing = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                const engine::Color32 a = ours.GetPixel(x, y);
                engine::Color32 b = reference.GetPixel(x, y);
                if (c.fromSamples) {
                    // Four 2-bit samples share a byte, the leftmost in the high bits: x = 5 is in
                    // byte 1, shifted right by 6 - 2 * 1 = 4.
                    const int level = (rows[y][x / 4] >> (6 - 2 * (x % 4))) & 3;
                    // Spreads the levels 0 to 3 over 0, 85, 170 and 255. The keyed level 2 keeps
                    // its grey of 170 and loses just its alpha.
                    const auto v = static_cast<std::uint8_t>(level * 85);
                    b = {v, v, v, static_cast<std::uint8_t>(level == greyKey.gray ? 0 : 255)};
                }
                if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) continue;
                // Only the first differing pixel is reported, which already fails the test; a
                // wrong layout could otherwise print 13 * 7 = 91 failures.
                if (++differing == 1) {
                    ADD_FAILURE() << "at " << x << "," << y << ": " << int(a.r) << " " << int(a.g) << " "
                                  << int(a.b) << " " << int(a.a) << " against " << int(b.r) << " " << int(b.g)
                                  << " " << int(b.b) << " " << int(b.a);
                }
            }
        }
        auto texture = engine::Texture::LoadFromMemory(Bytes(png), c.what);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->opaque(), c.opaque);
    }
    // 0xAARRGGBB words: a one-pixel picture of (10, 20, 30, 40).
    const auto file = dataDir.path() / "pictures" / "one.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(engine::Image(1, 1, {10, 20, 30, 40}).SavePng(file));
    const engine::PngDecodeResult one = PngDecoder::DecodeFile(file);
    ASSERT_TRUE(one) << one.message;
    std::uint32_t word = 0;
    // memcpy reads the four bytes as a native word, so the expected value does not depend on the
    // byte order: 40, 10, 20, 30 are 0x28, 0x0A, 0x14, 0x1E.
    std::memcpy(&word, one.surface->pixels, 4);
    EXPECT_EQ(word, 0x280A141Eu);
}

TEST_F(PngDecoderTest, ArchiveTexturesGoThroughTheSameLimits) {
    const std::string png = NoisePng(4, 4);
    // nlohmann::json turns a list of pairs that start with a string into an object and other lists
    // into an array, so assets is an array of three objects.
    const nlohmann::json manifest = {
        {"name", "pictures"},
        {"assets",
         {{{"name", "huge"}, {"type", "Texture"}, {"path", "tiles/huge.png"}},
          {{"name", "vector"}, {"type", "Texture"}, {"path", "tiles/vector.png"}},
          {{"name", "fine"}, {"type", "Texture"}, {"path", "tiles/fine.png"}}}}};
    const auto file = dataDir.path() / "archives" / "pictures.ab";
    test_support::WriteZip(file, {{"manifest.json", manifest.dump()},
                                  {"tiles/huge.png", ClaimingSize(png, 16000, 16000)},
                                  {"tiles/vector.png", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"},
                                  {"tiles/fine.png", png}});
    auto loaded = engine::AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(loaded) << loaded.message;
    // A failed texture logs twice: once from the decoding, with the reason, and once from the
    // bundle, with the path inside the archive.
    console.ExpectError("Cannot load the texture huge: a picture of 16000 x 16000 pixels is over the limit");
    console.ExpectError("Cannot load Texture huge: tiles/huge.png is not a picture");
    console.ExpectError("Cannot load the texture vector: not a PNG picture");
    console.ExpectError("Cannot load Texture vector: tiles/vector.png is not a picture");
    EXPECT_EQ(loaded.bundle->LoadAsset<engine::Texture>("huge"), nullptr);
    EXPECT_TRUE(AnyErrorMentions(console, "huge", "16000 x 16000"));
    EXPECT_EQ(loaded.bundle->LoadAsset<engine::Texture>("vector"), nullptr);
    EXPECT_TRUE(AnyErrorMentions(console, "vector", "not a PNG"));
    auto fine = loaded.bundle->LoadAsset<engine::Texture>("fine");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->width(), 4);
    loaded.bundle->Unload(true);
}

}  // namespace
