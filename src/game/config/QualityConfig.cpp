/*
 * Round-trips the section through a local JSON file: a successful fetch overwrites it, and
 * OnInitDefaultValue lays its values over the built-in defaults.
 */
#include "game/config/QualityConfig.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "framework/core/GameLog.h"
#include "framework/storage/FileTools.h"
#include "framework/storage/SerializeTools.h"

namespace ph {

std::string QualityConfig::LocalCopyPath() { return engine::Application::persistentDataPath() + "/quality_config.json"; }

void QualityConfig::OnInitDefaultValue() {
    *this = QualityConfig();
    const std::string path = LocalCopyPath();
    if (!std::filesystem::exists(path)) return;
    try {
        // Parsed into a separate object, so a text that throws midway leaves the defaults set
        // above untouched.
        const QualityConfig copy = SerializeTools::JsonUtilityStringToObj<QualityConfig>(FileTools::ReadTextFile(path));
        // The values are copied one by one, so a new member needs its own line here or its stored
        // value is ignored.
        memory_low = copy.memory_low;
        memory_medium = copy.memory_medium;
        low_view_max = copy.low_view_max;
        normal_view_max = copy.normal_view_max;
    } catch (const std::exception& e) {
        // A copy that cannot be read is no reason to stop the start: keep the defaults.
        GameLog::LogError("quality_config.json cannot be read, using the defaults: " + std::string(e.what()));
    }
}

void QualityConfig::OnFetchConfigSuccess() {
    FileTools::WriteTextFile(LocalCopyPath(), SerializeTools::JsonUtilityObjToString(*this));
}

}  // namespace ph
