/*
 * Records breadcrumbs, non-fatal reports and custom keys in memory, and also appends the first two
 * to a log file on disk. Public methods take the mutex and then call Append, which does the file
 * work under that same lock, so memory and file keep the same order.
 */
#include "sdk/cloud/CrashReporter.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Application.h"

namespace sdk::cloud {

CrashReporter& CrashReporter::Instance() {
    static CrashReporter reporter;
    return reporter;
}

// The caller must hold mutex_. Locking it here again would deadlock, as std::mutex is not
// recursive.
void CrashReporter::Append(std::string_view kind, std::string_view text) {
    namespace fs = std::filesystem;
    // The error code keeps a failing file system call from throwing into the code that only wanted
    // to log.
    std::error_code ec;
    const auto dir = fs::path(engine::Application::persistentDataPath()) / "sdk" / "cloud";
    fs::create_directories(dir, ec);
    const fs::path file = dir / kLogFileName;

    std::string line;
    line.reserve(kind.size() + text.size() + 2);
    line.append(kind).append(1, ' ').append(text);
    // A line longer than the cap is cut to it (maxLogBytes_ is never 0).
    if (line.size() + 1 > maxLogBytes_) line.resize(static_cast<std::size_t>(maxLogBytes_ - 1));
    line += '\n';

    const std::uintmax_t size = fs::file_size(file, ec);
    // A missing file sets the error code, so there is nothing to rotate. With a cap of 100 and 90
    // bytes present, 10 more still fit and 11 rotate.
    if (!ec && size > 0 && size + line.size() > maxLogBytes_) {
        // One old copy is kept: the rename replaces the previous one.
        fs::rename(file, dir / kOldLogFileName, ec);
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out << line;
}

void CrashReporter::SetMaxLogBytes(std::uintmax_t bytes) {
    std::lock_guard lock(mutex_);
    maxLogBytes_ = bytes == 0 ? kMaxLogBytes : bytes;
}

void CrashReporter::Log(std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
    Append("log", line);
}

void CrashReporter::RecordException(std::string_view what) {
    std::lock_guard lock(mutex_);
    reports_.emplace_back(what);
    Append("non-fatal", what);
}

void CrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    keys_[key] = value;
}

std::vector<std::string> CrashReporter::logLines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> CrashReporter::reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

std::map<std::string, std::string> CrashReporter::customKeys() const {
    std::lock_guard lock(mutex_);
    return keys_;
}

// Empties the memory only; the log files stay.
void CrashReporter::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    reports_.clear();
    keys_.clear();
}

}  // namespace sdk::cloud
