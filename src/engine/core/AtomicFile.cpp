/*
 * Replaces whole files through a temporary sibling and later sweeps up temporaries whose writer is
 * gone. Both Write overloads end in WriteImpl, which reports trouble as a Result. The temporary
 * name carries the process id and a counter, and the sweep reads the id back through
 * IsTemporaryName, so the name format and its parser must change together. The counter and the
 * fail point are atomics shared by all threads of the process.
 */
#include "engine/core/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// WriteImpl takes the value with an exchange, so an armed point stops one write, whichever thread
// gets there first.
std::atomic<AtomicFile::FailPoint> gFailPoint{AtomicFile::FailPoint::None};
// Keeps names apart when threads of one process write the same target at once.
std::atomic<unsigned long> gCounter{0};

// WriteImpl spells the same marker as a literal; change both or the sweep no longer recognises the
// files.
constexpr std::string_view kTempMarker = ".tmp-";

// A plain decimal number: digits only, no leading zero (but "0" itself), at most `maxDigits`.
bool ParseDecimal(std::string_view text, std::size_t maxDigits, unsigned long long* value) {
    // Refusing leading zeros leaves one spelling per number, the one std::to_string writes: "7"
    // passes, "07" does not.
    if (text.empty() || text.size() > maxDigits || (text.size() > 1 && text.front() == '0')) return false;
    // Summed locally, so *value stays untouched when a later character is refused.
    unsigned long long v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<unsigned long long>(c - '0');
    }
    *value = v;
    return true;
}

// Whether a process with this id runs (ours or another user's).
bool IsLiveProcess(long pid) {
    if (pid == static_cast<long>(::getpid())) return true;
    // Signal 0 delivers nothing and only checks the id. EPERM means the process exists but belongs
    // to another user. An id the system has since given to a new process also counts as live, so
    // that file is kept.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string Reason(int err) {
    return std::error_code(err, std::generic_category()).message();
}

AtomicFile::Result Failure(std::string what, const fs::path& path, const std::string& reason) {
    return {false, std::move(what) + " " + path.string() + ": " + reason};
}

// Closes a descriptor once; close errors matter only where the caller checks them.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    // Closes now; returns 0 or the errno of close.
    int Close() {
        const int fd = fd_;
        // Cleared before the close, even if that fails, so the destructor cannot close the number
        // again after another thread has been given it.
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Writes every byte; returns 0 or an errno.
int WriteAll(int fd, std::span<const std::byte> data) {
    const std::byte* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // Interrupted before any byte was taken, so the same range is tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // write may take fewer bytes than asked: if 4096 of 10000 are taken, the next round offers
        // the remaining 5904.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

int FsyncRetrying(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// Makes the rename itself durable. Best effort: the new content is already in place, and some
// file systems do not sync folders.
void SyncFolder(const fs::path& folder) {
    // The rename changes the folder's entries, which syncing the file does not cover, so the
    // folder gets its own descriptor and fsync.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    Fd owned(fd);
    FsyncRetrying(fd);
}

AtomicFile::Result WriteImpl(const fs::path& target, std::span<const std::byte> data, fs::perms permissions) {
    // A path such as "saves/" has a folder but no file name.
    if (target.empty() || !target.has_filename())
        return {false, "Cannot write a file without a name: \"" + target.string() + "\""};

    // A bare "a.json" has an empty parent path; "." gives the calls below a folder they can open.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return Failure("Cannot create the folder", folder, ec.message());

    // The temporary must share the target's folder because rename cannot cross file systems.
    // Process 4242 with counter 7 writes "save.json" through "save.json.tmp-4242-7".
    const fs::path temp = folder / (target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                    std::to_string(gCounter.fetch_add(1)));
    const auto mode = static_cast<mode_t>(permissions & fs::perms::mask);
    // O_EXCL makes an existing file or link of this name an error instead of writing into it.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return Failure("Cannot create the temporary file", temp, Reason(errno));
    Fd file(fd);

    // The error number arrives by value, so the close and unlink here cannot overwrite the reason.
    // The descriptor test covers a failed Close, after which it is already -1.
    auto fail = [&](std::string what, int err) {
        if (file.get() >= 0) file.Close();
        ::unlink(temp.c_str());
        return Failure(std::move(what), temp, Reason(err));
    };
    if (const int err = WriteAll(fd, data); err != 0) return fail("Cannot write the temporary file", err);
    // Must come before the rename; otherwise a power loss could leave the target's name on data
    // that never reached the disk.
    if (const int err = FsyncRetrying(fd); err != 0) return fail("Cannot flush the temporary file", err);
    // Checked because some file systems report a delayed write error only at close.
    if (const int err = file.Close(); err != 0) return fail("Cannot close the temporary file", err);

    // Reads and disarms in one step. A write that failed earlier does not get here and leaves the
    // point armed.
    if (gFailPoint.exchange(AtomicFile::FailPoint::None) == AtomicFile::FailPoint::CrashBeforeRename) {
        return {false, "Simulated crash before replacing " + target.string()};
    }

    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // Saved first, since unlink may change errno.
        const int err = errno;
        ::unlink(temp.c_str());
        return Failure("Cannot replace", target, Reason(err));
    }
    SyncFolder(folder);
    return {true, {}};
}

}  // namespace

AtomicFile::Result AtomicFile::Write(const fs::path& target, std::span<const std::byte> data,
                                     fs::perms permissions) noexcept {
    // Building paths and strings can throw, and an exception leaving a noexcept function would end
    // the process.
    try {
        return WriteImpl(target, data, permissions);
    } catch (const std::exception& e) {
        return {false, "Cannot write " + target.string() + ": " + e.what()};
    }
}

AtomicFile::Result AtomicFile::Write(const fs::path& target, std::string_view data,
                                     fs::perms permissions) noexcept {
    return Write(target, std::as_bytes(std::span(data.data(), data.size())), permissions);
}

bool AtomicFile::IsTemporaryName(std::string_view fileName, long* pid) noexcept {
    // The last marker counts, as the target's own name may contain one: "a.tmp-1-2.tmp-42-0" gives
    // process 42.
    const std::size_t marker = fileName.rfind(kTempMarker);
    if (marker == std::string_view::npos || marker == 0) return false;
    const std::string_view rest = fileName.substr(marker + kTempMarker.size());
    // Splits at the first dash; any further dash falls into the counter text, which ParseDecimal
    // then refuses.
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return false;
    unsigned long long processId = 0;
    unsigned long long counter = 0;
    // A pid_t is 32 bits (at most 10 digits); the counter is an unsigned long (at most 20).
    if (!ParseDecimal(rest.substr(0, dash), 10, &processId) || processId == 0 || processId > 0x7FFFFFFFull)
        return false;
    if (!ParseDecimal(rest.substr(dash + 1), 20, &counter)) return false;
    if (pid != nullptr) *pid = static_cast<long>(processId);
    return true;
}

AtomicFile::CleanupResult AtomicFile::RemoveStaleTemporaries(const fs::path& folder) noexcept {
    CleanupResult result;
    try {
        std::error_code ec;
        // Links to folders are not followed: the walk stays inside `folder`.
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
        // An error from opening or advancing ends the walk and is reported after the loop; what
        // was removed so far stays in the result.
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const fs::directory_entry& entry = *it;
            long pid = 0;
            if (!IsTemporaryName(entry.path().filename().string(), &pid)) continue;
            // Kept apart from ec, so one unreadable entry is skipped without ending the walk.
            std::error_code statusError;
            // The entry itself, not what a link points to.
            if (!fs::is_regular_file(entry.symlink_status(statusError)) || statusError) continue;
            // A live writer, this process included, may still be between creating the file and
            // renaming it.
            if (IsLiveProcess(pid)) continue;
            if (::unlink(entry.path().c_str()) == 0) {
                result.removed.push_back(entry.path());
            } else if (errno != ENOENT) {
                result.errors.push_back("Cannot remove " + entry.path().string() + ": " + Reason(errno));
            }
        }
        if (ec) result.errors.push_back("Cannot read the folder " + folder.string() + ": " + ec.message());
    } catch (const std::exception& e) {
        result.errors.push_back("Cannot clear the temporary files of " + folder.string() + ": " + e.what());
    }
    return result;
}

void AtomicFile::SetFailPointForTests(FailPoint point) noexcept {
    gFailPoint.store(point);
}

}  // namespace engine
