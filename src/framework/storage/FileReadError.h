#pragma once
// The failure of a file read: which path, and the system's reason.

#include <stdexcept>
#include <string>
#include <system_error>

namespace ph {

class FileReadError : public std::runtime_error {
public:
    FileReadError(std::string path, std::error_code code)
        : std::runtime_error("Cannot read " + path + ": " + code.message()),
          path_(std::move(path)),
          code_(code) {}

    // The path as the caller gave it.
    const std::string& path() const noexcept { return path_; }
    // The system's reason (no_such_file_or_directory for a missing file).
    std::error_code code() const noexcept { return code_; }

private:
    std::string path_;
    std::error_code code_;
};

}  // namespace ph
