/*
 * Checks an address, appends it to an in-memory list, rewrites that list to disk and logs a
 * shortened form. The list is the authority and the file a copy of it, which is not read back
 * here. Both log lines pass through SchemeAndHost, so a change there changes what the console
 * reveals.
 */
#include "sdk/web/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Console.h"

namespace sdk {
namespace {

constexpr auto kFilePermissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}

std::filesystem::path RecordFile() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / "sdk" / "url_opener" /
           "opened_urls.json";
}

void WriteRecord() {
    const std::filesystem::path file = RecordFile();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The whole list is written again for each address. A failed write is only logged; the address
    // stays in memory.
    const auto written = engine::AtomicFile::Write(file, nlohmann::json(Opened()).dump(2), kFilePermissions);
    if (!written.ok) engine::Console::LogError("UrlOpener could not keep the opened URL: " + written.error);
}

bool IsSchemeChar(char c) {
    // isalnum is undefined for negative values other than EOF, hence the cast for bytes above
    // 0x7f.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::string UrlOpener::SchemeAndHost(std::string_view url) {
    const std::size_t colon = url.find(':');
    // "a b:c" gives an empty result, because the space before the colon is no scheme character.
    if (colon == std::string_view::npos || colon == 0 ||
        !std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeChar)) {
        return {};
    }
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view rest = url.substr(colon + 1);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
        // Drops user information up to the last '@': "a@b@host:80" becomes "host:80", so the port
        // stays.
        if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
        return scheme + "://" + std::string(host);
    }
    if (scheme == "mailto") {
        // For "mailto:a@one,b@two?subject=s" this cuts "a@one", and the result is "mailto:one". A
        // recipient without '@' yields just "mailto:".
        std::string_view first = rest.substr(0, rest.find_first_of(",?#"));
        const std::size_t at = first.rfind('@');
        return scheme + ":" + (at == std::string_view::npos ? std::string() : std::string(first.substr(at + 1)));
    }
    return scheme + ":";
}

void UrlOpener::OpenURL(const std::string& url) {
    const bool control = std::any_of(url.begin(), url.end(), [](char c) {
        // Without the cast, UTF-8 bytes could be negative where char is signed and be refused as
        // control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    if (url.empty() || control) {
        engine::Console::LogError("UrlOpener refused an address that is empty or holds control characters: " +
                                  SchemeAndHost(url));
        return;
    }
    Opened().push_back(url);
    WriteRecord();
    engine::Console::Log("opened URL " + SchemeAndHost(url));
}

const std::vector<std::string>& UrlOpener::OpenedUrls() {
    return Opened();
}

void UrlOpener::ResetForTests() {
    Opened().clear();
    std::error_code ec;
    std::filesystem::remove(RecordFile(), ec);
}

}  // namespace sdk
