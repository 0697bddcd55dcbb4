#pragma once
// The translation source: every key's text per language, and which languages are written right to
// left. Loaded from a JSON file (content/texts/translations.json):
//
//   {"languages": [{"name": "英语English", "code": "en"}, {"name": "阿拉伯语Arabic", "code": "ar", "rtl": true}],
//    "terms": {"claim": {"en": "Claim", "ar": "..."}}}
//
// A key missing in the current language falls back to English, and a key missing altogether gives
// the key itself (and a console warning once per key). Languages without a text name and code, and
// texts that are not texts, are left out; "rtl" counts only when it is true.

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TranslationSource {
public:
    static TranslationSource& Instance();

    // Loads the source; false (logged) when the file is missing or malformed.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view json, const std::string& whereFrom = "text");

    // The current language by its name in the source; false when the source has no such language.
    bool SetCurrentLanguage(const std::string& name);
    const std::string& currentLanguage() const { return current_; }
    bool IsRightToLeft() const;
    // The key's text in the current language (English, then the key itself, when missing).
    std::string GetTranslation(std::string_view key) const;
    bool HasTerm(std::string_view key) const;
    std::vector<std::string> LanguageNames() const;
    std::vector<std::string> Terms() const;

private:
    struct Language {
        std::string name;
        std::string code;
        bool rtl = false;
    };
    const Language* Find(const std::string& name) const;

    std::vector<Language> languages_;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> terms_;  // key → code → text
    std::string current_ = "英语English";
    mutable std::mutex warnedMutex_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
