#pragma once
// The game language: chosen at start from the system language, changed on request (announced with
// EventChangeLanguage), and the lookup of translation keys in the translation source.

#include <map>
#include <string>
#include <string_view>

#include "framework/localization/ILLanguage.h"

namespace ph {

class ILUtil {
public:
    static constexpr const char* MalayLanguageCode = "ms";
    static constexpr const char* FilipinoLanguageCode = "fil";

    // The translation source's name of each language.
    static const std::map<ILLanguage, std::string>& LanguageDict();

    static ILLanguage CurrentLanguage() { return currentLanguage_; }
    // Sets the language without announcing it (tests and the start-up path use ChangeLanguage).
    static void SetCurrentLanguage(ILLanguage language) { currentLanguage_ = language; }

    // Picks the language from the system language and the device's language code.
    static void InitGameLanguage();
    // Sets the language, points the translation source at it and raises EventChangeLanguage.
    static void ChangeLanguage(ILLanguage language);
    // The key's text in the current language, prepared for right-to-left display when needed:
    // PrepareForDisplay(TranslateLogical(termKey)). For texts shown as they are.
    static std::string Translate(std::string_view termKey);
    // The key's text in the current language in reading order, never prepared. A text that gets
    // values filled in or tags placed is built from this and then handed to PrepareForDisplay, so
    // the placeholders and tags are found and placed in the text as it reads.
    static std::string TranslateLogical(std::string_view termKey);
    // A finished text in reading order made ready for display in the current language: prepared
    // for right-to-left display when the language is written right to left, else unchanged.
    static std::string PrepareForDisplay(std::string_view logicalText);
    static bool CurrentIsRTLLanguage();

    // Loads the translation source shipped in content/texts/translations.json (idempotent).
    static bool LoadTranslationSource();

private:
    static inline ILLanguage currentLanguage_ = ILLanguage::English;
};

}  // namespace ph
