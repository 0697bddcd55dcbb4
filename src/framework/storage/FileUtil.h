#pragma once
// Folder and file chores on full paths: make, clean, copy and delete folders, and whole-file reads
// and writes where a missing file is an ordinary answer. Writes replace the file atomically
// (engine::AtomicFile) and create missing folders; a failed write is logged with GameLog::LogError and
// reported by the result, never thrown. Stateless: any thread may call these.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "framework/storage/FileReadError.h"

namespace ph {

class FileUtil {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Deletes the folder with everything in it; true when it is gone (a missing folder is fine).
    // A failure is a console error.
    static bool DeleteDir(std::string_view str);
    // Creates the folder and its missing parents; with `clean`, DeleteDir(str) first. True when the
    // folder exists afterwards; a failure is a console error with the reason.
    static bool CreateDir(std::string_view str, bool clean = false);
    // Copies the files of `from` whose names begin with neither "." nor "~" into `to` (CreateDir
    // first), replacing files of the same name, then each sub-folder (whatever its name) into
    // to/name the same way. A missing `from` is ignored; `to` inside `from` is refused. True when
    // everything was copied; failures are console errors.
    static bool CopyDir(std::string_view from, std::string_view to);
    // Deletes the file if it exists; true when it is gone. A failure is a console error.
    static bool DeleteFile(std::string_view str);

    // Every byte of the file; nullopt when there is no such file (also when it is a folder).
    // Throws FileReadError when it exists but cannot be read.
    static std::optional<Bytes> ReadFile(std::string_view file);
    // ReadFile on the worker pool; a read failure faults the task.
    static engine::Task<std::optional<Bytes>> ReadFileAsync(std::string file);

    // Replaces the file's content (text as UTF-8, no byte-order mark). False after a logged failure.
    static bool WriteFile(std::string_view file, std::span<const std::uint8_t> data);
    static bool WriteFile(std::string_view file, std::string_view data);
    // WriteFile on the worker pool. The task always completes normally: true when written, false
    // after a logged failure.
    static engine::Task<bool> WriteFileAsync(std::string file, std::string data);
    static engine::Task<bool> WriteFileAsync(std::string file, Bytes data);

    // Whether a file (not a folder) exists at the path.
    static bool Exists(std::string_view file);
};

}  // namespace ph
