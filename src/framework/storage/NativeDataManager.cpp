#include "framework/storage/NativeDataManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/objects/Routine.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/GameLog.h"
#include "framework/storage/FileTools.h"
#include "framework/storage/SaveOnLeave.h"

namespace ph {
namespace {

engine::Routine SaveLoop() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(1);
        NativeDataManager::FlushPendingSaves();
    }
}

std::string DataFolder(std::string_view sub) { return engine::Application::persistentDataPath() + std::string(sub); }

// Deletes the files of `folder` (and of its sub-folders when `recursive`), one info line each.
void DeleteFilesIn(const std::string& folder, bool recursive) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    if (recursive) {
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) files.push_back(it->path());
        }
    } else {
        for (auto it = std::filesystem::directory_iterator(folder, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) files.push_back(it->path());
        }
    }
    for (const auto& f : files) {
        std::filesystem::remove(f, ec);
        engine::Console::Log("删除存档文件: " + f.string());
    }
}

}  // namespace

std::unordered_map<std::string, NativeDataManager::Held>& NativeDataManager::saveData() {
    static std::unordered_map<std::string, Held> map;
    return map;
}

std::vector<std::string>& NativeDataManager::waitingSaveFileName() {
    static std::vector<std::string> names;
    return names;
}

bool& NativeDataManager::isInit() {
    static bool init = false;
    return init;
}

bool NativeDataManager::CheckName(std::string_view fileName) {
    if (engine::DataPath::IsSafeName(fileName)) return true;
    GameLog::LogError("NativeData refuses the record name \"" + std::string(fileName) +
                      "\": only letters, digits, '_', '.' and '-' are allowed");
    return false;
}

std::string NativeDataManager::RecordPath(std::string_view fileName) {
    if (!engine::DataPath::IsSafeName(fileName)) return {};
    return engine::Application::persistentDataPath() + "/NativeData/" + std::string(fileName) + ".json";
}

void NativeDataManager::EnsureSaveLoop() {
    // The loop lives on the scheduler's object; it is started again if that object was replaced.
    static engine::Ref<engine::Component> host;
    if (host && isInit()) return;
    CoroutineTools* tools = CoroutineTools::Instance();
    if (tools == nullptr) return;
    tools->StartCoroutine(SaveLoop());
    auto* flush = tools->gameObject()->AddComponent<SaveOnLeave>();
    flush->SetAction([] { NativeDataManager::FlushPendingSaves(); });
    host = flush;
    isInit() = true;
}

std::optional<std::string> NativeDataManager::ReadRecordText(const std::string& fileName) {
    const std::string path = RecordPath(fileName);
    if (!std::filesystem::exists(path)) return std::nullopt;
    try {
        return FileTools::ReadTextFile(path);
    } catch (const std::exception& e) {
        engine::Console::LogError("NativeData " + fileName + " cannot be read: " + e.what());
        KeepAside(path, e.what());
        return std::nullopt;
    }
}

void NativeDataManager::KeepAside(const std::string& path, const std::string& reason) {
    // The latest unreadable copy is kept next to the record, so the player's data can be recovered.
    std::error_code ec;
    const std::string aside = path + ".bad";
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        GameLog::LogError("NativeData cannot keep " + path + " aside: " + ec.message());
    } else {
        GameLog::LogError("NativeData kept the unreadable " + path + " as " + aside + " (" + reason + ")");
    }
}

bool NativeDataManager::SaveHeld(const std::string& fileName) {
    auto& held = saveData();
    auto it = held.find(fileName);
    if (it == held.end()) {
        engine::Console::LogError("不存在在数据对象" + fileName);
        return false;
    }
    std::string text;
    try {
        text = it->second.serialize();
    } catch (const std::exception& e) {
        engine::Console::Log(e.what());
        engine::Console::LogError("保存失败：" + fileName);
        return false;
    }
    return FileTools::WriteTextFile(RecordPath(fileName), text);
}

void NativeDataManager::AddSaveDataList(const std::string& fileName) {
    auto& names = waitingSaveFileName();
    if (std::find(names.begin(), names.end(), fileName) == names.end()) names.push_back(fileName);
}

void NativeDataManager::FlushPendingSaves() {
    // Names queued while the batch is written wait for the next one.
    std::vector<std::string> batch;
    batch.swap(waitingSaveFileName());
    for (const auto& name : batch) {
        auto it = saveData().find(name);
        if (it == saveData().end()) continue;
        std::shared_ptr<INativeDataBase> record = it->second.record;
        record->Save(true);
    }
}

bool NativeDataManager::DeleteData(const std::string& fileName) {
    const std::string path = RecordPath(fileName);
    if (path.empty() || !std::filesystem::exists(path)) return false;
    std::error_code ec;
    if (!std::filesystem::remove(path, ec)) {
        GameLog::LogError("NativeData cannot delete " + path + ": " + ec.message());
        return false;
    }
    engine::Console::Log("删除存档：" + path);
    return true;
}

bool NativeDataManager::DeleteAllData() {
    const std::string folder = DataFolder("/NativeData");
    if (!std::filesystem::is_directory(folder)) return false;
    DeleteFilesIn(folder, true);
    return true;
}

bool NativeDataManager::DeleteAllGameGlobalData() {
    const std::string folder = DataFolder("/GameGlobalData");
    if (!std::filesystem::is_directory(folder)) return false;
    DeleteFilesIn(folder, false);
    return true;
}

void NativeDataManager::DeleteAllLevelData() {
    const std::string folder = DataFolder("/levelConfig");
    if (std::filesystem::is_directory(folder)) DeleteFilesIn(folder, false);
}

void NativeDataManager::DeleteAllMapAsset() {
    const std::string folder = DataFolder("/AllLevelAssets");
    std::error_code ec;
    std::vector<std::filesystem::path> dirs;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->is_directory(ec)) dirs.push_back(it->path());
    }
    for (const auto& d : dirs) {
        std::filesystem::remove_all(d, ec);
        engine::Console::Log("删除存档文件: " + d.string());
    }
}

void NativeDataManager::ResetForTests() {
    saveData().clear();
    waitingSaveFileName().clear();
    isInit() = false;
}

}  // namespace ph
