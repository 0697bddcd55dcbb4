// Cost of loading a picture from an asset archive: a 2048 x 2048 picture cut into 16 tiles of
// 512 x 512, each a PNG in one zip with its manifest, made once at start in a temporary folder.
//   BM_ArchiveTiles          open the archive, decode the 16 tiles to textures (LoadAsset), unload.
//   BM_ArchiveTilesAsync     the same with LoadFromFileAsync and 16 LoadAssetAsync at once: the
//                            tiles decode side by side on the worker pool. Wall time.
//   BM_MemoryTiles           decoding the same 16 PNGs from memory, one after another (counter
//                            kb_per_png: the size of one tile's PNG).
//   BM_MemoryTilesParallel   the same 16 decodes on the worker pool at once. Wall time.
//   BM_ArchiveOverMemory     BM_ArchiveTiles and BM_MemoryTiles in turn; counter
//                            archive_over_memory = archive time / memory-only time.
// Figures and their reading are in docs/content.md.

#include <benchmark/benchmark.h>
#include <zip.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/content/AssetBundle.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kTiles = 16;
constexpr int kTileSize = 512;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The 16 tiles of one picture: smooth colour with some grain, so the PNGs compress like art
// rather than like flat colour.
struct Picture {
    std::filesystem::path folder;
    std::filesystem::path archive;
    std::vector<std::string> pngs;

    Picture() {
        folder = std::filesystem::temp_directory_path() / ("ph-asset-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::mt19937 random(11);
        std::uniform_int_distribution<int> grain(-12, 12);
        for (int t = 0; t < kTiles; ++t) {
            engine::Image tile(kTileSize, kTileSize);
            const int ox = (t % 4) * kTileSize;
            const int oy = (t / 4) * kTileSize;
            for (int y = 0; y < kTileSize; ++y) {
                for (int x = 0; x < kTileSize; ++x) {
                    auto channel = [&](int base) {
                        return static_cast<std::uint8_t>(std::clamp(base + grain(random), 0, 255));
                    };
                    tile.SetPixel(x, y,
                                  {channel((ox + x) / 8), channel((oy + y) / 8),
                                   channel(128 + (ox + x - oy - y) / 16), 255});
                }
            }
            const auto file = folder / ("tile_" + std::to_string(t) + ".png");
            if (!tile.SavePng(file)) throw std::runtime_error("cannot write " + file.string());
            pngs.push_back(ReadFile(file));
        }
        archive = folder / "picture_map.ab";
        WriteArchive();
    }
    ~Picture() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    static std::string Name(int t) { return "tile_" + std::to_string(t); }

    void WriteArchive() const {
        nlohmann::json assets = nlohmann::json::array();
        for (int t = 0; t < kTiles; ++t) {
            assets.push_back({{"name", Name(t)}, {"type", "Texture"}, {"path", "tiles/" + Name(t) + ".png"}});
        }
        const std::string manifest = nlohmann::json{{"name", "picture_map"}, {"assets", assets}}.dump();
        int error = 0;
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (zip == nullptr) throw std::runtime_error("cannot create the archive");
        auto add = [zip](const std::string& name, const std::string& bytes, bool store) {
            zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
            const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
            // PNGs are compressed already: stored as they are, as the content builder does.
            if (store) zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        };
        add("manifest.json", manifest, false);
        for (int t = 0; t < kTiles; ++t)
            add("tiles/" + Name(t) + ".png", pngs[static_cast<std::size_t>(t)], true);
        if (zip_close(zip) != 0) throw std::runtime_error("cannot write the archive");
    }
};

const Picture& ThePicture() {
    static const Picture picture;
    return picture;
}

void Pump(const std::function<bool()>& done) {
    while (!done()) {
        if (engine::MainThread::Pump() == 0) std::this_thread::yield();
    }
}

double LoadFromArchive() {
    const auto start = std::chrono::steady_clock::now();
    auto loaded = engine::AssetBundle::LoadFromFile(ThePicture().archive);
    if (!loaded) throw std::runtime_error(loaded.message);
    for (int t = 0; t < kTiles; ++t) {
        auto tile = loaded.bundle->LoadAsset<engine::Texture>(Picture::Name(t));
        if (!tile) throw std::runtime_error("a tile did not load");
        benchmark::DoNotOptimize(tile);
    }
    loaded.bundle->Unload(true);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double DecodeFromMemory() {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& png : ThePicture().pngs) {
        auto tile = engine::Texture::LoadFromMemory(std::as_bytes(std::span(png.data(), png.size())), "tile");
        if (!tile) throw std::runtime_error("a tile did not decode");
        benchmark::DoNotOptimize(tile);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ArchiveTiles(benchmark::State& state) {
    ThePicture();
    for (auto _ : state) LoadFromArchive();
}
BENCHMARK(BM_ArchiveTiles)->Unit(benchmark::kMillisecond);

void BM_ArchiveTilesAsync(benchmark::State& state) {
    ThePicture();
    engine::MainThread::BindToCurrentThread();
    for (auto _ : state) {
        auto open = engine::AssetBundle::LoadFromFileAsync(ThePicture().archive);
        Pump([&] { return open.IsCompleted(); });
        auto bundle = open.Result().bundle;
        std::vector<engine::Task<engine::AssetPtr<engine::Texture>>> tiles;
        for (int t = 0; t < kTiles; ++t)
            tiles.push_back(bundle->LoadAssetAsync<engine::Texture>(Picture::Name(t)));
        for (auto& tile : tiles) Pump([&] { return tile.IsCompleted(); });
        bundle->Unload(true);
    }
}
BENCHMARK(BM_ArchiveTilesAsync)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemoryTiles(benchmark::State& state) {
    std::size_t bytes = 0;
    for (const std::string& png : ThePicture().pngs) bytes += png.size();
    for (auto _ : state) DecodeFromMemory();
    state.counters["kb_per_png"] = static_cast<double>(bytes) / kTiles / 1024;
}
BENCHMARK(BM_MemoryTiles)->Unit(benchmark::kMillisecond);

void BM_MemoryTilesParallel(benchmark::State& state) {
    ThePicture();
    engine::MainThread::BindToCurrentThread();
    for (auto _ : state) {
        std::vector<engine::Task<std::shared_ptr<engine::Texture>>> tiles;
        for (const std::string& png : ThePicture().pngs) {
            tiles.push_back(engine::RunAsync([&png] {
                return engine::Texture::LoadFromMemory(std::as_bytes(std::span(png.data(), png.size())),
                                                       "tile");
            }));
        }
        for (auto& tile : tiles) Pump([&] { return tile.IsCompleted(); });
    }
}
BENCHMARK(BM_MemoryTilesParallel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArchiveOverMemory(benchmark::State& state) {
    ThePicture();
    double archive = 0;
    double memory = 0;
    for (auto _ : state) {
        archive += LoadFromArchive();
        memory += DecodeFromMemory();
    }
    state.counters["archive_over_memory"] = memory > 0 ? archive / memory : 0;
}
BENCHMARK(BM_ArchiveOverMemory)->Unit(benchmark::kMillisecond);

}  // namespace
