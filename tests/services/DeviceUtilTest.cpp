/*
 * Checks how DeviceUtil splits the device plugin's answer at each $ and puts the parts into the
 * static fields of KVAConfig. A test sets the answer, calls GetDeviceInfo, and compares the
 * fields, the log lines and the number of times the plugin was asked. A successful read is
 * remembered and a failed one is not, so the fixture resets both sides around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/device/DeviceInfoPlugin.h"
#include "services/backend/DeviceUtil.h"
#include "services/backend/KVAConfig.h"
#include "support/ConsoleCapture.h"

namespace ph {
namespace {

class DeviceUtilTest : public ::testing::Test {
protected:
    DeviceUtilTest() { Reset(); }
    ~DeviceUtilTest() override { Reset(); }
    static void Reset() {
        DeviceUtil::ResetForTests();
        sdk::device::ResetDeviceInfoForTests();
    }
    // Compares the whole line, so one that merely contains the text does not count.
    bool Logged(const std::string& text) const {
        for (const auto& line : console.Lines()) {
            if (line.text == text) return true;
        }
        return false;
    }
    test_support::ConsoleCapture console;
};

TEST_F(DeviceUtilTest, TheDesktopAnswersNothingSoTheLanguageStaysUnsetAndEveryCallAsksAgain) {
    EXPECT_FALSE(DeviceUtil::GetDeviceInfo());
    EXPECT_FALSE(DeviceUtil::GetDeviceInfo());
    EXPECT_EQ(sdk::device::GetDeviceInfoCallCount(), 2);
    // The language is an optional: no value means it was never read, which differs from the empty
    // text a full answer may give.
    EXPECT_FALSE(KVAConfig::KVA_LANGUAGE.has_value());
    EXPECT_TRUE(Logged("GetDeviceInfo:"));
}

TEST_F(DeviceUtilTest, AFullAnswerFillsTheDeviceFieldsOnce) {
    // Counted from 0, the parts used below are 0 brand, 1 language, 2 model, 4 time zone, 5 locale
    // and 6 country code.
    sdk::device::SetDeviceInfoAnswerForTests("B$en$M$x$Europe/Berlin$de_DE$DE");
    EXPECT_TRUE(DeviceUtil::GetDeviceInfo());
    EXPECT_TRUE(Logged("GetDeviceInfo:B$en$M$x$Europe/Berlin$de_DE$DE"));
    EXPECT_EQ(KVAConfig::KVA_BRAND, "B");
    EXPECT_EQ(KVAConfig::KVA_LANGUAGE, "en");
    EXPECT_EQ(KVAConfig::KVA_MODEL, "M");
    EXPECT_EQ(KVAConfig::KVA_TIMEZONE, "Europe/Berlin");
    EXPECT_EQ(KVAConfig::KVA_LOCALE, "de_DE");
    EXPECT_EQ(KVAConfig::KVA_COUNTRY_CODE, "DE");

    sdk::device::SetDeviceInfoAnswerForTests("C$fr$N$x$Europe/Paris$fr_FR$FR");
    EXPECT_TRUE(DeviceUtil::GetDeviceInfo());
    EXPECT_EQ(sdk::device::GetDeviceInfoCallCount(), 1) << "a read that succeeded is not repeated";
    EXPECT_EQ(KVAConfig::KVA_LANGUAGE, "en");
}

TEST_F(DeviceUtilTest, AnAnswerWithTooFewFieldsChangesNothing) {
    sdk::device::SetDeviceInfoAnswerForTests("B$en$M$x$Europe/Berlin$de_DE");  // six fields
    EXPECT_FALSE(DeviceUtil::GetDeviceInfo());
    EXPECT_FALSE(KVAConfig::KVA_LANGUAGE.has_value());
    // The answer did begin with B, so an empty brand shows that no field is written before the
    // count has been checked.
    EXPECT_EQ(KVAConfig::KVA_BRAND, "");
    EXPECT_TRUE(Logged("GetDeviceInfo: the answer has 6 fields, 7 are needed"));

    // Empty fields count: seven of them, some empty, are a full answer.
    sdk::device::SetDeviceInfoAnswerForTests("B$$M$$$$DE$extra");
    // This text splits into eight parts: B, empty, M, three empty ones, DE and extra. DE is still
    // the seventh, and the surplus part does no harm. The failed read above did not block this
    // one.
    EXPECT_TRUE(DeviceUtil::GetDeviceInfo());
    EXPECT_EQ(KVAConfig::KVA_LANGUAGE, "");
    EXPECT_EQ(KVAConfig::KVA_COUNTRY_CODE, "DE");
}

}  // namespace
}  // namespace ph
