// A build without ENABLE_LOG (release): only errors remain.
#undef ENABLE_LOG

#include <gtest/gtest.h>

#include <string>

#include "framework/core/GameLog.h"
#include "framework/core/GameLogExtension.h"
#include "support/ConsoleCapture.h"

namespace {

struct Probe {};

TEST(GameLogWithoutEnableLogTest, InfoWarningAssertAndColourVanishWithTheirArguments) {
    test_support::ConsoleCapture console;
    // Counts how often an argument is really evaluated; a macro that drops its output but still
    // computes its text would raise it.
    int evaluated = 0;
    const auto arg = [&] {
        ++evaluated;
        return std::string("x");
    };
    const Probe probe;

    GAME_LOG(arg());
    GAME_LOG(arg(), nullptr);
    GAME_LOG("t", arg());
    GAME_LOG("t", "{0}", arg());
    GAME_LOG_FORMAT("{0}", arg());
    GAME_LOG_WARNING(arg());
    GAME_LOG_WARNING("t", arg());
    GAME_LOG_WARNING_FORMAT("{0}", arg());
    // arg() gives "x", so the condition is false and a working assert would print. The condition
    // itself must vanish too.
    GAME_LOG_ASSERT(arg().empty(), "m");
    GAME_LOG_ASSERT_FORMAT(arg().empty(), "{0}", 1);
    GAME_LOG_COLOR(arg(), engine::Color{});
    GAME_LOG_OBJ(probe, arg());
    GAME_LOG_WARNING_OBJ(&probe, "{0}", arg());
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(console.Lines().empty());

    // These are functions, not macros, so their arguments are evaluated even in this build, and
    // each call prints one line.
    ph::GameLog::LogError(arg());
    ph::GameLogExtension::LogError(probe, arg());
    EXPECT_EQ(evaluated, 2);
    EXPECT_EQ(console.Lines().size(), 2u);
}

}  // namespace
