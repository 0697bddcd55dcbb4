#pragma once
// The local stand-in of the cloud's crash reporter: log lines (breadcrumbs), non-fatal reports and
// custom keys, kept in memory and appended to "<data>/sdk/cloud/crash_reports.log" so they can be read.
//
// The file is capped: when a line would take it past kMaxLogBytes (1 MiB) it is renamed to
// "crash_reports.log.1" (replacing the older copy, so one old copy is kept) and a new file starts.
// A single line longer than the cap is cut to it. The reporter owns both files.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::cloud {

class CrashReporter {
public:
    // The size at which the log file is rotated, in bytes.
    static constexpr std::uintmax_t kMaxLogBytes = 1024 * 1024;
    static constexpr std::string_view kLogFileName = "crash_reports.log";
    static constexpr std::string_view kOldLogFileName = "crash_reports.log.1";

    static CrashReporter& Instance();

    void Log(std::string_view line);
    void RecordException(std::string_view what);
    void SetCustomKey(const std::string& key, const std::string& value);

    std::vector<std::string> logLines() const;
    std::vector<std::string> reports() const;
    std::map<std::string, std::string> customKeys() const;
    void Clear();

    // Sets the rotation size (tests use a small one); 0 restores kMaxLogBytes.
    void SetMaxLogBytes(std::uintmax_t bytes);

private:
    CrashReporter() = default;
    void Append(std::string_view kind, std::string_view text);

    // Guards every member.
    mutable std::mutex mutex_;
    // The breadcrumb lines, in order.
    std::vector<std::string> lines_;
    // The non-fatal reports, in order.
    std::vector<std::string> reports_;
    // The custom keys and their values.
    std::map<std::string, std::string> keys_;
    // The size at which the log file is rotated.
    std::uintmax_t maxLogBytes_ = kMaxLogBytes;
};

}  // namespace sdk::cloud
