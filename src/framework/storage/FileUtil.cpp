#include "framework/storage/FileUtil.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/core/Console.h"
#include "framework/core/GameLog.h"
#include "framework/storage/FileTools.h"
#include "framework/storage/FolderEntries.h"

namespace ph {
namespace {

namespace fs = std::filesystem;

bool IsMissingFile(std::error_code code) {
    return code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory ||
           code == std::errc::is_a_directory;
}

bool Logged(const engine::AtomicFile::Result& result) {
    if (!result) GameLog::LogError(result.error);
    return result.ok;
}

// Whether `inner` is `outer` or lies below it, by their absolute normal forms.
bool IsSameOrBelow(const fs::path& inner, const fs::path& outer) {
    std::error_code ec;
    const fs::path a = fs::absolute(inner, ec).lexically_normal();
    const fs::path b = fs::absolute(outer, ec).lexically_normal();
    const fs::path rel = a.lexically_relative(b);
    return !rel.empty() && *rel.begin() != "..";
}

bool CopyFolderInto(const fs::path& from, const fs::path& to) {
    if (!FileUtil::CreateDir(to.string())) return false;
    FolderEntries entries;
    try {
        entries = FolderEntries::Of(from);
    } catch (const FileReadError& e) {
        engine::Console::LogError(e.what());
        return false;
    }
    bool copiedAll = true;
    for (const fs::path& file : entries.files) {
        const std::string name = file.filename().string();
        if (name.front() == '.' || name.front() == '~') continue;
        try {
            const FileUtil::Bytes bytes = FileTools::ReadBytesFile(file.string());
            const auto result = engine::AtomicFile::Write(to / name, std::as_bytes(std::span(bytes)));
            if (!result) engine::Console::LogError(result.error);
            copiedAll = result.ok && copiedAll;
        } catch (const FileReadError& e) {
            engine::Console::LogError(e.what());
            copiedAll = false;
        }
    }
    for (const fs::path& folder : entries.folders) {
        copiedAll = CopyFolderInto(folder, to / folder.filename()) && copiedAll;
    }
    return copiedAll;
}

}  // namespace

bool FileUtil::DeleteDir(std::string_view str) {
    std::error_code ec;
    fs::remove_all(fs::path(str), ec);
    if (ec) {
        engine::Console::LogError("Cannot delete the folder " + std::string(str) + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileUtil::CreateDir(std::string_view str, bool clean) {
    if (clean && !DeleteDir(str)) return false;
    std::error_code ec;
    fs::create_directories(fs::path(str), ec);
    if (ec) {
        engine::Console::LogError("Cannot create the folder " + std::string(str) + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileUtil::CopyDir(std::string_view from, std::string_view to) {
    if (!FolderEntries::IsFolder(fs::path(from))) return true;
    if (IsSameOrBelow(fs::path(to), fs::path(from))) {
        engine::Console::LogError("Cannot copy the folder " + std::string(from) +
                                  " into itself: " + std::string(to));
        return false;
    }
    return CopyFolderInto(fs::path(from), fs::path(to));
}

bool FileUtil::DeleteFile(std::string_view str) {
    const fs::path file(str);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    if (!fs::exists(status) || fs::is_directory(status)) return true;
    fs::remove(file, ec);
    if (ec) {
        engine::Console::LogError("Cannot delete " + std::string(str) + ": " + ec.message());
        return false;
    }
    return true;
}

std::optional<FileUtil::Bytes> FileUtil::ReadFile(std::string_view file) {
    try {
        return FileTools::ReadBytesFile(file);
    } catch (const FileReadError& e) {
        if (IsMissingFile(e.code())) return std::nullopt;
        throw;
    }
}

engine::Task<std::optional<FileUtil::Bytes>> FileUtil::ReadFileAsync(std::string file) {
    return engine::RunAsync([file = std::move(file)] { return ReadFile(file); });
}

bool FileUtil::WriteFile(std::string_view file, std::span<const std::uint8_t> data) {
    return Logged(engine::AtomicFile::Write(fs::path(file), std::as_bytes(data)));
}

bool FileUtil::WriteFile(std::string_view file, std::string_view data) {
    return Logged(engine::AtomicFile::Write(fs::path(file), data));
}

engine::Task<bool> FileUtil::WriteFileAsync(std::string file, std::string data) {
    return engine::RunAsync(
        [file = std::move(file), data = std::move(data)] { return WriteFile(file, std::string_view(data)); });
}

engine::Task<bool> FileUtil::WriteFileAsync(std::string file, Bytes data) {
    return engine::RunAsync([file = std::move(file), data = std::move(data)] {
        return WriteFile(file, std::span<const std::uint8_t>(data));
    });
}

bool FileUtil::Exists(std::string_view file) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(file), ec);
}

}  // namespace ph
