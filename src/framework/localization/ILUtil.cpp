/*
 * Chooses the game language and hands out translated texts. A language is set from the system
 * language or directly, and both ways end in ChangeLanguage, which updates the enum value, then
 * the translation source, then tells listeners. Texts come from the source in reading order and
 * pass through a display step that alters only right-to-left languages. The language therefore
 * lives in two places, here and in the source, and ChangeLanguage keeps them together.
 */
#include "framework/localization/ILUtil.h"

#include <algorithm>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/SystemLanguage.h"
#include "engine/text/TranslationSource.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/RightToLeft.h"
#include "services/backend/KVAConfig.h"

namespace ph {
namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which bytes
// above 127 can be in a plain char. The codes are searched for in the lowered string, so they must
// be lower case themselves.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The game language of a system language; none means "leave the language as it is".
std::optional<ILLanguage> FromSystem(engine::SystemLanguage system, const std::string& code) {
    using S = engine::SystemLanguage;
    switch (system) {
        case S::Arabic: return ILLanguage::Arabic;
        case S::Chinese:
        case S::ChineseSimplified: return ILLanguage::Chinese;
        case S::ChineseTraditional: return ILLanguage::ChineseTW;
        case S::Danish: return ILLanguage::Danish;
        case S::Dutch: return ILLanguage::Dutch;
        case S::Finnish:
            // A system report of Finnish is not taken at face value: if the configured code
            // contains the Filipino code, Filipino is chosen.
            return code.find(ILUtil::FilipinoLanguageCode) != std::string::npos ? ILLanguage::Filipino
                                                                                : ILLanguage::Finnish;
        case S::French: return ILLanguage::French;
        case S::German: return ILLanguage::German;
        case S::Greek: return ILLanguage::Greek;
        case S::Hebrew: return ILLanguage::Hebrew;
        case S::Icelandic: return ILLanguage::Icelandic;
        case S::Indonesian: return ILLanguage::Indonesian;
        case S::Italian: return ILLanguage::Italian;
        case S::Japanese: return ILLanguage::Japanese;
        case S::Korean: return ILLanguage::Korean;
        case S::Norwegian: return ILLanguage::Norwegian;
        case S::Polish: return ILLanguage::Polish;
        case S::Portuguese: return ILLanguage::Portuguese;
        case S::Russian: return ILLanguage::Russian;
        case S::Spanish: return ILLanguage::Spanish;
        case S::Swedish: return ILLanguage::Swedish;
        case S::Thai: return ILLanguage::Thai;
        case S::Turkish: return ILLanguage::Turkish;
        case S::Vietnamese: return ILLanguage::Vietnamese;
        case S::Unknown:
            // Malay and Filipino have no case of their own in this switch, so an unknown system
            // language is told apart by the configured code. Malay is tested first and wins if
            // both codes occur.
            if (code.find(ILUtil::MalayLanguageCode) != std::string::npos) return ILLanguage::Malay;
            if (code.find(ILUtil::FilipinoLanguageCode) != std::string::npos) return ILLanguage::Filipino;
            return std::nullopt;
        case S::English: return ILLanguage::English;
    }
    // System languages without a case above end up in English, unlike Unknown without a matching
    // code, which leaves the language unchanged.
    return ILLanguage::English;
}

}  // namespace

// These strings are handed to the translation source as language names, so changing one changes
// which language is requested, not just a label.
const std::map<ILLanguage, std::string>& ILUtil::LanguageDict() {
    static const std::map<ILLanguage, std::string> dict{
        {ILLanguage::English, "英语English"},
        {ILLanguage::Chinese, "中文Chinese"},
        {ILLanguage::ChineseTW, "繁体中文Chinese (Traditional)"},
        {ILLanguage::Japanese, "日语Japanese"},
        {ILLanguage::Korean, "韩语Korean"},
        {ILLanguage::French, "法语French"},
        {ILLanguage::German, "德语German"},
        {ILLanguage::Russian, "俄语Russian"},
        {ILLanguage::Italian, "意大利语Italian"},
        {ILLanguage::Portuguese, "葡萄牙语Portuguese"},
        {ILLanguage::Spanish, "西班牙语Spanish"},
        {ILLanguage::Dutch, "荷兰语Dutch"},
        {ILLanguage::Vietnamese, "越南语Vietnamese"},
        {ILLanguage::Turkish, "土耳其语Turkish"},
        {ILLanguage::Indonesian, "印尼语Indonesian"},
        {ILLanguage::Polish, "波兰语Polish"},
        {ILLanguage::Malay, "马来语Malay"},
        {ILLanguage::Thai, "泰语Thai"},
        {ILLanguage::Greek, "希腊语Greek"},
        {ILLanguage::Arabic, "阿拉伯语Arabic"},
        {ILLanguage::Hebrew, "希伯来语Hebrew"},
        {ILLanguage::Swedish, "瑞典语Swedish"},
        {ILLanguage::Danish, "丹麦语Danish"},
        {ILLanguage::Norwegian, "挪威语Norwegian"},
        {ILLanguage::Finnish, "芬兰Finnish"},
        {ILLanguage::Icelandic, "冰岛Icelandic"},
        {ILLanguage::Filipino, "菲律宾Filipino"},
    };
    return dict;
}

// The configured code is read at the moment of the call, so a value that arrives later has no
// effect until this runs again. When no language results, ChangeLanguage is not called and no
// event is raised.
void ILUtil::InitGameLanguage() {
    const std::string code = Lower(KVAConfig::KVA_LANGUAGE.value_or(""));
    if (std::optional<ILLanguage> language = FromSystem(engine::SystemLocale::systemLanguage(), code)) {
        ChangeLanguage(*language);
    }
}

// The event goes out last, so listeners that translate or query the language already see the new
// one. There is no test for an unchanged language: choosing the current one again still raises the
// event.
void ILUtil::ChangeLanguage(ILLanguage language) {
    currentLanguage_ = language;
    const auto& dict = LanguageDict();
    auto it = dict.find(language);
    // A language missing from the dictionary makes the source use English, while currentLanguage_
    // keeps the requested value. The English entry itself must exist, as at() throws without it.
    engine::TranslationSource::Instance().SetCurrentLanguage(it != dict.end() ? it->second
                                                                             : dict.at(ILLanguage::English));
    EventMgr::Instance().Raise(EventChangeLanguage());
}

std::string ILUtil::Translate(std::string_view termKey) {
    return PrepareForDisplay(TranslateLogical(termKey));
}

// For templates with placeholders: fill in the values first, then call PrepareForDisplay once on
// the whole text. Text from Translate is already prepared and should not go through that step
// again.
std::string ILUtil::TranslateLogical(std::string_view termKey) {
    return engine::TranslationSource::Instance().GetTranslation(termKey);
}

std::string ILUtil::PrepareForDisplay(std::string_view logicalText) {
    if (CurrentIsRTLLanguage()) return RightToLeft::PrepareForDisplay(logicalText);
    return std::string(logicalText);
}

// Asks the source rather than currentLanguage_, so the answer follows the language last set there.
bool ILUtil::CurrentIsRTLLanguage() { return engine::TranslationSource::Instance().IsRightToLeft(); }

bool ILUtil::LoadTranslationSource() {
    static bool loaded = false;
    if (loaded) return true;
    // Only success is remembered; after a failed load the flag stays false and the next call tries
    // the file again.
    loaded = engine::TranslationSource::Instance().LoadFile(
        (engine::Application::ContentRoot() / "texts" / "translations.json").string());
    return loaded;
}

}  // namespace ph
