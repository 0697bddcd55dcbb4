// The translation source (content/texts/translations.json) through TranslationSource::LoadText,
// then every term in every language it lists, with the colour tags of each text read and the
// right-to-left preparation applied where the language asks for it, as the UI shows them.
// Rules checked: loading never throws; a loaded source gives every listed term in every listed
// language.

#include <string>

#include "FuzzSupport.h"
#include "engine/text/TranslationSource.h"
#include "engine/ui/RichText.h"
#include "framework/localization/RightToLeft.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init("translations");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::TranslationSource& source = engine::TranslationSource::Instance();
    if (!source.LoadText(fuzz::Text(data, size), "translations.json")) return 0;
    const std::vector<std::string> terms = source.Terms();
    for (const std::string& language : source.LanguageNames()) {
        if (!source.SetCurrentLanguage(language)) fuzz::Fail("a listed language can be chosen", language);
        const bool rtl = source.IsRightToLeft();
        for (const std::string& term : terms) {
            if (!source.HasTerm(term)) fuzz::Fail("a listed term is there", term);
            std::string text = source.GetTranslation(term);
            (void)engine::RichText::Parse(text, {1, 1, 1, 1});
            if (rtl) text = ph::RightToLeft::PrepareForDisplay(text);
        }
    }
    (void)source.SetCurrentLanguage("英语English");
    return 0;
}
