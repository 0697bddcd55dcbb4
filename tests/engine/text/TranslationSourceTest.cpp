// The translation source read from texts that are not quite what it expects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TranslationSource.h"
#include "support/ConsoleCapture.h"

namespace {

TEST(TranslationSourceTest, LanguagesOfTheWrongFormAreLeftOutAndTheRestLoads) {
    test_support::ConsoleCapture console;
    engine::TranslationSource& source = engine::TranslationSource::Instance();
    // A numeric name, a null code and a bare string each cost the whole entry, while a wrong "rtl"
    // costs only the flag, so Arabic stays. Among the terms, the number for "fr" and the text for
    // "en", which no loaded language uses, do not fail the load either.
    const char* text = R"({"languages": [
        {"name": 5, "code": "fr"},
        {"name": "Dutch", "code": null},
        {"name": "Arabic", "code": "ar", "rtl": "yes"},
        {"name": "Hebrew", "code": "he", "rtl": true},
        "English"],
      "terms": {"ok": {"ar": "حسنا", "he": "אישור", "en": "OK", "fr": 1}}})";
    bool loaded = false;
    // The result is stored outside the macro, so a throw and a false return fail as separate
    // checks.
    ASSERT_NO_THROW(loaded = source.LoadText(text));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(source.LanguageNames(), (std::vector<std::string>{"Arabic", "Hebrew"}));
    ASSERT_TRUE(source.SetCurrentLanguage("Arabic"));
    EXPECT_FALSE(source.IsRightToLeft()) << "only true makes a language right to left";
    EXPECT_EQ(source.GetTranslation("ok"), "حسنا");
    ASSERT_TRUE(source.SetCurrentLanguage("Hebrew"));
    EXPECT_TRUE(source.IsRightToLeft());
    EXPECT_TRUE(console.Errors().empty());
}

}  // namespace
