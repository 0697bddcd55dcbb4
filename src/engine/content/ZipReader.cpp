/*
 * Opens a zip file through libzip, indexes its entry names and returns whole entries as strings.
 * Open checks each name before it gives out a reader, and the names and index do not change
 * afterwards, which is why Read searches the index without locking. The mutex guards the archive
 * handle: Close waits for a Read in progress, and later reads find the handle null and fail.
 */
#include "engine/content/ZipReader.h"

#include <zip.h>

#include <system_error>
#include <utility>

namespace engine {
namespace {

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

bool ZipReader::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    if (name.back() == '/') name.remove_suffix(1);         // a directory entry
    std::size_t start = 0;
    // The bound is <= so that an empty last segment is seen too. "a//" loses one slash above and
    // becomes "a/"; the second pass starts at 2, equal to the size, finds an empty segment and
    // refuses the name. "a/b" ends with start at 4, past its size of 3.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

ZipReader::OpenResult ZipReader::Open(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return {nullptr, OpenError::FileNotFound, "No archive file at " + file.string()};
    }
    int code = ZIP_ER_OK;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive == nullptr) {
        return {nullptr, OpenError::NotAnArchive,
                file.string() + " is not a readable zip file: " + ZipErrorText(code)};
    }
    auto reader = std::make_unique<ZipReader>(Key{});
    reader->file_ = file;
    // The reader owns the handle from here on, so the early returns in the loop below close the
    // archive through the destructor.
    reader->archive_ = archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name == nullptr) {
            return {nullptr, OpenError::NotAnArchive,
                    file.string() + " has an unreadable entry name: " + zip_strerror(archive)};
        }
        if (!IsSafeEntryName(name)) {
            return {nullptr, OpenError::UnsafeEntry,
                    file.string() + " has an entry whose name leaves the archive: " + std::string(name)};
        }
        reader->names_.emplace_back(name);
        // emplace leaves an existing key alone: if a name occurs twice, Read gets the first entry,
        // while names_ lists both.
        reader->index_.emplace(name, static_cast<std::uint64_t>(i));
    }
    return {std::move(reader), OpenError::None, {}};
}

ZipReader::~ZipReader() {
    Close();
}

void ZipReader::Close() {
    std::lock_guard lock(mutex_);
    // The handle is set to null as it is given up, so a second Close, such as the destructor's,
    // does nothing.
    if (archive_ != nullptr) zip_discard(std::exchange(archive_, nullptr));
}

bool ZipReader::isOpen() const {
    std::lock_guard lock(mutex_);
    return archive_ != nullptr;
}

std::optional<std::string> ZipReader::Read(std::string_view name, std::string& error) const {
    auto it = index_.find(std::string(name));
    if (it == index_.end()) {
        error = file_.string() + " has no entry " + std::string(name);
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    if (archive_ == nullptr) {
        error = file_.string() + " is closed";
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks which fields it filled in; the size may be used only when its flag is set.
    if (zip_stat_index(archive_, it->second, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        error = "Cannot read the entry " + std::string(name) + " of " + file_.string() + ": " +
                zip_strerror(archive_);
        return std::nullopt;
    }
    // Tested before the buffer is allocated, since the size comes from the archive. An entry of
    // exactly kMaxEntrySize bytes still passes.
    if (stat.size > kMaxEntrySize) {
        error = "The entry " + std::string(name) + " of " + file_.string() + " is too large";
        return std::nullopt;
    }
    // Declared after the lock, so on each return the entry is closed before the mutex is released.
    std::unique_ptr<zip_file_t, FileCloser> entry(zip_fopen_index(archive_, it->second, 0));
    if (!entry) {
        error = "Cannot open the entry " + std::string(name) + " of " + file_.string() + ": " +
                zip_strerror(archive_);
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_uint64_t filled = 0;
    // zip_fread may deliver less than asked for: a 10-byte entry can arrive as 6 bytes and then 4.
    // A result of 0 ends the loop early, and the size comparison after it turns that into an
    // error.
    while (filled < stat.size) {
        const zip_int64_t got = zip_fread(entry.get(), bytes.data() + filled, stat.size - filled);
        if (got < 0) {
            error = "Cannot read the entry " + std::string(name) + " of " + file_.string() + ": " +
                    zip_file_strerror(entry.get());
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<zip_uint64_t>(got);
    }
    if (filled != stat.size) {
        error = "The entry " + std::string(name) + " of " + file_.string() + " ends early";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
