#pragma once
// A resources folder of a test's own holding the skeleton files it writes ("Spine/<name>.json"):
// the engine reads its resources from there while this lives, and from the default folder again
// afterwards.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "support/TempFolder.h"

namespace test_support {

class SkeletonResources {
public:
    // One skeleton file: `name` (the path "Spine/<name>") with the JSON text `json`.
    SkeletonResources(const std::string& name, std::string_view json) {
        std::filesystem::create_directories(folder_.path() / "Spine");
        std::ofstream(folder_.path() / "Spine" / (name + ".json")) << json;
        engine::Application::SetResourcesPath(folder_.path());
    }
    ~SkeletonResources() { engine::Application::SetResourcesPath({}); }
    SkeletonResources(const SkeletonResources&) = delete;
    SkeletonResources& operator=(const SkeletonResources&) = delete;

private:
    // The folder, removed at the end.
    TempFolder folder_;
};

}  // namespace test_support
