#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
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

std::span<const std::byte> Bytes(const std::string& s) {
    return std::as_bytes(std::span(s.data(), s.size()));
}

std::uint32_t Crc32(const std::string& bytes, std::size_t from, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < from + count; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// A valid PNG whose header claims another size (with the header's checksum made right), so only
// the claim can be the reason for a refusal.
std::string ClaimingSize(std::string png, std::uint32_t width, std::uint32_t height) {
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    PutBigEndian(png, 29, Crc32(png, 12, 17));
    return png;
}

bool AnyErrorMentions(const test_support::ConsoleCapture& console, const std::string& a, const std::string& b = {}) {
    for (const auto& e : console.Errors()) {
        if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
    }
    return false;
}

class PngDecoderTest : public test_support::EngineTest {
protected:
    // A PNG of varied pixels, so its image data spans more than a few bytes.
    std::string NoisePng(int width, int height) {
        engine::Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto v = static_cast<std::uint8_t>((x * 37 + y * 91 + x * y) & 0xFF);
                image.SetPixel(x, y, {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v ^ 0x5A), 255});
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
        console.Clear();
        const std::string bytes = ClaimingSize(small, c.width, c.height);
        const auto file = Write("big_" + std::to_string(c.width) + "_" + std::to_string(c.height) + ".png", bytes);

        const engine::PngDecodeResult fromFile = PngDecoder::DecodeFile(file);
        EXPECT_FALSE(fromFile);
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
        const auto file = Write("fake.png", c.bytes);
        console.ExpectError("Cannot load the texture net/picture: not a PNG picture");
        console.ExpectError("Cannot load the texture " + file.string() + ": not a PNG picture");
        console.ExpectError("Cannot read the picture " + file.string() + ": not a PNG picture");
        EXPECT_EQ(engine::Texture::Load(file), nullptr);
        EXPECT_FALSE(engine::Image::Load(file).has_value());
        EXPECT_TRUE(AnyErrorMentions(console, "net/picture", "not a PNG"));
        EXPECT_TRUE(AnyErrorMentions(console, file.string(), "not a PNG"));
    }
    EXPECT_EQ(PngDecoder::Decode({}, "nothing").error, PngDecodeError::NotPng);
    EXPECT_EQ(PngDecoder::DecodeFile(dataDir.path() / "missing.png").error, PngDecodeError::Unreadable);
}

TEST_F(PngDecoderTest, TruncatedPngsFailCleanlyAndWholeOnesDecode) {
    const std::string png = NoisePng(64, 64);
    ASSERT_GT(png.size(), 200u);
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
    const std::uint8_t v = (5 * 37 + 9 * 91 + 5 * 9) & 0xFF;
    EXPECT_EQ(texture->ReadPixels().GetPixel(5, 9),
              (engine::Color32{v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v ^ 0x5A), 255}));
}

TEST_F(PngDecoderTest, ArchiveTexturesGoThroughTheSameLimits) {
    const std::string png = NoisePng(4, 4);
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
