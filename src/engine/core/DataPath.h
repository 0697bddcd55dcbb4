#pragma once
// The one gate for paths built from outside names (catalogue ids, file names, cloud documents):
// only plain names, joined under the persistent data folder, and never a result outside it.
//
//     if (auto file = engine::DataPath::Resolve("/NativeData/" + name + ".json")) Load(*file);

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DataPath {
public:
    // Longest accepted name, in bytes (the usual file-system limit).
    static constexpr std::size_t kMaxNameLength = 255;

    // A name of 1 to kMaxNameLength characters of [A-Za-z0-9_.-], not "." and without "..".
    static bool IsSafeName(std::string_view name);

    // The path of `relative` under Application::persistentDataPath(). `relative` is safe names
    // separated by single "/", optionally starting with one "/". Also refused when the result,
    // with symbolic links followed, leaves the data folder. A refusal is a console error naming
    // the path.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);

    // Whether `path` lies strictly below the data folder, both by its text and with symbolic links
    // followed. A relative path is taken from the working folder.
    static bool IsInsideDataFolder(const std::filesystem::path& path);

    // Whether `path` lies strictly below `folder`, both by its text and with symbolic links
    // followed. Relative paths are taken from the working folder.
    static bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);
};

}  // namespace engine
