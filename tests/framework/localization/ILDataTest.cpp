/*
 * Reads translation records from JSON and picks the text for the current language, with the
 * English fallback and the reversal of right-to-left text.
 */
#include <gtest/gtest.h>

#include "framework/localization/ILData.h"
#include "framework/localization/ILUtil.h"
#include "framework/localization/Multilingual.h"
#include "framework/localization/RightToLeft.h"
#include "framework/storage/SerializeTools.h"

namespace ph {
namespace {

// Sets the language for one block. The destructor goes to English and not to the previous
// language, so scopes are used one after another and not nested.
struct LanguageScope {
    explicit LanguageScope(ILLanguage l) { ILUtil::SetCurrentLanguage(l); }
    ~LanguageScope() { ILUtil::SetCurrentLanguage(ILLanguage::English); }
};

TEST(ILDataTest, TheTwoRecordsNameChineseAndJapaneseDifferently) {
    // The keys "zh" and "ja" belong to the other record type; here they are decoys that must be
    // ignored in favour of "zh_CN" and "jp".
    const auto il = SerializeTools::JsonConvertStringToObj<ILData>(
        R"({"en": "Shell", "zh_CN": "贝壳", "jp": "貝殻", "zh": "wrong", "ja": "wrong"})");
    const auto ml = SerializeTools::JsonConvertStringToObj<Multilingual>(R"({"zh": "海洋", "ja": "海"})");
    {
        LanguageScope scope(ILLanguage::Chinese);
        EXPECT_EQ(il.GetData(), "贝壳");
        EXPECT_EQ(ml.Get(ILLanguage::Chinese), "海洋");
    }
    LanguageScope scope(ILLanguage::Japanese);
    EXPECT_EQ(il.GetData(), "貝殻");
    EXPECT_EQ(ml.Get(ILLanguage::Japanese), "海");
    // rfind with position 0 tests for a prefix. Languages without a text still appear, with
    // nothing after the colon.
    EXPECT_EQ(il.ToString().rfind("en: Shell, fr: , jp: 貝殻, ko: ", 0), 0u);
}

TEST(ILDataTest, RightToLeftTextsAreReversedByCodePoint) {
    ILData il;
    il.en = "Anchor";
    il.ar = "مرساة";
    il.he = "";
    EXPECT_EQ(RightToLeft::ReverseCharacter("مرساة"), "ةاسرم");
    // The euro sign has three bytes and the emoji four; reversing byte by byte would break both.
    EXPECT_EQ(RightToLeft::ReverseCharacter("ab€😀"), "😀€ba");
    EXPECT_EQ(RightToLeft::ReverseCharacter(""), "");
    // The literal is split because "\xffa" would be read as one hex escape.
    EXPECT_EQ(RightToLeft::ReverseCharacter("a\xff"), "\xff" "a");  // a stray byte stays one unit
    {
        LanguageScope scope(ILLanguage::Arabic);
        EXPECT_EQ(il.GetData(), "ةاسرم");
    }
    LanguageScope scope(ILLanguage::Hebrew);
    EXPECT_EQ(il.GetData(), "Anchor");  // empty falls back to English
}

}  // namespace
}  // namespace ph
