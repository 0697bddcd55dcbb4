#include "framework/storage/FolderEntries.h"

#include <algorithm>
#include <system_error>

#include "framework/storage/FileReadError.h"

namespace ph {

namespace fs = std::filesystem;

bool FolderEntries::IsFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

FolderEntries FolderEntries::Of(const fs::path& folder) {
    FolderEntries out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code typeError;
        if (entry.is_symlink(typeError)) {
            if (entry.is_regular_file(typeError)) out.files.push_back(entry.path());
        } else if (entry.is_directory(typeError)) {
            out.folders.push_back(entry.path());
        } else if (entry.is_regular_file(typeError)) {
            out.files.push_back(entry.path());
        }
    }
    if (ec) throw FileReadError(folder.string(), ec);
    const auto byName = [](const fs::path& a, const fs::path& b) {
        return a.filename().native() < b.filename().native();
    };
    std::sort(out.files.begin(), out.files.end(), byName);
    std::sort(out.folders.begin(), out.folders.end(), byName);
    return out;
}

}  // namespace ph
