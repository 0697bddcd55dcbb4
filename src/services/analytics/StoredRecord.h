#pragma once
// Reading and writing a small record as compact JSON under one stored-settings key, for the
// analytics records.

#include <exception>
#include <optional>
#include <string>

#include "engine/core/StoredSettings.h"
#include "engine/data/JsonUtility.h"
#include "framework/core/GameLog.h"

namespace ph::stored_record {

// The record stored under `key`; none when absent, empty or unreadable (logged).
template <typename T>
std::optional<T> Read(const std::string& key) {
    if (!engine::StoredSettings::HasKey(key)) return std::nullopt;
    try {
        return engine::JsonUtility::FromJson<T>(engine::StoredSettings::GetString(key));
    } catch (const std::exception& e) {
        GameLog::LogError("The stored record " + key + " does not parse: " + e.what());
        return std::nullopt;
    }
}

// Stores the record under `key` and saves the settings.
template <typename T>
void Write(const std::string& key, const T& record) {
    engine::StoredSettings::SetString(key, engine::JsonUtility::ToJson(record));
    engine::StoredSettings::Save();
}

}  // namespace ph::stored_record
