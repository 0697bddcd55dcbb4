/*
 * Tells which pictures and challenge levels ship with the app by searching the loaded config's
 * lists, and builds the paths of the shipped copies. The path builders are static and do not
 * consult those lists, so a returned path does not show that the file exists; ask the matching
 * list first. Some results are full paths under the streaming assets folder, others are relative
 * names starting with LevelResources/ or Thumbnail/.
 */
#include "game/content/PackagePictureConfig.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Application.h"
#include "framework/assets/GameAssetMgr.h"

namespace ph {
namespace {

std::string ShippedPath(const std::string& relative) {
    return (std::filesystem::path(engine::Application::streamingAssetsPath()) / relative).string();
}

std::string LowerName(ChallengeType type) {
    std::string name = ToString(type);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

template <typename List>
bool Lists(const List& list, ChallengeType type, const std::string& levelID) {
    for (const auto& entry : list) {
        if (entry.challengeType == type) {
            // The first entry of the type decides; a second entry of the same type would not be
            // searched.
            return std::find(entry.levelIDs.begin(), entry.levelIDs.end(), levelID) != entry.levelIDs.end();
        }
    }
    return false;
}

}  // namespace

void PackagePictureConfig::Register() {
    if (!engine::DataObject::IsRegistered(kClassName))
        engine::DataObject::Register<PackagePictureConfig>(kClassName);
}

PackagePictureConfig::Ptr PackagePictureConfig::Instance() {
    return GameAssetMgr::GetAddressAsset<PackagePictureConfig>(address);
}

void PackagePictureConfig::GetInstance(std::function<void(Ptr)> callback) {
    if (Ptr cached = Instance()) {
        if (callback) callback(std::move(cached));
        return;
    }
    // The class must be registered before the load, or the object would not load as this type.
    Register();
    GameAssetMgr* assets = GameAssetMgr::Instance();
    if (assets == nullptr) {
        // MonoSingleton has said on the console why the manager could not be made.
        if (callback) callback(nullptr);
        return;
    }
    assets->LoadAssetAsync<PackagePictureConfig>(address, std::move(callback));
}

bool PackagePictureConfig::IsPackagePicture(const std::string& pictureID) const {
    return std::find(PictureIDs.begin(), PictureIDs.end(), pictureID) != PictureIDs.end();
}

bool PackagePictureConfig::IsPackagePicture(ChallengeType type, const std::string& levelID) const {
    return Lists(challengePictureConfig, type, levelID);
}

bool PackagePictureConfig::IsPackagePkg(ChallengeType type, const std::string& levelID) const {
    return Lists(challengePkgConfigs, type, levelID);
}

// For "ocean" and "pos.json" this gives "LevelResources/ocean_pos"; for "ocean" and "map.ab" it
// gives the same path as GetPackageMapAssetABPath.
std::string PackagePictureConfig::GetPackageAssetPath(const std::string& mapID, const std::string& assetType) {
    std::string name = mapID + "_" + assetType;
    if (assetType.find(".json") != std::string::npos) {
        // Removes every ".json", five characters each, from the whole name including the map id.
        // The search restarts at the beginning, so text that joins up after a removal goes too:
        // "x.js.jsonon" becomes "x.json", then "x".
        for (std::size_t pos = name.find(".json"); pos != std::string::npos; pos = name.find(".json")) {
            name.erase(pos, 5);
        }
        return "LevelResources/" + name;
    }
    return ShippedPath("Android/" + name);
}

std::string PackagePictureConfig::GetPackageThumbnailAssetABPathChallenge(ChallengeType type, const std::string& levelID) {
    return "Thumbnail/" + LowerName(type) + "/" + levelID;
}

std::string PackagePictureConfig::GetPackageAssetABPathChallenge(ChallengeType type, const std::string& levelID) {
    const std::string t = LowerName(type);
    // The lower-case type name serves as both folder and suffix.
    return ShippedPath("Android/" + t + "/" + levelID + "_" + t + ".ab");
}

std::string PackagePictureConfig::GetPackageMapAssetABPath(const std::string& mapID) {
    return ShippedPath("Android/" + mapID + "_map.ab");
}

std::string PackagePictureConfig::GetPackageSceneAssetABPath(const std::string& mapID) {
    return ShippedPath("Android/" + mapID + "_scene.ab");
}

}  // namespace ph
