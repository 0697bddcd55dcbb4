#include "sdk/cloud/CrashReporter.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"

namespace sdk::cloud {

CrashReporter& CrashReporter::Instance() {
    static CrashReporter reporter;
    return reporter;
}

void CrashReporter::Append(std::string_view kind, std::string_view text) {
    std::error_code ec;
    const auto dir = std::filesystem::path(engine::Application::persistentDataPath()) / "sdk" / "cloud";
    std::filesystem::create_directories(dir, ec);
    std::ofstream out(dir / "crash_reports.log", std::ios::app);
    if (out) out << kind << ' ' << text << '\n';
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

void CrashReporter::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    reports_.clear();
    keys_.clear();
}

}  // namespace sdk::cloud
