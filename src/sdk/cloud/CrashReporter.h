#pragma once
// The local stand-in of the cloud's crash reporter: log lines (breadcrumbs), non-fatal reports and
// custom keys, kept in memory and appended to "<data>/sdk/cloud/crash_reports.log" so they can be read.

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::cloud {

class CrashReporter {
public:
    static CrashReporter& Instance();

    void Log(std::string_view line);
    void RecordException(std::string_view what);
    void SetCustomKey(const std::string& key, const std::string& value);

    std::vector<std::string> logLines() const;
    std::vector<std::string> reports() const;
    std::map<std::string, std::string> customKeys() const;
    void Clear();

private:
    CrashReporter() = default;
    void Append(std::string_view kind, std::string_view text);

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> reports_;
    std::map<std::string, std::string> keys_;
};

}  // namespace sdk::cloud
