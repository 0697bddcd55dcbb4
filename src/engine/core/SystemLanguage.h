#pragma once
// The language and region the operating system reports, from the locale (LC_ALL, LC_MESSAGES,
// LANG) unless set.

#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Vietnamese,
};

class SystemLocale {
public:
    static SystemLanguage systemLanguage();
    // Overrides the reported language (tests, the debug panel); Unknown included.
    static void SetSystemLanguage(SystemLanguage language);
    // Drops both overrides (language and region).
    static void ClearOverride();
    // The language of a locale name such as "fr_FR.UTF-8", "zh_TW" or "pt-BR".
    static SystemLanguage FromLocaleName(std::string_view locale);

    // The device's region as a two-letter ISO 3166 code in capitals ("FR"), "" when the locale
    // names none ("C", "en").
    static std::string regionCode();
    // Overrides the reported region (tests, the debug panel).
    static void SetRegionCode(std::string code);
    // The region of a locale name: its last part of two letters after the language, in capitals
    // ("fr_FR.UTF-8" and "zh_Hant_TW" give "FR" and "TW"; "pt-br" gives "BR"), else "".
    static std::string RegionFromLocaleName(std::string_view locale);
};

}  // namespace engine
