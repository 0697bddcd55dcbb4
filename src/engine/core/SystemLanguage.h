#pragma once
// The language the operating system reports, from the locale (LC_ALL, LC_MESSAGES, LANG) unless set.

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
    static void ClearOverride();
    // The language of a locale name such as "fr_FR.UTF-8", "zh_TW" or "pt-BR".
    static SystemLanguage FromLocaleName(std::string_view locale);
};

}  // namespace engine
