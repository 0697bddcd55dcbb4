#pragma once
// Replaces the files of published pictures with newer versions from the content store. The
// start-up runs the check once the cloud backend is ready; the debug panel can run it too.
// Placeholder until resource updates exist: the check only writes a line to the game log, and the
// swap of a picture's staged files (GetStagingFile, which the find-it and match modes call when a
// picture is passed) moves nothing. The comparison with the cloud's version times, the staging
// downloads and the swap replace them.
// Reached through ResourceSubstitutionManager::Instance(); main thread only.

#include <string>

#include "framework/core/Singleton.h"
#include "game/content/ELevelType.h"

namespace ph {

class ResourceSubstitutionManager : public Singleton<ResourceSubstitutionManager> {
public:
    ResourceSubstitutionManager() = default;

    // The resource-update check.
    void UpdateResource();
    // Swaps the picture's staged newer files in; the placeholder has none staged and moves nothing.
    void GetStagingFile(ELevelType levelType, const std::string& mapId);
};

}  // namespace ph
