/*
 * Checks the finished shop and event texts in English, Arabic and Hebrew, and the components that
 * move with the language. The fixture loads the translations, a small product list and the game
 * config, all of them shared by the whole process, and the tests then switch the current language
 * and build texts from that state. For right-to-left languages a text is first filled in as it
 * reads and then prepared for display in one go, so the tests compare both the shown form and the
 * reading order restored from it. A text is built in whatever language is current at the call, so
 * the switch has to come first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RightToLeftText.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkComponents.h"
#include "framework/config/GameConfig.h"
#include "framework/localization/ILConsts.h"
#include "framework/localization/ILPosition.h"
#include "framework/localization/ILUtil.h"
#include "sdk/store/ProductCatalog.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

using sdk::store::SubscriptionPeriod;

class ILConstsTest : public test_support::EngineTest {
protected:
    // The translations are loaded before a language is chosen, and English is set each time
    // because the tests leave other languages behind.
    ILConstsTest() {
        ILUtil::LoadTranslationSource();
        ILUtil::ChangeLanguage(ILLanguage::English);
        // The id is what the text functions look up; the period picks the wording, such as "every
        // month". The price text of "odd" is made of the characters that templates use as markers,
        // to show that an inserted price is not itself read as a template.
        sdk::store::ProductCatalog::Instance().SetProducts({
            {"week", SubscriptionPeriod::Week, 0.99, "USD", "$0.99"},
            {"year", SubscriptionPeriod::Year, 47.88, "USD", "$47.88"},
            {"odd", SubscriptionPeriod::Month, 12.0, "EUR", "#12&"},
        });
        // Both stores are emptied before the config is built, so values left by an earlier test
        // cannot reach this one.
        FirebaseUtil::ResetForTests();
        GameConfig::Clear();
        GameConfig::InitGameConfig();
    }
    // The catalog and the config outlive the fixture, so they are emptied here for the tests that
    // follow.
    ~ILConstsTest() override {
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
        sdk::store::ProductCatalog::Instance().SetProducts({});
    }
};

TEST_F(ILConstsTest, SubscriptionTextsFollowTheProductsPeriod) {
    EXPECT_EQ(ILConsts::GetSubsBonusCoinText(), "100 coins every day");
    EXPECT_EQ(ILConsts::GetSubscriptionTimeTypeText("year"), "Year");
    // Three sources of a price meet here. The description joins the currency code and the amount
    // into "USD0.99", the terms show the price string passed in, and the purchase text takes the
    // product's own price text.
    EXPECT_EQ(ILConsts::GetSubscriptionProductDescText("week"), "Only USD0.99 per week");
    EXPECT_EQ(ILConsts::GetSubscriptionProductDescText("year"), "Only USD3.99 per week, billed yearly");
    EXPECT_EQ(ILConsts::GetSubscriptionTermsText("week", "$0.99"), "$0.99 per week. Cancel at any time.");
    // The template's markers become tags; a "#" or "&" inside the price stays text.
    EXPECT_EQ(ILConsts::GetSubscriptionPurchaseDescText("odd"),
              "You will be charged <color=\"#000000\">#12&</color> every month through your Google Play account.");

    // Clearing first makes the count below cover this one lookup. For an unknown product the
    // period text logs an error and returns an empty string, while the two texts that need a price
    // throw; a caller has to be ready for both.
    console.Clear();
    console.ExpectError("> nothing找不到对应多语言描述");
    EXPECT_EQ(ILConsts::GetSubscriptionTimeTypeText("nothing"), "");
    EXPECT_EQ(console.Errors().size(), 1u);
    EXPECT_THROW(ILConsts::GetSubscriptionProductDescText("nothing"), std::invalid_argument);
    EXPECT_THROW(ILConsts::GetSubscriptionPurchaseDescText("nothing"), std::invalid_argument);
}

// Whether the text holds a letter of a right-to-left script.
bool HasRightToLeftLetter(const std::string& text) {
    // Works on whole code points, since a single byte of a multi-byte letter says nothing about
    // its script. Stops at the first match; an empty text gives false.
    for (std::string_view point : engine::Utf8::Split(text)) {
        if (engine::RightToLeftText::IsRightToLeft(engine::Utf8::Decode(point))) return true;
    }
    return false;
}

TEST_F(ILConstsTest, RightToLeftTextsAreFilledInReadingOrderThenPrepared) {
    struct Case {
        ILLanguage language;
        const char* name;
        // A function and not a finished string, because the text must be built after the loop
        // below has switched the language.
        std::function<std::string()> build;
        // The finished text as it reads.
        std::string logical;
    };
    const std::string black = "<color=\"#000000\">";
    // Each language runs through the same set of texts, mixing right-to-left words with runs that
    // read left to right: amounts, currency codes, tags and "Google Play". The monthly price of
    // 12.0 appears as EUR3.00, a quarter of it.
    const std::vector<Case> cases{
        {ILLanguage::Arabic, "daily bonus", [] { return ILConsts::GetSubsBonusCoinText(); },
         "100 قطعة نقدية كل يوم"},
        {ILLanguage::Arabic, "period", [] { return ILConsts::GetSubscriptionTimeTypeText("year"); }, "سنة"},
        {ILLanguage::Arabic, "weekly price", [] { return ILConsts::GetSubscriptionProductDescText("week"); },
         "فقط USD0.99 في الأسبوع"},
        {ILLanguage::Arabic, "yearly price", [] { return ILConsts::GetSubscriptionProductDescText("year"); },
         "فقط USD3.99 في الأسبوع، يدفع سنويا"},
        {ILLanguage::Arabic, "monthly price", [] { return ILConsts::GetSubscriptionProductDescText("odd"); },
         "فقط EUR3.00 في الأسبوع، يدفع شهريا"},
        {ILLanguage::Arabic, "terms", [] { return ILConsts::GetSubscriptionTermsText("week", "$0.99"); },
         "$0.99 في الأسبوع. يمكنك الإلغاء في أي وقت."},
        {ILLanguage::Arabic, "purchase", [] { return ILConsts::GetSubscriptionPurchaseDescText("week"); },
         "سيتم خصم " + black + "$0.99</color> كل أسبوع من حساب Google Play."},
        {ILLanguage::Arabic, "purchase, markers in the price",
         [] { return ILConsts::GetSubscriptionPurchaseDescText("odd"); },
         "سيتم خصم " + black + "#12&</color> كل شهر من حساب Google Play."},
        {ILLanguage::Hebrew, "daily bonus", [] { return ILConsts::GetSubsBonusCoinText(); }, "100 מטבעות בכל יום"},
        {ILLanguage::Hebrew, "period", [] { return ILConsts::GetSubscriptionTimeTypeText("year"); }, "שנה"},
        {ILLanguage::Hebrew, "weekly price", [] { return ILConsts::GetSubscriptionProductDescText("week"); },
         "רק USD0.99 לשבוע"},
        {ILLanguage::Hebrew, "yearly price", [] { return ILConsts::GetSubscriptionProductDescText("year"); },
         "רק USD3.99 לשבוע, בחיוב שנתי"},
        {ILLanguage::Hebrew, "monthly price", [] { return ILConsts::GetSubscriptionProductDescText("odd"); },
         "רק EUR3.00 לשבוע, בחיוב חודשי"},
        {ILLanguage::Hebrew, "terms", [] { return ILConsts::GetSubscriptionTermsText("week", "$0.99"); },
         "$0.99 לשבוע. ניתן לבטל בכל עת."},
        {ILLanguage::Hebrew, "purchase", [] { return ILConsts::GetSubscriptionPurchaseDescText("week"); },
         "תחויבו ב-" + black + "$0.99</color> בכל שבוע דרך חשבון Google Play שלכם."},
        {ILLanguage::Hebrew, "purchase, markers in the price",
         [] { return ILConsts::GetSubscriptionPurchaseDescText("odd"); },
         "תחויבו ב-" + black + "#12&</color> בכל חודש דרך חשבון Google Play שלכם."},
    };
    for (const Case& c : cases) {
        // Names the language and the text in any failure message, as the checks are the same for
        // each row.
        SCOPED_TRACE(std::string(c.language == ILLanguage::Arabic ? "Arabic " : "Hebrew ") + c.name);
        ILUtil::ChangeLanguage(c.language);
        ASSERT_TRUE(ILUtil::CurrentIsRTLLanguage());
        const std::string shown = c.build();
        // Prepared as a whole: a label told the text is prepared shows exactly the logical text.
        EXPECT_EQ(shown, engine::RightToLeftText::PrepareForDisplay(c.logical));
        // The way back must be exact too. If a price or a sentence part had been prepared before
        // being inserted, it would be turned twice and this comparison would fail.
        EXPECT_EQ(engine::RightToLeftText::RestoreLogical(shown), c.logical);
    }

    // The price of the purchase text is the one black span, its tags balanced.
    ILUtil::ChangeLanguage(ILLanguage::Arabic);
    // The parser needs the tags in reading order, so the shown text is restored first. White is
    // the default colour, which makes red 1 outside the tags and 0 inside the black one.
    const std::vector<engine::RichText::Span> spans = engine::RichText::Parse(
        engine::RightToLeftText::RestoreLogical(ILConsts::GetSubscriptionPurchaseDescText("week")),
        engine::Color{1, 1, 1, 1});
    // Text before the price, the price, and text after it. White in the third span proves that the
    // closing tag ended the black.
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[1].text, "$0.99");
    EXPECT_EQ(spans[1].color.r, 0);
    EXPECT_EQ(spans[2].color.r, 1);
}

TEST_F(ILConstsTest, EveryKeyHasItsOwnRightToLeftTextsPreparedForDisplay) {
    const std::vector<const char*> keys{
        ILConsts::Claim,          ILConsts::RemovePopAD,         ILConsts::RemovePopADTip,
        ILConsts::RemoveAllAD,    ILConsts::RemoveAllADTip,      ILConsts::EventsTitle,
        ILConsts::EventsCopywriting, ILConsts::EventsExplain1,   ILConsts::EventsExplain2,
        ILConsts::EventsExplain2_end, ILConsts::EventsExplain2_end1,
    };
    // The keys are checked under each language in turn, with a short visit to English inside the
    // loop to fetch the fallback text for comparison.
    for (ILLanguage language : {ILLanguage::Arabic, ILLanguage::Hebrew}) {
        ILUtil::ChangeLanguage(language);
        ASSERT_TRUE(ILUtil::CurrentIsRTLLanguage()) << static_cast<int>(language);
        for (const char* key : keys) {
            SCOPED_TRACE(std::string(key) + " in " + std::to_string(static_cast<int>(language)));
            const std::string logical = ILUtil::TranslateLogical(key);
            EXPECT_EQ(ILUtil::Translate(key), engine::RightToLeftText::PrepareForDisplay(logical));
            // The language's own text, not the English one it would fall back to (the two endings
            // are punctuation in every language).
            ILUtil::ChangeLanguage(ILLanguage::English);
            const std::string english = ILUtil::TranslateLogical(key);
            // Has to go back before the next key, whose Translate call would otherwise run in
            // English.
            ILUtil::ChangeLanguage(language);
            // size() counts bytes. An Arabic or Hebrew letter takes two in UTF-8, so this skips
            // one-character punctuation but no text that holds a letter of either script.
            if (logical.size() > 1) {
                EXPECT_NE(logical, english);
                EXPECT_TRUE(HasRightToLeftLetter(logical)) << logical;
            }
        }
    }
    // A left-to-right language is never prepared.
    ILUtil::ChangeLanguage(ILLanguage::French);
    EXPECT_EQ(ILUtil::Translate(ILConsts::Claim), ILUtil::TranslateLogical(ILConsts::Claim));
    // Preparing is a no-op under a left-to-right language, so calling it on any text does no harm
    // there.
    EXPECT_EQ(ILUtil::PrepareForDisplay("ab 12"), "ab 12");
}

TEST_F(ILConstsTest, PositionsFollowTheLanguageAsItChanges) {
    RegisterLocalizationComponents(engine::ComponentRegistry::Instance());
    auto* rect = engine::RectTransform::Create("Badge");
    auto* pos = rect->gameObject()->AddComponent<ILPosition>();
    // PositionOf gives access to the stored entry for a language, so assigning to it fills the
    // table. The rect is checked after each language change, which is what applies the entry.
    pos->PositionOf(ILLanguage::English) = {10, 20};
    pos->PositionOf(ILLanguage::Arabic) = {-10, 20};
    ILUtil::ChangeLanguage(ILLanguage::Arabic);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{-10, 20}));
    ILUtil::ChangeLanguage(ILLanguage::English);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{10, 20}));
    // The frame lets the destruction take effect before the language changes again. A component
    // still listening at that point would be called for an object that is gone.
    engine::Destroy(rect->gameObject());
    Frames(1);
    ILUtil::ChangeLanguage(ILLanguage::French);  // no listener left behind
}

}  // namespace
}  // namespace ph
