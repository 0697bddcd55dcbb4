#pragma once
// The files and sub-folders directly inside one folder, each list sorted by name, so listings and
// copies come out in the same order on every machine. Used by FileTools and FileUtil.

#include <filesystem>
#include <string>
#include <vector>

namespace ph {

struct FolderEntries {
    // Regular files (links to files count as files), as folder / name.
    std::vector<std::filesystem::path> files;
    // Real sub-folders (links to folders are left out, so walks cannot loop), as folder / name.
    std::vector<std::filesystem::path> folders;

    // Whether `folder` is an existing folder (following links).
    static bool IsFolder(const std::filesystem::path& folder);
    // The entries of an existing folder. Throws FileReadError when it cannot be listed.
    static FolderEntries Of(const std::filesystem::path& folder);
};

}  // namespace ph
