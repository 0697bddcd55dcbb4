#pragma once
// The pictures the game ships and downloads, as the catalogues name them: where each file lies in
// the content store (and, for a packaged picture, inside the app), the archives opened, the
// positions files parsed. Shared by the content check and the picture screenshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/AssetBundle.h"
#include "engine/content/ContentCatalog.h"
#include "game/content/ELevelType.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/content/PackagePictureConfig.h"

namespace picture_content {

namespace fs = std::filesystem;

inline const fs::path kContent = fs::path(PH_SOURCE_DIR) / "content";
inline const fs::path kStore = fs::path(PH_SOURCE_DIR) / "content-store";

// The grid of every picture: 4 x 4 tiles of 10.5 x 17.4 world units, lower left at the origin.
inline constexpr int kGrid = 4;
inline constexpr float kTileW = 10.5f;
inline constexpr float kTileH = 17.4f;
inline constexpr float kPictureW = kGrid * kTileW;
inline constexpr float kPictureH = kGrid * kTileH;

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::string CatalogueFile(ph::ELevelType type) {
    return "levelconfigs/" + ph::ToString(type) + ".json";
}

inline ph::OneTypesLevelConfig LoadCatalogue(ph::ELevelType type) {
    const fs::path file = kContent / CatalogueFile(type);
    return ph::OneTypesLevelConfig::Parse(ReadFile(file), file.string());
}

// The map ids of the shipped table of packaged pictures.
inline std::vector<std::string> PackagedPictureIDs() {
    const auto j = nlohmann::json::parse(ReadFile(kContent / "gameconfigs/PackagePictureConfig.json"));
    return j.at("PictureIDs").get<std::vector<std::string>>();
}

// The file of an addressable asset shipped in content/; empty when the catalogue lacks it.
inline fs::path AddressableFile(const std::string& address) {
    const auto catalog = engine::ContentCatalog::Load(kContent / "catalog.json");
    const engine::CatalogEntry* entry = catalog.Find(address);
    return entry ? kContent / entry->location.internalId : fs::path();
}

// The content-store file of a URL the catalogue builds: the part after url_base, without query.
inline fs::path StoreFile(const ph::OneTypesLevelConfig& config, std::string url) {
    const std::string base = config.url_base + "/";
    if (url.rfind(base, 0) != 0) return {};
    url.erase(0, base.size());
    url = url.substr(0, url.find('?'));
    return kStore / url;
}

// The five files of one picture in one mode.
struct PictureFiles {
    fs::path map, scene, adapter, positions, thumbnail;
};

inline PictureFiles StoreFiles(const ph::OneTypesLevelConfig& config, const ph::LevelData& entry) {
    return {StoreFile(config, config.GetMapUrl(entry)), StoreFile(config, config.GetSceneUrl(entry)),
            StoreFile(config, config.GetAdapterUrl(entry)), StoreFile(config, config.GetTreasurePosUrl(entry)),
            StoreFile(config, config.GetThumbnailUrl(entry))};
}

// Where the game opens the files of a packaged picture (MapAsset's file names).
inline PictureFiles PackagedFiles(const std::string& mapID, ph::ELevelType type) {
    const bool match = type == ph::ELevelType::Match;
    const std::string positions = ph::PackagePictureConfig::GetPackageAssetPath(
        mapID, match ? "TreasurePosAssetMatch.json" : "TreasurePosAsset.json");
    return {ph::PackagePictureConfig::GetPackageAssetPath(mapID, "MapAsset"),
            ph::PackagePictureConfig::GetPackageAssetPath(mapID, "SceneAsset"),
            ph::PackagePictureConfig::GetPackageAssetPath(mapID, match ? "AdapterAssetMatch" : "AdapterAsset"),
            AddressableFile(positions),
            AddressableFile(ph::PackagePictureConfig::GetPackageThumbnailAssetABPath(mapID))};
}

// One picture of one catalogue: the cases of the content check.
struct PictureCase {
    ph::ELevelType type;
    std::string mapID;
};

inline void PrintTo(const PictureCase& c, std::ostream* os) { *os << ph::ToString(c.type) << " " << c.mapID; }

inline std::vector<PictureCase> CataloguedPictures(ph::ELevelType type) {
    std::vector<PictureCase> cases;
    for (const auto& entry : LoadCatalogue(type).level_datas) cases.push_back({type, entry.map_id});
    return cases;
}

inline std::string CaseName(const testing::TestParamInfo<PictureCase>& info) {
    return ph::ToString(info.param.type) + "_" + info.param.mapID;
}

inline std::shared_ptr<engine::AssetBundle> Open(const fs::path& file) {
    auto loaded = engine::AssetBundle::LoadFromFile(file);
    EXPECT_TRUE(loaded) << loaded.message;
    return loaded.bundle;
}

}  // namespace picture_content
