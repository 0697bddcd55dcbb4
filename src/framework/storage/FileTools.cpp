#include "framework/storage/FileTools.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Console.h"
#include "framework/core/EngineExtensions.h"
#include "framework/storage/FolderEntries.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void ThrowRead(std::string_view path, int err) {
    throw FileReadError(std::string(path), std::error_code(err, std::generic_category()));
}

std::vector<std::uint8_t> ReadAll(std::string_view path) {
    const std::string file(path);
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowRead(path, errno);

    std::vector<std::uint8_t> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[64 * 1024];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ThrowRead(path, err);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

std::string DecodeText(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= kByteOrderMark.size() &&
        std::equal(kByteOrderMark.begin(), kByteOrderMark.end(), bytes.begin(),
                   [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; })) {
        bytes = bytes.subspan(kByteOrderMark.size());
    }
    return EngineExtensions::Convert2String(bytes);
}

// The crash-report line, and the same line with the reason as a console error.
void ReportWriteFailure(std::string line, std::string_view reason) {
    FirebaseUtil::CrashReportLog(line);
    engine::Console::LogError(line + "\n" + std::string(reason));
}

void ReportDeleteFailure(const std::string& line) {
    FirebaseUtil::CrashReportLog(line);
    engine::Console::LogError(line);
}

void CollectFolders(const fs::path& folder, std::vector<std::string>& out) {
    for (const fs::path& child : FolderEntries::Of(folder).folders) {
        out.push_back(child.string());
        CollectFolders(child, out);
    }
}

// `path` without trailing separators (a lone "/" stays).
fs::path WithoutTrailingSeparators(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return fs::path(path);
}

}  // namespace

bool FileTools::WriteTextFile(std::string_view path, std::string_view data) {
    const auto result = engine::AtomicFile::Write(fs::path(path), data);
    if (!result) ReportWriteFailure("Write Text fail: " + std::string(path), result.error);
    return result.ok;
}

bool FileTools::WriteBytesFile(std::string_view path, std::span<const std::uint8_t> data) {
    const auto result = engine::AtomicFile::Write(fs::path(path), std::as_bytes(data));
    if (!result) ReportWriteFailure("Write byte fail: " + std::string(path), result.error);
    return result.ok;
}

std::string FileTools::ReadTextFile(std::string_view path) {
    return DecodeText(ReadAll(path));
}

engine::Task<std::string> FileTools::ReadTextFileAsync(std::string path) {
    return engine::RunAsync([path = std::move(path)] { return ReadTextFile(path); });
}

std::vector<std::uint8_t> FileTools::ReadBytesFile(std::string_view path) {
    return ReadAll(path);
}

bool FileTools::DeleteFile(std::string_view path) {
    const fs::path file(path);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    if (!fs::exists(status) || fs::is_directory(status)) {
        ReportDeleteFailure("Delete file fail is not exists : " + std::string(path));
        return false;
    }
    if (!fs::remove(file, ec) || ec) {
        const std::string reason = ec ? ec.message() : "it is already gone";
        ReportDeleteFailure("Delete file fail : Cannot delete " + std::string(path) + ": " + reason);
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> FileTools::GetAllFile(std::string_view path) {
    const fs::path folder(path);
    if (!FolderEntries::IsFolder(folder)) {
        engine::Console::LogError("不存在的文件夹：" + std::string(path));
        return std::nullopt;
    }
    std::vector<std::string> files;
    for (const fs::path& f : FolderEntries::Of(folder).files) files.push_back(f.string());
    for (const std::string& sub : GetAllDirectory(path)) {
        for (const fs::path& f : FolderEntries::Of(sub).files) files.push_back(f.string());
    }
    return files;
}

std::vector<std::string> FileTools::GetAllDirectory(std::string_view path) {
    std::vector<std::string> folders;
    if (FolderEntries::IsFolder(fs::path(path))) CollectFolders(fs::path(path), folders);
    return folders;
}

std::vector<std::string> FileTools::GetChildDirectory(std::string_view path) {
    std::vector<std::string> folders;
    if (!FolderEntries::IsFolder(fs::path(path))) return folders;
    for (const fs::path& child : FolderEntries::Of(fs::path(path)).folders) folders.push_back(child.string());
    return folders;
}

bool FileTools::CopyFolder(std::string_view strFromPath, std::string_view strToPath) {
    std::optional<std::vector<std::string>> files;
    try {
        files = GetAllFile(strFromPath);
    } catch (const FileReadError& e) {
        engine::Console::LogError(e.what());
        return false;
    }
    if (!files) return false;

    const fs::path from = WithoutTrailingSeparators(strFromPath);
    engine::Console::Log(from.parent_path().string());
    bool copiedAll = true;
    for (const std::string& file : *files) {
        const fs::path target =
            fs::path(strToPath) / from.filename() / fs::path(file).lexically_relative(from);
        engine::Console::Log(target.string());
        try {
            copiedAll = WriteBytesFile(target.string(), ReadBytesFile(file)) && copiedAll;
        } catch (const FileReadError& e) {
            engine::Console::LogError(e.what());
            copiedAll = false;
        }
    }
    return copiedAll;
}

}  // namespace ph
