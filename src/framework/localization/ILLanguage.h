/*
 * Defines the language numbers that the localization code shares, with a name table indexed by
 * them. Per-language arrays, such as the positions in ILPosition, use the same numbers as indexes.
 */
#pragma once
// The game's 27 languages.

namespace ph {

// Values must stay gapless from 0 and in the order of the name table; moving one would pair
// languages with the wrong names and positions.
enum class ILLanguage {
    English = 0,
    Chinese = 1,
    ChineseTW = 2,
    Japanese = 3,
    Korean = 4,
    French = 5,
    German = 6,
    Russian = 7,
    Italian = 8,
    Portuguese = 9,
    Spanish = 10,
    Dutch = 11,
    Vietnamese = 12,
    Turkish = 13,
    Indonesian = 14,
    Polish = 15,
    Malay = 16,
    Thai = 17,
    Greek = 18,
    Arabic = 19,
    Hebrew = 20,
    Swedish = 21,
    Danish = 22,
    Norwegian = 23,
    Finnish = 24,
    Icelandic = 25,
    Filipino = 26,
};

// The members' names, by value ("English", "ChineseTW", ...).
inline constexpr const char* kILLanguageNames[27] = {
    "English", "Chinese",    "ChineseTW", "Japanese", "Korean",  "French",    "German",
    "Russian", "Italian",    "Portuguese", "Spanish", "Dutch",   "Vietnamese", "Turkish",
    "Indonesian", "Polish",  "Malay",     "Thai",     "Greek",   "Arabic",    "Hebrew",
    "Swedish", "Danish",     "Norwegian", "Finnish",  "Icelandic", "Filipino"};

// The member's name; "English" for a value outside the list.
inline const char* ILLanguageName(ILLanguage language) {
    const int i = static_cast<int>(language);
    // The range check comes before the indexing: 2 gives "ChineseTW", while -1 and 27 both use
    // entry 0.
    return kILLanguageNames[i >= 0 && i < 27 ? i : 0];
}

}  // namespace ph
