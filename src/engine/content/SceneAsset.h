#pragma once
// A scene's JSON as loaded content, before it is built: {"roots": [object trees]} (see
// docs/object-trees.md). SceneManager builds it when the scene is loaded.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct SceneAsset {
    std::string name;     // the scene's name when loaded
    nlohmann::json data;  // the scene object: {"roots": [...]}
};

}  // namespace engine
