#pragma once
// The key-value stored settings: small integers, floats and texts under text keys, kept in one
// JSON file of the persistent data folder, "<data>/StoredSettings.json" (mode 0600).
//
//     if (engine::StoredSettings::GetInt("IsShowMatchRed", 0) == 1) ShowDot();
//     engine::StoredSettings::SetInt("IsShowMatchRed", 0);
//
// Every change is written at once, atomically (engine::AtomicFile), so a setting survives a crash
// the moment its setter returns; a write that fails is logged and tried again by the next change or
// Save(). A value is read back only as the kind it was stored as: GetInt of a key holding a text
// gives the default. The file is read on the first use after the data folder is set (and again when
// the folder changes); a file that does not parse is renamed to "StoredSettings.json.bad" (the
// latest such copy is kept) and logged, and the settings start empty. Any thread may call these;
// one lock guards the settings and their file.

#include <string>
#include <string_view>

namespace engine {

class StoredSettings {
public:
    static constexpr std::string_view kFileName = "StoredSettings.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    // Whether the key holds a value of any kind.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file when a change has not been written yet (after a failed write); true when the
    // file holds every change.
    static bool Save();

    // The settings file of the current data folder.
    static std::string FilePath();
};

}  // namespace engine
