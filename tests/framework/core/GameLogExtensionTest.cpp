/*
 * Checks how a class name becomes a log tag and how that tag appears in error, info and warning
 * lines. The first test compares tags directly, from objects, pointers and plain type names; the
 * second writes lines through the functions and macros and reads them back from a console capture.
 * ENABLE_LOG has to be defined before the header is included, since the info and warning macros
 * write nothing without it.
 */
#ifndef ENABLE_LOG
#define ENABLE_LOG
#endif

#include "framework/core/GameLogExtension.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ConsoleCapture.h"

namespace ph {
// The probes live in named namespaces because the namespace is part of the tag under test.
struct TagProbe {};
namespace Map {
struct TagProbeData {};
}  // namespace Map
struct TagProbeBase {
    // A virtual member makes the class polymorphic, so the run-time class can be found through a
    // base reference.
    virtual ~TagProbeBase() = default;
};
struct TagProbeDerived : TagProbeBase {};
}  // namespace ph

namespace engine {
struct TagProbeEngine {};
}  // namespace engine

struct GlobalTagProbe {};

namespace {

using ph::GameLogExtension;

// Only a whole leading "ph::" is dropped, so "phone::Call" keeps its start. A null pointer has no
// object to ask, and its declared class is used.
TEST(GameLogExtensionTest, TagIsTheFullClassNameWithoutTheGameNamespace) {
    const ph::TagProbeDerived derived;
    const ph::TagProbeBase& asBase = derived;
    const ph::TagProbeBase* nullBase = nullptr;
    const struct {
        std::string tag;
        const char* expected;
    } cases[] = {
        {GameLogExtension::GetLogTag(ph::TagProbe{}), "TagProbe"},
        {GameLogExtension::GetLogTag(ph::Map::TagProbeData{}), "Map.TagProbeData"},
        {GameLogExtension::GetLogTag(GlobalTagProbe{}), "GlobalTagProbe"},
        {GameLogExtension::GetLogTag(engine::TagProbeEngine{}), "engine.TagProbeEngine"},
        {GameLogExtension::GetLogTag(asBase), "TagProbeDerived"},
        {GameLogExtension::GetLogTag(&asBase), "TagProbeDerived"},
        {GameLogExtension::GetLogTag(nullBase), "TagProbeBase"},
        {GameLogExtension::TagOfTypeName("phone::Call"), "phone.Call"},
        {GameLogExtension::TagOfTypeName("ph::a::b::C"), "a.b.C"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.tag, c.expected);
}

TEST(GameLogExtensionTest, LinesAreTaggedWithTheClass) {
    test_support::ConsoleCapture console;
    const ph::TagProbe probe;
    const ph::Map::TagProbeData data;
    const int value = 5;

    console.ExpectErrors(3);
    GameLogExtension::LogError(probe, "boom");
    GameLogExtension::LogError(&data, "{0} of {1}", 1, 2);
    GameLogExtension::LogError(probe, &value);  // a pointer message is its value, not a context
    GAME_LOG_OBJ(probe, "hello");
    GAME_LOG_WARNING_OBJ(&data, "{0}!", true);

    const auto lines = console.Lines();
    // Must stop the test on a mismatch, because the loop below indexes the expected array by line
    // number.
    ASSERT_EQ(lines.size(), 5u);
    const struct {
        engine::LogLevel level;
        const char* text;
    } expected[] = {
        {engine::LogLevel::Error, ">  [TagProbe]::boom"},
        {engine::LogLevel::Error, ">  [Map.TagProbeData]::1 of 2"},
        {engine::LogLevel::Error, ">  [TagProbe]::5"},
        {engine::LogLevel::Info, ">  [TagProbe]::hello"},
        {engine::LogLevel::Warning, ">  [Map.TagProbeData]::True!"},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, expected[i].level) << i;
        EXPECT_EQ(lines[i].text, expected[i].text) << i;
    }
}

}  // namespace
