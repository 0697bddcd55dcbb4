/*
 * Reads the contact texts from a JSON resource into a fresh object; on trouble it logs an error
 * and returns what it has, so callers test for empty members rather than catch.
 */
#include "game/config/ContactSettings.h"

#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"
#include "framework/core/GameLog.h"

namespace ph {

ContactSettings ContactSettings::Load() {
    ContactSettings settings;
    const std::string file = std::string("resources/") + kResourcePath + ".json";
    const std::optional<std::string> text = engine::Resources::LoadText(kResourcePath);
    if (!text) {
        GameLog::LogError("ContactSettings: " + file + " is missing");
        return settings;
    }
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // so ends in the branch below.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        GameLog::LogError("ContactSettings: " + file + " is not a JSON object");
        return settings;
    }
    auto read = [&](const char* name, std::string& out) {
        const auto it = json.find(name);
        if (it != json.end() && it->is_string()) {
            out = it->get<std::string>();
        } else {
            GameLog::LogError("ContactSettings: " + file + " has no text " + name);
        }
    };
    read("supportEmail", settings.supportEmail);
    read("storePageUrl", settings.storePageUrl);
    return settings;
}

}  // namespace ph
