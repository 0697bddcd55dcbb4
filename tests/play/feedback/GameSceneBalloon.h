#pragma once
// The balloon burst template that the shipped game scene's root names (GameManager's
// balloonEffect in content/resources/Scenes/Game.json), for tests that show bursts without the
// rest of the game's start-up.

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"

namespace balloon_test {

// The resources path of the template; empty when the scene names none.
inline std::string GameRootBalloonEffectPath() {
    std::ifstream in(engine::Application::resourcesPath() + "/Scenes/Game.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    std::string path;
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        for (const auto& c : node.value("components", nlohmann::json::array())) {
            if (c.value("type", "") == "GameManager") path = c.value("balloonEffect", "");
        }
        for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
    };
    if (scene.is_object() && scene.contains("roots")) {
        for (const auto& root : scene["roots"]) walk(root);
    }
    return path;
}

}  // namespace balloon_test
