#pragma once
// Replaces the files of published pictures with newer versions from the content store. The
// start-up runs the check once the cloud backend is ready; the debug panel can run it too.
// Placeholder until resource updates exist: the check only writes a line to the game log. The
// comparison with the cloud's version times, the staging downloads and the swap (GetStagingFile,
// which the find-it and match modes call when a picture is passed) replace it.
// Reached through ResourceSubstitutionManager::Instance(); main thread only.

#include "framework/core/Singleton.h"

namespace ph {

class ResourceSubstitutionManager : public Singleton<ResourceSubstitutionManager> {
public:
    ResourceSubstitutionManager() = default;

    // The resource-update check.
    void UpdateResource();
};

}  // namespace ph
