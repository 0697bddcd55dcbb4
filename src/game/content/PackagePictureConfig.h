#pragma once
// The pictures whose files ship inside the app, and where the shipped copy of each file lies.

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

class PackagePictureConfig {
public:
    static constexpr const char* address = "GameConfigs/PackagePictureConfig";

    // The shipped object, or null before it is loaded. Placeholder until the asset cache exists:
    // whoever loads the object hands it in with SetInstance (tests too).
    static std::shared_ptr<const PackagePictureConfig> Instance();
    static void SetInstance(std::shared_ptr<const PackagePictureConfig> config);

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
