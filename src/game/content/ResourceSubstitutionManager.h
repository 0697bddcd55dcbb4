#pragma once
// Replaces the files of published pictures with newer versions from the content store. The
// start-up runs the check once the cloud backend is ready; the debug panel can run it too.
// Placeholder until resource updates exist: the check only writes a line to the game log. The
// comparison with the cloud's version times, the staging downloads and the swap (GetStagingFile,
// which the find-it and match modes call when a picture is passed) replace it.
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
    // Moves the staged newer files of a passed picture into place (a game-log line until the
    // staging exists).
    void GetStagingFile(ELevelType levelType, const std::string& mapID);
};

}  // namespace ph
