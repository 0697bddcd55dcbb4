/*
 * Answers which language and region the device uses. A value set by hand wins; otherwise the
 * environment's locale name is parsed anew on each call, once for the language and once for the
 * region. The two overrides are set separately but dropped together. Both parsers ignore what
 * follows '.' or '@', such as the character set.
 */
#include "engine/core/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace engine {
namespace {

// Optional, so that an override of Unknown, or of an empty region, still differs from having none.
std::optional<SystemLanguage> gOverride;
std::optional<std::string> gRegionOverride;

// The locale the environment names, "" when none (or only "C" / "POSIX").
std::string EnvironmentLocale() {
    // A variable that is unset, empty, "C" or "POSIX" is passed over and the next one is tried:
    // LC_ALL=C with LANG=fr_FR.UTF-8 gives the French name.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value != nullptr && *value != '\0' && std::string_view(value) != "C" && std::string_view(value) != "POSIX") {
            return value;
        }
    }
    return {};
}

}  // namespace

SystemLanguage SystemLocale::FromLocaleName(std::string_view locale) {
    std::string lang;
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        // Lower case with '_' as the only separator lets one set of comparisons serve both styles:
        // "zh-Hant-TW" becomes "zh_hant_tw".
        lang += static_cast<char>(c == '-' ? '_' : std::tolower(static_cast<unsigned char>(c)));
    }
    // Without a '_' find gives npos, and substr then takes the whole name.
    const std::string base = lang.substr(0, lang.find('_'));
    if (base == "zh") {
        // Chinese is split by script or region, so it is handled before the table: "zh_HK" is
        // Traditional, while "zh" and "zh_CN" are Simplified.
        if (lang.find("tw") != std::string::npos || lang.find("hk") != std::string::npos ||
            lang.find("hant") != std::string::npos) {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    static const Entry table[] = {
        {"ar", SystemLanguage::Arabic},     {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
        {"iw", SystemLanguage::Hebrew},     {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},  {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese},
    };
    for (const auto& e : table) {
        // The whole language part must match, so "fil" is not taken for "fi".
        if (base == e.code) return e.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLocale::systemLanguage() {
    if (gOverride) return *gOverride;
    const std::string locale = EnvironmentLocale();
    // No locale at all means English, whereas a locale whose language is not in the table gives
    // Unknown.
    return locale.empty() ? SystemLanguage::English : FromLocaleName(locale);
}

void SystemLocale::SetSystemLanguage(SystemLanguage language) { gOverride = language; }
void SystemLocale::ClearOverride() {
    gOverride.reset();
    gRegionOverride.reset();
}

std::string SystemLocale::RegionFromLocaleName(std::string_view locale) {
    std::string region;
    std::size_t start = 0;
    bool first = true;
    // Runs one step past the last character so that the final part is closed too; the end test
    // comes first in atEnd and keeps that step from reading the text.
    for (std::size_t i = 0; i <= locale.size(); ++i) {
        const bool atEnd = i == locale.size() || locale[i] == '.' || locale[i] == '@';
        if (atEnd || locale[i] == '_' || locale[i] == '-') {
            const std::string_view part = locale.substr(start, i - start);
            // The first part is the language, so "fr" alone names no region. A later match
            // replaces an earlier one. In "zh_Hant_TW", "zh" is skipped as first, "Hant" has four
            // letters, and "TW" is kept.
            if (!first && part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0])) &&
                std::isalpha(static_cast<unsigned char>(part[1]))) {
                region = {static_cast<char>(std::toupper(static_cast<unsigned char>(part[0]))),
                          static_cast<char>(std::toupper(static_cast<unsigned char>(part[1])))};
            }
            first = false;
            start = i + 1;
            if (atEnd) break;
        }
    }
    return region;
}

std::string SystemLocale::regionCode() {
    if (gRegionOverride) return *gRegionOverride;
    return RegionFromLocaleName(EnvironmentLocale());
}

void SystemLocale::SetRegionCode(std::string code) { gRegionOverride = std::move(code); }

}  // namespace engine
