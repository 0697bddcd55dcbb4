/*
 * Builds paths under the persistent data folder and refuses those that would land elsewhere.
 * Resolve vets each part by its characters and joins them, then IsInsideFolder compares the result
 * with the folder twice, by text and with links resolved. Refusals are logged and come back as an
 * empty optional.
 */
#include "engine/core/DataPath.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Spelled-out ASCII ranges do not depend on the locale; separators and non-ASCII bytes fall
// outside them.
bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

// Whether `inner` has every element of `outer` in front and at least one more.
bool IsStrictlyBelow(const fs::path& inner, const fs::path& outer) {
    // Compares whole elements, so "/data2/x" is not below "/data" as a plain text prefix would
    // suggest.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator of `outer`
        if (i == inner.end() || *i != *o) return false;
    }
    for (; i != inner.end(); ++i) {
        if (!i->empty()) return true;
    }
    return false;
}

// The text with control characters escaped, so a hostile name cannot forge log lines.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and look like control
        // characters; the cast lets UTF-8 text through.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7F) {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

std::optional<fs::path> Refuse(std::string_view relative) {
    Console::LogError("Refused data path \"" + Printable(relative) + "\"");
    return std::nullopt;
}

}  // namespace

bool DataPath::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name == ".") return false;
    // Refuses two dots anywhere, so "a..b" fails too.
    if (name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        if (!IsNameChar(c)) return false;
    }
    return true;
}

std::optional<fs::path> DataPath::Resolve(std::string_view relative) {
    std::string_view rest = relative;
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    if (rest.empty()) return Refuse(relative);

    fs::path result = Application::persistentDataPath();
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        // Empty parts fail here: "a//b" has one in the middle, and "a/" leaves one after its
        // slash.
        if (!IsSafeName(name)) return Refuse(relative);
        result /= name;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    // Plain names can still pass through a symbolic link that leads out of the folder.
    if (!IsInsideDataFolder(result)) return Refuse(relative);
    return result;
}

bool DataPath::IsInsideDataFolder(const fs::path& path) {
    return IsInsideFolder(path, Application::persistentDataPath());
}

bool DataPath::IsInsideFolder(const fs::path& path, const fs::path& folderPath) {
    std::error_code ec;
    // Normalising resolves ".." in the text first, so "/data/../etc" is compared as "/etc".
    const fs::path folder = fs::absolute(folderPath, ec).lexically_normal();
    if (ec) return false;
    const fs::path candidate = fs::absolute(path, ec).lexically_normal();
    if (ec || !IsStrictlyBelow(candidate, folder)) return false;

    // Resolves links in the part that exists and keeps the rest, so a file not yet created can be
    // checked. The folder is resolved too, as it may itself be reached through a link.
    const fs::path realFolder = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const fs::path realCandidate = fs::weakly_canonical(candidate, ec);
    if (ec) return false;
    return IsStrictlyBelow(realCandidate, realFolder);
}

}  // namespace engine
