#pragma once
// Reads the entries of a zip file into memory (libzip). Nothing is ever extracted to disk. Every
// entry name is checked when the file opens: a name that is absolute or leaves the archive
// ("/etc/x", "../x", "a/../../x", "C:\x") makes the whole file unacceptable. Safe to use from
// several threads; Close() ends reading for all of them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace engine {

class ZipReader {
public:
    enum class OpenError {
        None,
        FileNotFound,  // no file at the path
        NotAnArchive,  // not a zip file, or a truncated or inconsistent one
        UnsafeEntry,   // an entry name that is absolute or contains ".."
    };
    struct OpenResult {
        std::unique_ptr<ZipReader> reader;  // null on failure
        OpenError error = OpenError::None;
        std::string message;  // why it failed, naming the file
    };

    // Largest entry read, in bytes; larger entries are refused.
    static constexpr std::uint64_t kMaxEntrySize = 512ull * 1024 * 1024;

    static OpenResult Open(const std::filesystem::path& file);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Whether an entry name may be used: relative, "/" separated, without "", "." or ".."
    // segments or "\" (directory entries end with "/").
    static bool IsSafeEntryName(std::string_view name);

    const std::filesystem::path& file() const { return file_; }
    // The entry names, in the order of the archive (directory entries included).
    const std::vector<std::string>& names() const { return names_; }
    bool Has(std::string_view name) const { return index_.contains(std::string(name)); }
    // The whole entry; none with `error` set when it is missing, too large, unreadable (bad CRC,
    // unsupported compression) or the reader is closed.
    std::optional<std::string> Read(std::string_view name, std::string& error) const;
    // Closes the file; reads fail from then on.
    void Close();
    bool isOpen() const;

private:
    struct Key {};

public:
    explicit ZipReader(Key) {}

private:
    std::filesystem::path file_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::uint64_t> index_;
    mutable std::mutex mutex_;
    zip* archive_ = nullptr;
};

}  // namespace engine
