#pragma once
// Whole-file reads and writes and folder listings on full paths (as a rule
// Application::persistentDataPath() + "/..."). These helpers do not restrict paths; a path built from
// outside names goes through engine::DataPath first.
//
// Text is UTF-8 without a byte-order mark. Every write replaces the whole file atomically
// (engine::AtomicFile) and creates missing folders; a failed write or delete never throws: it becomes a
// crash-report log line and a console error, and the result says whether it worked. Reads pass their
// failures on as FileReadError. Stateless: any thread may call them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "framework/storage/FileReadError.h"

namespace ph {

class FileTools {
public:
    // Writes `data` as the file's whole content. On failure: crash-report log line
    // "Write Text fail: " + path, a console error with it and the reason, and false.
    static bool WriteTextFile(std::string_view path, std::string_view data);
    // The same for bytes, with "Write byte fail: " + path.
    static bool WriteBytesFile(std::string_view path, std::span<const std::uint8_t> data);

    // The whole file as UTF-8 text: a leading byte-order mark is dropped and each ill-formed
    // sequence becomes U+FFFD. Throws FileReadError when the file is missing or unreadable.
    static std::string ReadTextFile(std::string_view path);
    // ReadTextFile on the worker pool; a missing or unreadable file faults the task (and no file is
    // created).
    static engine::Task<std::string> ReadTextFileAsync(std::string path);
    // Every byte of the file. Throws FileReadError.
    static std::vector<std::uint8_t> ReadBytesFile(std::string_view path);

    // Deletes the file; true when it did. A missing file (or a folder) is the crash-report line and
    // console error "Delete file fail is not exists : " + path; a failed delete is
    // "Delete file fail : " + the reason, on both.
    static bool DeleteFile(std::string_view path);

    // The folder's own files, then the files of each folder of GetAllDirectory(path) in that order;
    // each folder's files sorted by name. A missing folder is the console error
    // "不存在的文件夹：" + path and nullopt. Throws FileReadError when a folder cannot be listed.
    static std::optional<std::vector<std::string>> GetAllFile(std::string_view path);
    // Every sub-folder at any depth, depth first: a folder before its sub-folders, those before its
    // next sibling; siblings by name. Links to folders are not followed. Empty when the folder is
    // missing; throws FileReadError when one cannot be listed.
    static std::vector<std::string> GetAllDirectory(std::string_view path);
    // The direct sub-folders by name (links to folders left out, as above); empty when the folder is
    // missing; throws FileReadError when it cannot be listed.
    static std::vector<std::string> GetChildDirectory(std::string_view path);

    // Copies the folder strFromPath with every file below it into strToPath, so that ".../a/b/y"
    // lands at strToPath + "/a/b/y". Writes the source's parent folder and each target path to the
    // console (info). True when every file was copied; a missing source copies nothing (after
    // GetAllFile's error), a file that fails is logged and skipped.
    static bool CopyFolder(std::string_view strFromPath, std::string_view strToPath);
};

}  // namespace ph
