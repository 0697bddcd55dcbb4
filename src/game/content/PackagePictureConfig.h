#pragma once
// The pictures whose files ship inside the app, and where the shipped copy of each file lies.
//
// The table itself is authored content: the config object "GameConfigs/PackagePictureConfig"
// (content/gameconfigs/PackagePictureConfig.json, label "gameconfigs"), which the start-up cache
// of GameAssetMgr loads. The asset cache owns the object; Instance() and GetInstance() hand out
// shared references to it.
//
//     if (auto config = PackagePictureConfig::Instance(); config && config->IsPackagePicture("ocean")) ...
//     PackagePictureConfig::GetInstance([](PackagePictureConfig::Ptr config) { ... });
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataObject.h"
#include "game/modes/ChallengeType.h"

namespace ph {

struct ChallengePictureConfig {
    ChallengeType challengeType = ChallengeType::None;
    std::vector<std::string> levelIDs;
    template <typename V>
    void Fields(V& v) {
        v("challengeType", challengeType);
        v("levelIDs", levelIDs);
    }
};

struct ChallengePkgConfig {
    ChallengeType challengeType = ChallengeType::None;
    std::vector<std::string> levelIDs;
    template <typename V>
    void Fields(V& v) {
        v("challengeType", challengeType);
        v("levelIDs", levelIDs);
    }
};

class PackagePictureConfig : public engine::DataObject {
public:
    using Ptr = std::shared_ptr<const PackagePictureConfig>;

    // The object's address in the addressable catalogue.
    static constexpr const char* address = "GameConfigs/PackagePictureConfig";
    // The "class" the shipped object names.
    static constexpr const char* kClassName = "PackagePictureConfig";

    // Makes config objects naming this class load as it. Idempotent; GameAssetMgr's start-up
    // cache and GetInstance call it before they load the object.
    static void Register();

    // The object in the asset cache (GameAssetMgr::GetAddressAsset), synchronously; null before
    // the cache holds it (before the start-up cache has loaded "gameconfigs").
    static Ptr Instance();
    // Hands the object to `callback`: at once, before returning, when the cache holds it;
    // otherwise after loading it by its address, with null when the load fails.
    static void GetInstance(std::function<void(Ptr)> callback);

    std::vector<std::string> PictureIDs;
    std::vector<ChallengePictureConfig> challengePictureConfig;
    std::vector<ChallengePkgConfig> challengePkgConfigs;

    bool IsPackagePicture(const std::string& pictureID) const;
    bool IsPackagePicture(ChallengeType type, const std::string& levelID) const;
    bool IsPackagePkg(ChallengeType type, const std::string& levelID) const;

    // "<mapID>_<assetType>": a ".json" type is the text asset "LevelResources/<name without .json>";
    // any other lies in the shipped-files folder under "Android/<name>".
    static std::string GetPackageAssetPath(const std::string& mapID, const std::string& assetType);
    static std::string GetPackageThumbnailAssetABPath(const std::string& mapID) { return "Thumbnail/" + mapID; }
    static std::string GetPackageThumbnailAssetABPathChallenge(ChallengeType type, const std::string& levelID);
    static std::string GetPackageAssetABPathChallenge(ChallengeType type, const std::string& levelID);
    static std::string GetPackageMapAssetABPath(const std::string& mapID);
    static std::string GetPackageSceneAssetABPath(const std::string& mapID);

    template <typename V>
    void Fields(V& v) {
        v("PictureIDs", PictureIDs);
        v("challengePictureConfig", challengePictureConfig);
        v("challengePkgConfigs", challengePkgConfigs);
    }
};

}  // namespace ph
