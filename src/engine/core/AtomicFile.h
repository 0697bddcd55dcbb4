#pragma once
// Whole-file writes that a crash or a full disk can never leave half done: the data goes to a
// temporary file in the target's folder, is flushed to the disk, and then renamed over the target.
// A reader sees either the old content or the new one, never a mix. A process killed between the
// write and the rename leaves its temporary file behind; RemoveStaleTemporaries clears those when
// the data folder is opened.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AtomicFile {
public:
    // What became of one write.
    struct Result {
        bool ok = false;
        // Why the write failed (names the path and the system's reason); empty when ok.
        std::string error;

        explicit operator bool() const noexcept { return ok; }
    };

    // Where a test can make the next write stop.
    enum class FailPoint {
        None,
        // The temporary file is written and flushed, then the write stops as if the process had
        // died: the target is not replaced and the temporary file stays behind.
        CrashBeforeRename,
    };

    // New files get these permissions, less the process's umask.
    static constexpr std::filesystem::perms kDefaultPermissions = std::filesystem::perms(0666);

    // Replaces the whole content of `target` with `data`. Creates missing parent folders, writes
    // "<name>.tmp-<pid>-<n>" next to the target, syncs it, renames it over the target and syncs the
    // folder. On failure the temporary file is removed and the target is left as it was.
    static Result Write(const std::filesystem::path& target, std::span<const std::byte> data,
                        std::filesystem::perms permissions = kDefaultPermissions) noexcept;
    static Result Write(const std::filesystem::path& target, std::string_view data,
                        std::filesystem::perms permissions = kDefaultPermissions) noexcept;

    // What RemoveStaleTemporaries did.
    struct CleanupResult {
        // The temporary files removed.
        std::vector<std::filesystem::path> removed;
        // One line per file or folder that could not be removed or read (names the path and the
        // system's reason).
        std::vector<std::string> errors;
    };

    // Whether `fileName` is a temporary name of Write: "<name>.tmp-<pid>-<n>" with a name of at
    // least one character and <pid>, <n> plain decimal numbers (no sign, no leading zero, <pid> > 0).
    // Gives the pid when it is.
    static bool IsTemporaryName(std::string_view fileName, long* pid = nullptr) noexcept;

    // Removes the temporary files that writers which are gone left in `folder` and its subfolders:
    // regular files with a temporary name whose pid is neither this process nor another live one.
    // Symbolic links are never followed (a link is never removed either), and nothing outside
    // `folder` is touched.
    static CleanupResult RemoveStaleTemporaries(const std::filesystem::path& folder) noexcept;

    // Arms a fail point for the next write (from any thread); None disarms it.
    static void SetFailPointForTests(FailPoint point) noexcept;
};

}  // namespace engine
