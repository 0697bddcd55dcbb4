/*
 * Checks the debug switch, which is an int in StoredSettings, and the debug panel that depends on
 * it. The first test writes the stored value and reads it through DebugOptions, then goes the
 * other way round. The panel is a single shared instance, so the fixture resets it before and
 * after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/StoredSettings.h"
#include "sdk/debug/DebugPanel.h"
#include "services/debug/DebugOptions.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

class DebugOptionsTest : public test_support::EngineTest {
protected:
    DebugOptionsTest() { sdk::debug::DebugPanel::Instance().ResetForTests(); }
    ~DebugOptionsTest() override { sdk::debug::DebugPanel::Instance().ResetForTests(); }
};

TEST_F(DebugOptionsTest, OnlyTheStoredIntOneTurnsTheSwitchOn) {
    EXPECT_FALSE(DebugOptions::IsOpenCheat()) << "no stored value";
    // The rows 2 and -1 tell a comparison with 1 from a mere test for non-zero.
    const struct {
        int stored;
        bool open;
    } ints[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : ints) {
        engine::StoredSettings::SetInt("Cheat_IsOpenCheat", c.stored);
        EXPECT_EQ(DebugOptions::IsOpenCheat(), c.open) << c.stored;
    }
    engine::StoredSettings::SetString("Cheat_IsOpenCheat", "1");
    EXPECT_FALSE(DebugOptions::IsOpenCheat()) << "a text is not the int 1";

    DebugOptions::SetIsOpenCheat(true);
    EXPECT_EQ(engine::StoredSettings::GetInt("Cheat_IsOpenCheat"), 1);
    DebugOptions::SetIsOpenCheat(false);
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(engine::StoredSettings::GetInt("Cheat_IsOpenCheat", -1), 0);
}

TEST_F(DebugOptionsTest, TheSwitchStartsThePanelOnlyInBuildsThatHaveIt) {
    // This call with the switch off must leave the panel down, so that the result of the second
    // call can be put down to the switch.
    DebugOptions::StartDebugPanel();
    EXPECT_FALSE(DebugOptions::IsDebugPanelInitialized()) << "the switch is off";
    DebugOptions::SetIsOpenCheat(true);
    DebugOptions::StartDebugPanel();
#ifdef PH_DEBUG_PANEL
    EXPECT_TRUE(DebugOptions::IsDebugPanelInitialized());
#else
    EXPECT_FALSE(DebugOptions::IsDebugPanelInitialized());
    EXPECT_FALSE(sdk::debug::DebugPanel::Instance().IsInitialized())
        << "a build without the panel never starts it";
#endif
}

}  // namespace
}  // namespace ph
