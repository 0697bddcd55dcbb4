/*
 * Covers the desktop haptics library, the slot that holds the haptics library in use, and the
 * record of ad muting. The haptics object is checked through its own counter and through the
 * console lines it writes; the muting functions keep shared state, so their test resets it before
 * and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "sdk/ads/AdAudio.h"
#include "sdk/device/Haptics.h"
#include "support/ConsoleCapture.h"

namespace {

std::vector<std::string> InfoLines(const test_support::ConsoleCapture& console) {
    std::vector<std::string> out;
    for (const auto& line : console.Lines()) {
        if (line.level == engine::LogLevel::Info) out.push_back(line.text);
    }
    return out;
}

TEST(HapticsTest, TheDesktopLibraryCountsAndLogsPulsesOnlyWhileInitialised) {
    sdk::DesktopHaptics haptics;
    test_support::ConsoleCapture console;
    // A pulse before initialising is dropped, not queued: the count stays 0 and no line is logged
    // for it later.
    haptics.Haptic(sdk::HapticTypes::MediumImpact);
    EXPECT_EQ(haptics.pulseCount(), 0);

    haptics.Initialize();
    haptics.Haptic(sdk::HapticTypes::MediumImpact);
    haptics.Haptic(sdk::HapticTypes::HeavyImpact);
    EXPECT_EQ(haptics.pulseCount(), 2);
    EXPECT_EQ(haptics.lastType(), sdk::HapticTypes::HeavyImpact);

    haptics.Release();
    haptics.Haptic(sdk::HapticTypes::MediumImpact);
    EXPECT_EQ(haptics.pulseCount(), 2);
    EXPECT_EQ(InfoLines(console),
              (std::vector<std::string>{"haptic: medium impact", "haptic: heavy impact"}));
}

TEST(HapticsTest, AnInstalledLibraryReplacesTheDesktopOneUntilReset) {
    auto installed = std::make_unique<sdk::DesktopHaptics>();
    // Taken before the move, which leaves `installed` null.
    sdk::IHaptics* raw = installed.get();
    sdk::Haptics::Install(std::move(installed));
    EXPECT_EQ(&sdk::Haptics::Current(), raw);
    // Installing null brings back a desktop library, so there is still a current one to call.
    sdk::Haptics::Install(nullptr);
    EXPECT_NE(&sdk::Haptics::Current(), raw);
    EXPECT_NE(dynamic_cast<sdk::DesktopHaptics*>(&sdk::Haptics::Current()), nullptr);
}

TEST(AdAudioTest, RecordsTheLatestMuteAndWhetherItWasAsked) {
    sdk::ads::ResetForTests();
    EXPECT_FALSE(sdk::ads::IsMuted());
    EXPECT_EQ(sdk::ads::SetMutedCount(), 0);
    sdk::ads::SetMuted(true);
    EXPECT_TRUE(sdk::ads::IsMuted());
    sdk::ads::SetMuted(false);
    EXPECT_FALSE(sdk::ads::IsMuted());
    // Both calls count, muting and unmuting alike.
    EXPECT_EQ(sdk::ads::SetMutedCount(), 2);
    sdk::ads::ResetForTests();
}

}  // namespace
