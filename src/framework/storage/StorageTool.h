#pragma once
// Whole objects, or single texts, stored as binary files "<data>/<name>_RELEASE.data", written on
// a worker thread under one lock so the main thread never waits for the disk. An object's name is
// its class name (qualified by its namespace below the game's own). The bytes are the object's
// general JSON form in CBOR, a self-describing binary format. Names must be safe file names.

#include <mutex>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/AtomicFile.h"
#include "engine/data/JsonCodec.h"
#include "framework/core/GameLog.h"
#include "framework/core/GameLogExtension.h"
#include "framework/storage/SerializeTools.h"

namespace ph {

class StorageTool {
public:
    static constexpr const char* FileTag = "_RELEASE";
    static inline std::string g_Country;

    // Starts writing `model` on a worker thread and returns at once; the task tells whether it was
    // written (a failure is also logged).
    template <typename T>
    static engine::Task<bool> SaveClassToLocal(const T& model) {
        const std::string path = FileOf(NameOf<T>());
        std::vector<std::uint8_t> bytes = engine::json::Json::to_cbor(engine::json::Write(model, Options()));
        return WriteOnWorker(path, std::move(bytes));
    }

    // Replaces `model` with the stored object; false when there is none or it cannot be read (logged).
    template <typename T>
    static bool LoadClassFromLocal(T& model) {
        const std::string path = FileOf(NameOf<T>());
        if (path.empty() || !Exists(path)) return false;
        try {
            const engine::json::Json j = engine::json::Json::from_cbor(ReadAll(path));
            T loaded{};
            engine::json::Read(j, loaded, Options());
            model = std::move(loaded);
            return true;
        } catch (const std::exception& e) {
            GameLog::LogError("【本地读取数据异常】:", std::string(e.what()));
            return false;
        }
    }

    static engine::Task<bool> SaveFileToLocal(const std::string& name, const std::string& data);
    // Sets `model` to the stored text; false when there is none. Read failures reach the caller.
    static bool LoadFileFromLocal(const std::string& name, std::string& model);
    static bool FileExtsts(const std::string& name);

    template <typename T>
    static void DeleteLocal(const T& /*model*/) {
        Delete(FileOf(NameOf<T>()));
    }
    template <typename T>
    static void ClearLocalData() {
        Delete(FileOf(NameOf<T>()));
    }

    // The file of a name: "<data>/<name>_RELEASE.data" ("" for a name that is not a safe file name).
    static std::string FileOf(const std::string& name);
    template <typename T>
    static std::string NameOf() {
        return GameLogExtension::TagOfTypeName(engine::DemangledName(typeid(T)));
    }

private:
    static const engine::json::Options& Options() { return SerializeTools::GeneralOptions(); }
    static engine::Task<bool> WriteOnWorker(std::string path, std::vector<std::uint8_t> bytes);
    static bool Exists(const std::string& path);
    static std::vector<std::uint8_t> ReadAll(const std::string& path);
    static void Delete(const std::string& path);
    static std::mutex& lockObj();
};

}  // namespace ph
