// A build without ENABLE_LOG (release): only errors remain.
#undef ENABLE_LOG

#include <gtest/gtest.h>

#include <string>

#include "framework/core/GameLog.h"
#include "framework/core/GameLogExtension.h"
#include "support/ConsoleCapture.h"

namespace {

// Any class will do as the object of a tagged line; it needs no members.
struct Probe {};

// Only the macros reach the info, warning, assert and colour writers: a direct call does not
// compile, so none can stay behind in a build without ENABLE_LOG. Errors are plain calls.
template <typename L>
concept DirectInfo = requires { L::Log(std::string("x")); };
// The call is tested on a template parameter because an invalid call then makes the concept false
// instead of stopping the build.
template <typename L>
concept DirectWarning = requires { L::LogWarning(std::string("x")); };
template <typename L>
concept DirectTaggedWarning = requires { L::LogWarning("tag", std::string("x")); };
template <typename L>
concept DirectColour = requires { L::LogColor("x", engine::Color{}); };
template <typename L>
concept DirectError = requires { L::LogError(std::string("x")); };
template <typename L>
concept DirectObjectWarning = requires { L::LogWarning(Probe{}, std::string("x")); };
template <typename L>
concept DirectObjectError = requires { L::LogError(Probe{}, std::string("x")); };
// These hold or fail at compile time; if one of the writers became callable directly, this file
// would no longer build.
static_assert(!DirectInfo<ph::GameLog> && !DirectWarning<ph::GameLog> && !DirectTaggedWarning<ph::GameLog> &&
              !DirectColour<ph::GameLog>);
// The positive checks show that calls of this shape can be recognised, so the negative ones do not
// pass merely through a malformed expression.
static_assert(DirectError<ph::GameLog>);
static_assert(!DirectObjectWarning<ph::GameLogExtension>);
static_assert(DirectObjectError<ph::GameLogExtension>);

TEST(GameLogWithoutEnableLogTest, InfoWarningAssertAndColourVanishWithTheirArguments) {
    test_support::ConsoleCapture console;
    int evaluated = 0;
    // Counts its own calls, which reveals whether a macro evaluates an argument even when nothing
    // is written.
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
    GAME_LOG_ASSERT(arg().empty(), "m");
    GAME_LOG_ASSERT_FORMAT(arg().empty(), "{0}", 1);
    GAME_LOG_COLOR(arg(), engine::Color{});
    GAME_LOG_OBJ(probe, arg());
    GAME_LOG_WARNING_OBJ(&probe, "{0}", arg());
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(console.Lines().empty());

    // Errors stay active in this build: both calls evaluate their argument, taking the count from
    // 0 to 2, and each writes one line.
    console.ExpectErrors(2);
    ph::GameLog::LogError(arg());
    ph::GameLogExtension::LogError(probe, arg());
    EXPECT_EQ(evaluated, 2);
    EXPECT_EQ(console.Lines().size(), 2u);
}

}  // namespace
