/*
 * Turns a record name into a file path, writes bytes there on a worker thread and reads them back
 * on the calling thread. Content is encoded to CBOR before the worker starts, so the worker owns
 * its path and bytes and touches no caller data. A refused name becomes an empty path, which
 * saving, loading, checking and deleting treat as no file.
 */
#include "framework/storage/StorageTool.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "framework/storage/FileTools.h"

namespace ph {

std::mutex& StorageTool::lockObj() {
    static std::mutex lock;
    return lock;
}

std::string StorageTool::FileOf(const std::string& name) {
    // The check sees the whole file name: "Foo" is tested as "Foo_RELEASE.data".
    const std::string fileName = name + FileTag + ".data";
    if (!engine::DataPath::IsSafeName(fileName)) {
        GameLog::LogError("StorageTool refuses the name \"" + name + "\"");
        return {};
    }
    return engine::Application::persistentDataPath() + "/" + fileName;
}

engine::Task<bool> StorageTool::WriteOnWorker(std::string path, std::vector<std::uint8_t> bytes) {
    if (path.empty()) return engine::Task<bool>::FromResult(false);
    return engine::RunAsync([path = std::move(path), bytes = std::move(bytes)]() {
        // Held until the write has finished, so two saves of one name cannot interleave.
        std::lock_guard lock(lockObj());
        const auto result = engine::AtomicFile::Write(
            path, std::span<const std::byte>(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()));
        if (!result) GameLog::LogError("【保存文件到本地失败】", result.error);
        return static_cast<bool>(result);
    });
}

engine::Task<bool> StorageTool::SaveFileToLocal(const std::string& name, const std::string& data) {
    return WriteOnWorker(FileOf(name), engine::json::Json::to_cbor(engine::json::Json(data)));
}

bool StorageTool::LoadFileFromLocal(const std::string& name, std::string& model) {
    const std::string path = FileOf(name);
    if (path.empty() || !Exists(path)) return false;
    const engine::json::Json j = engine::json::Json::from_cbor(ReadAll(path));
    // A stored object is not a string and comes back as its JSON text.
    model = j.is_string() ? j.get<std::string>() : j.dump();
    return true;
}

bool StorageTool::FileExtsts(const std::string& name) {
    const std::string path = FileOf(name);
    return !path.empty() && Exists(path);
}

bool StorageTool::Exists(const std::string& path) {
    // With an error code, a failed query gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::vector<std::uint8_t> StorageTool::ReadAll(const std::string& path) { return FileTools::ReadBytesFile(path); }

void StorageTool::Delete(const std::string& path) {
    if (path.empty() || !Exists(path)) return;
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

}  // namespace ph
