#pragma once
// Whole-file writes that a crash or a full disk can never leave half done: the data goes to a
// temporary file in the target's folder, is flushed to the disk, and then renamed over the target.
// A reader sees either the old content or the new one, never a mix.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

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

    // Arms a fail point for the next write (from any thread); None disarms it.
    static void SetFailPointForTests(FailPoint point) noexcept;
};

}  // namespace engine
