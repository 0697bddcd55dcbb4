/*
 * Checks how the game picks its start language, how translations follow later changes, and how
 * locale names are taken apart. The start language comes from two inputs, the system language and
 * an optional device code, both set by the tests as process-wide overrides. A real change is
 * announced through the event manager, which the first test uses to tell "nothing happened" from
 * "set to the same value".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SystemLanguage.h"
#include "engine/text/TranslationSource.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"
#include "framework/localization/RightToLeft.h"
#include "services/backend/KVAConfig.h"

namespace ph {
namespace {

class ILUtilTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so missing translations show
    // up as one clear failure.
    void SetUp() override { ASSERT_TRUE(ILUtil::LoadTranslationSource()); }
    // The overrides and the language are global, so they are handed back even when a test stops
    // early.
    ~ILUtilTest() override {
        engine::SystemLocale::ClearOverride();
        KVAConfig::KVA_LANGUAGE.reset();
        ILUtil::ChangeLanguage(ILLanguage::English);
    }
};

TEST_F(ILUtilTest, TheStartLanguageFollowsTheSystemAndTheDeviceCode) {
    using S = engine::SystemLanguage;
    struct Case {
        S system;
        std::optional<std::string> code;
        ILLanguage expected;
    };
    // The code refines the answer only where the system's is in doubt: Finnish with "FIL" becomes
    // Filipino, whatever the letter case, and Unknown with "ms" becomes Malay. English with "ms"
    // stays English, and "zh" does not turn Traditional Chinese into Simplified.
    const std::vector<Case> cases{
        {S::French, std::nullopt, ILLanguage::French},
        {S::ChineseSimplified, "zh", ILLanguage::Chinese},
        {S::ChineseTraditional, "zh", ILLanguage::ChineseTW},
        {S::Finnish, "FIL", ILLanguage::Filipino},
        {S::Finnish, "fi", ILLanguage::Finnish},
        {S::Unknown, "ms", ILLanguage::Malay},
        {S::Unknown, "fil", ILLanguage::Filipino},
        {S::English, "ms", ILLanguage::English},
        {S::Hebrew, std::nullopt, ILLanguage::Hebrew},
    };
    for (const auto& c : cases) {
        // No row expects German, so a language left over from the row before cannot pass for a
        // result.
        ILUtil::ChangeLanguage(ILLanguage::German);
        engine::SystemLocale::SetSystemLanguage(c.system);
        KVAConfig::KVA_LANGUAGE = c.code;
        ILUtil::InitGameLanguage();
        EXPECT_EQ(ILUtil::CurrentLanguage(), c.expected) << static_cast<int>(c.system);
    }
    // An unknown language with another code changes nothing and announces nothing.
    int changes = 0;
    int key = 0;
    // The address of the local key identifies the listener, and the lambda refers to a local
    // counter. The handler must therefore be removed before the test returns.
    auto handler = EventMgr::EventDelegate<EventChangeLanguage>::Make(&key, [&](const EventChangeLanguage&) { ++changes; });
    EventMgr::Instance().AddListener<EventChangeLanguage>(handler);
    // The last row left Hebrew, so this switch is a real change and accounts for the one
    // announcement counted below.
    ILUtil::ChangeLanguage(ILLanguage::German);
    engine::SystemLocale::SetSystemLanguage(S::Unknown);
    KVAConfig::KVA_LANGUAGE = "xx";
    ILUtil::InitGameLanguage();
    EXPECT_EQ(ILUtil::CurrentLanguage(), ILLanguage::German);
    EXPECT_EQ(changes, 1);
    EventMgr::Instance().RemoveListener<EventChangeLanguage>(handler);
}

TEST_F(ILUtilTest, TranslationsFollowTheLanguageAndPrepareRightToLeftTexts) {
    ILUtil::ChangeLanguage(ILLanguage::French);
    EXPECT_EQ(ILUtil::Translate("claim"), "Récupérer");
    EXPECT_FALSE(ILUtil::CurrentIsRTLLanguage());
    ILUtil::ChangeLanguage(ILLanguage::Korean);
    EXPECT_EQ(ILUtil::Translate("claim"), "Claim");  // English when the language has no text
    // An unknown key comes back as it is, so it shows up on screen instead of an empty label.
    EXPECT_EQ(ILUtil::Translate("no/such/key"), "no/such/key");
    ILUtil::ChangeLanguage(ILLanguage::Arabic);
    EXPECT_TRUE(ILUtil::CurrentIsRTLLanguage());
    EXPECT_EQ(ILUtil::Translate("claim"), RightToLeft::ReverseCharacter("استلام"));
    // Numbers keep their reading order inside a reversed text.
    EXPECT_EQ(RightToLeft::PrepareForDisplay("ab 120 cd 3.5"), "3.5 dc 120 ba");
}

TEST(SystemLocaleTest, LocaleNamesGiveLanguages) {
    using S = engine::SystemLanguage;
    // Both "_" and "-" separate the parts, and an encoding after the dot is ignored. Chinese needs
    // more than the language part: a region such as TW or a script such as Hans decides.
    EXPECT_EQ(engine::SystemLocale::FromLocaleName("fr_FR.UTF-8"), S::French);
    EXPECT_EQ(engine::SystemLocale::FromLocaleName("zh_TW"), S::ChineseTraditional);
    EXPECT_EQ(engine::SystemLocale::FromLocaleName("zh-Hans"), S::ChineseSimplified);
    EXPECT_EQ(engine::SystemLocale::FromLocaleName("pt-BR"), S::Portuguese);
    EXPECT_EQ(engine::SystemLocale::FromLocaleName("xx_YY"), S::Unknown);
}

TEST(SystemLocaleTest, LocaleNamesGiveRegions) {
    // A region is given in upper case whatever the input. A four-letter script is passed over, so
    // "zh_Hant_TW" gives TW and "sr_Latn" gives nothing, and a modifier such as "@euro" is cut
    // off.
    const struct {
        const char* locale;
        const char* region;
    } cases[] = {
        {"fr_FR.UTF-8", "FR"}, {"pt-br", "BR"}, {"zh_Hant_TW", "TW"}, {"de_AT@euro", "AT"},
        {"en", ""},            {"C", ""},       {"sr_Latn", ""},       {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::SystemLocale::RegionFromLocaleName(c.locale), c.region) << c.locale;
    engine::SystemLocale::SetRegionCode("NZ");
    EXPECT_EQ(engine::SystemLocale::regionCode(), "NZ");
    // This test has no fixture to undo the override, so it does so itself.
    engine::SystemLocale::ClearOverride();
}

}  // namespace
}  // namespace ph
