#pragma once
// Loads each named local record once from its file, keeps it in memory for the rest of the process,
// and writes it back at once (SaveData) or in a batch once per second (AddSaveDataList). Batches
// run on unscaled time, so a time scale of 0 does not stop saving, and are written at once when
// the app loses focus, pauses or quits. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/TypeName.h"

namespace ph {

class INativeDataBase;

class NativeDataManager {
public:
    // The record of that name (the simple class name of T when empty): held → returned as is;
    // otherwise read from its file (a missing file gives a new record; a file that cannot be read
    // is kept aside as "<name>.json.bad" and a new record takes its place), or, with isNewData,
    // made new without reading. A name that is not a safe file name gives a record that is not kept.
    template <typename T>
    static std::shared_ptr<T> GetNativeData(std::string fileName = "", bool isNewData = false);

    // Writes the held record of that name now; false (logged) when none is held or the write failed.
    template <typename T>
    static bool SaveData(const std::string& fileName) {
        return SaveHeld(fileName);
    }
    // Queues the name for the next batched save, unless it is queued already.
    static void AddSaveDataList(const std::string& fileName);
    // Writes every queued record now.
    static void FlushPendingSaves();

    // Deletes the record's file; true when a file was deleted. The held record stays in memory.
    static bool DeleteData(const std::string& fileName);
    static bool DeleteAllData();
    static bool DeleteAllGameGlobalData();
    static void DeleteAllLevelData();
    static void DeleteAllMapAsset();

    // The file of a record name ("" for a name that is not a safe file name).
    static std::string RecordPath(std::string_view fileName);
    static std::vector<std::string> WaitingNames() { return waitingSaveFileName(); }
    // For tests: forget every held record and the queue.
    static void ResetForTests();

private:
    struct Held {
        std::shared_ptr<INativeDataBase> record;
        std::type_index type = typeid(void);
        std::function<std::string()> serialize;
    };

    static std::unordered_map<std::string, Held>& saveData();
    static std::vector<std::string>& waitingSaveFileName();
    static bool& isInit();

    static void EnsureSaveLoop();
    // Reads the file's text; nullopt when there is no file. A read or parse failure moves the
    // file aside and returns nullopt with `failed` set.
    static std::optional<std::string> ReadRecordText(const std::string& fileName);
    static void KeepAside(const std::string& path, const std::string& reason);
    static bool SaveHeld(const std::string& fileName);
    static bool CheckName(std::string_view fileName);
    template <typename T>
    static std::shared_ptr<T> Parse(const std::string& fileName, const std::string& text);
};

}  // namespace ph

#include "framework/storage/NativeDataBase.h"
#include "framework/storage/SerializeTools.h"

namespace ph {

template <typename T>
std::shared_ptr<T> NativeDataManager::Parse(const std::string& fileName, const std::string& text) {
    try {
        return std::make_shared<T>(SerializeTools::JsonConvertStringToObj<T>(text));
    } catch (const std::exception& e) {
        engine::Console::LogError("NativeData " + fileName + " cannot be read: " + e.what());
        KeepAside(RecordPath(fileName), e.what());
        return nullptr;
    }
}

template <typename T>
std::shared_ptr<T> NativeDataManager::GetNativeData(std::string fileName, bool isNewData) {
    if (fileName.empty()) fileName = engine::TypeName<T>();
    if (!CheckName(fileName)) {
        auto loose = std::make_shared<T>();
        loose->fileName = fileName;
        return loose;
    }
    EnsureSaveLoop();
    auto& held = saveData();
    if (!isNewData) {
        if (auto it = held.find(fileName); it != held.end()) {
            auto typed = std::dynamic_pointer_cast<T>(it->second.record);
            if (typed) return typed;
            engine::Console::LogError("NativeData " + fileName + " is held as another record class");
        }
    }
    std::shared_ptr<T> record;
    if (!isNewData) {
        if (std::optional<std::string> text = ReadRecordText(fileName)) record = Parse<T>(fileName, *text);
    }
    if (!record) record = std::make_shared<T>();
    record->fileName = fileName;
    std::weak_ptr<T> weak = record;
    held[fileName] = Held{record, typeid(T), [weak]() -> std::string {
                              auto r = weak.lock();
                              return r ? SerializeTools::JsonConvertObjToString(*r) : std::string();
                          }};
    record->Init();
    return record;
}

}  // namespace ph
