/*
 * Reads a JSON table of languages and terms and answers lookups for the language chosen by name.
 * LoadFile only fetches the text; LoadText checks it and replaces both tables together.
 * GetTranslation joins them: current_ holds a language name, Find turns it into a Language, and
 * that language's code picks the text within the term.
 */
#include "engine/text/TranslationSource.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"

namespace engine {

TranslationSource& TranslationSource::Instance() {
    // Made on the first call; C++ guarantees that happens once, even with several threads.
    static TranslationSource source;
    return source;
}

bool TranslationSource::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Console::LogError("The translation source " + path + " cannot be opened");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path);
}

bool TranslationSource::LoadText(std::string_view text, const std::string& whereFrom) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Console::LogError("The translation source " + whereFrom + " is not valid JSON: " + e.what());
        return false;
    }
    // The object test must come first, because [] with a text key throws on an array or a number.
    // On an object, [] adds a null for a missing key, which then fails the type test.
    if (!j.is_object() || !j["languages"].is_array() || !j["terms"].is_object()) {
        Console::LogError("The translation source " + whereFrom + " needs \"languages\" and \"terms\"");
        return false;
    }
    // Both tables are built aside and moved in at the end, so a refused text leaves the earlier
    // translations in use. A good one replaces them outright; nothing is merged.
    std::vector<Language> languages;
    for (const auto& l : j["languages"]) {
        // A language needs a name and a code, both texts; "rtl" counts only when it is true.
        if (!l.is_object()) continue;
        const auto name = l.find("name");
        const auto code = l.find("code");
        if (name == l.end() || code == l.end() || !name->is_string() || !code->is_string()) continue;
        const auto rtl = l.find("rtl");
        languages.push_back({name->get<std::string>(), code->get<std::string>(),
                             rtl != l.end() && rtl->is_boolean() && rtl->get<bool>()});
    }
    decltype(terms_) terms;
    for (auto it = j["terms"].begin(); it != j["terms"].end(); ++it) {
        if (!it.value().is_object()) continue;
        // The entry is made even if no text follows, so HasTerm is true for such a term and
        // GetTranslation returns its key without a warning.
        auto& texts = terms[it.key()];
        for (auto t = it.value().begin(); t != it.value().end(); ++t) {
            if (t.value().is_string()) texts[t.key()] = t.value().get<std::string>();
        }
    }
    languages_ = std::move(languages);
    terms_ = std::move(terms);
    return true;
}

// The pointer leads into languages_ and is invalid after the next successful LoadText.
const TranslationSource::Language* TranslationSource::Find(const std::string& name) const {
    for (const auto& l : languages_) {
        if (l.name == name) return &l;
    }
    return nullptr;
}

bool TranslationSource::SetCurrentLanguage(const std::string& name) {
    // Stored even when unknown, so a language can be chosen before its table is loaded; until then
    // lookups use "en" and IsRightToLeft is false.
    current_ = name;
    return Find(name) != nullptr;
}

bool TranslationSource::IsRightToLeft() const {
    const Language* l = Find(current_);
    return l != nullptr && l->rtl;
}

std::string TranslationSource::GetTranslation(std::string_view key) const {
    auto term = terms_.find(key);
    if (term == terms_.end()) {
        std::lock_guard lock(warnedMutex_);
        // insert reports whether the key was new, so each missing key is warned about once;
        // warned_ is changed in this const method, hence the lock.
        if (warned_.insert(std::string(key)).second) {
            Console::LogWarning("No translation for the key " + std::string(key));
        }
        return std::string(key);
    }
    const Language* l = Find(current_);
    if (l != nullptr) {
        // An empty text counts as untranslated: with "de" empty and "en" holding "Play", a German
        // player gets "Play".
        if (auto it = term->second.find(l->code); it != term->second.end() && !it->second.empty()) return it->second;
    }
    if (auto it = term->second.find("en"); it != term->second.end()) return it->second;
    return std::string(key);
}

bool TranslationSource::HasTerm(std::string_view key) const { return terms_.find(key) != terms_.end(); }

std::vector<std::string> TranslationSource::LanguageNames() const {
    std::vector<std::string> out;
    for (const auto& l : languages_) out.push_back(l.name);
    return out;
}

std::vector<std::string> TranslationSource::Terms() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : terms_) out.push_back(k);
    return out;
}

}  // namespace engine
