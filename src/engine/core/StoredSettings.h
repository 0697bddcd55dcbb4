#pragma once
// The key-value stored settings: small named values (whole numbers, floats and texts) that the game
// keeps across runs outside its records, such as counters, switches and time stamps.
//
//     engine::StoredSettings::SetInt("SeeInterNum", engine::StoredSettings::GetInt("SeeInterNum") + 1);
//     if (engine::StoredSettings::HasKey("Cheat_IsOpenCheat")) ...
//
// All values live in one JSON object, "<data>/StoredSettings.json" (mode 0600), a key to a number or
// a text: whole numbers are written without a decimal point, floats always with one, so a value
// keeps its kind across runs. The file is read on the first use in a data folder and then served
// from memory; every change is written at once, atomically, so a value set is on the disk when the
// call returns. A write that fails is logged (naming the file) and the value stays in memory, so the
// next change writes it.
//
// A key read as another kind than it holds gives the default (an int read of a text, a float read
// of a whole number); a float that is not finite is written as null and reads as the default. A
// file that does not parse is kept aside as "StoredSettings.json.bad" (the latest such copy) and
// logged, and the settings start empty. Keys are any text; they only name values inside the file.
// Any thread: one lock guards the values and the writes.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class StoredSettings {
public:
    // The file's name in the data folder.
    static constexpr const char* kFileName = "StoredSettings.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // Whether the key holds a value of any kind.
    static bool HasKey(std::string_view key);
    // Removes the key (nothing when it holds no value).
    static void DeleteKey(std::string_view key);
    // Removes every key.
    static void DeleteAll();
    // Writes the values again; false (logged) when the write failed.
    static bool Save();

    // Drops the values in memory, so the next use reads the file again (a new run, in tests).
    static void ReloadForTests();

    // "<data>/StoredSettings.json" of the current data folder.
    static std::filesystem::path FilePath();
};

}  // namespace engine
