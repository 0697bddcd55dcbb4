#include "engine/core/SystemLanguage.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

std::optional<SystemLanguage> gOverride;

}  // namespace

SystemLanguage SystemLocale::FromLocaleName(std::string_view locale) {
    std::string lang;
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        lang += static_cast<char>(c == '-' ? '_' : std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string base = lang.substr(0, lang.find('_'));
    if (base == "zh") {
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
        if (base == e.code) return e.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLocale::systemLanguage() {
    if (gOverride) return *gOverride;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value != nullptr && *value != '\0' && std::string_view(value) != "C" && std::string_view(value) != "POSIX") {
            return FromLocaleName(value);
        }
    }
    return SystemLanguage::English;
}

void SystemLocale::SetSystemLanguage(SystemLanguage language) { gOverride = language; }
void SystemLocale::ClearOverride() { gOverride.reset(); }

}  // namespace engine
