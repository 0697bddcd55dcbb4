/*
 * Checks the command-line parser with tables of argument lists and the results they must give.
 * Good lines must yield a full set of options, bad ones a usage exit code and an error text, and
 * help or version a zero exit code with printed text. Every test goes through Parse, which
 * supplies the program name and a fixed default data folder, while Joined labels the table row
 * that failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/TempFolder.h"

namespace {

using ph::app::Options;
using ph::app::ParseCommandLine;

// Expected back unchanged in each good case without --data-dir, and searched for in the help text.
const std::filesystem::path kDefaultData = "/default/data";

ph::app::ParsedCommandLine Parse(std::vector<std::string> args) {
    // The first element of an argv list is the program's name; without it the first argument of a
    // case would take that place.
    args.insert(args.begin(), "picture-hunt");
    std::vector<const char*> argv;
    // The pointers refer to the strings in args, so args must not change from here until the
    // parser returns; that is why the name is inserted first.
    for (const auto& a : args) argv.push_back(a.c_str());
    return ParseCommandLine(argv, kDefaultData);
}

std::string Joined(const std::vector<std::string>& args) {
    std::string out;
    // The space is added only once there is text before it: {"--frames", "120"} gives "--frames
    // 120", and an empty list gives an empty label.
    for (const auto& a : args) out += (out.empty() ? "" : " ") + a;
    return out;
}

TEST(CommandLineTest, GoodCommandLinesGiveTheirOptions) {
    // A real folder, because --content-dir refuses one that does not exist, as the bad cases show.
    test_support::TempFolder content;
    struct Case {
        std::vector<std::string> args;
        Options expected;
    };
    // Each expected value is filled in the member order of Options, so reordering those members
    // breaks the rows; a row that stops before sound gets that member's default. The rows cover
    // both "--name value" and "--name=value", an exponent (1e-3 is 0.001), a capital X in the
    // window size, and 0 frames, which must stay distinct from no frame count.
    const std::vector<Case> cases{
        {{}, {false, std::nullopt, kDefaultData, std::nullopt, 1.0 / 60.0, std::nullopt, 540, 960}},
        {{"--headless", "--frames", "120", "--data-dir", "/tmp/d"},
         {true, 120, "/tmp/d", std::nullopt, 1.0 / 60.0, std::nullopt, 540, 960}},
        {{"--frames=0"}, {false, 0, kDefaultData, std::nullopt, 1.0 / 60.0, std::nullopt, 540, 960}},
        {{"--delta", "0.5", "--content-dir", content.path().string()},
         {false, std::nullopt, kDefaultData, content.path(), 0.5, std::nullopt, 540, 960}},
        {{"--delta=1e-3", "--headless"},
         {true, std::nullopt, kDefaultData, std::nullopt, 0.001, std::nullopt, 540, 960}},
        {{"--screenshot", "/tmp/shot.png", "--window", "1080x1920"},
         {false, std::nullopt, kDefaultData, std::nullopt, 1.0 / 60.0, "/tmp/shot.png", 1080, 1920}},
        {{"--window=300X200"},
         {false, std::nullopt, kDefaultData, std::nullopt, 1.0 / 60.0, std::nullopt, 300, 200}},
        {{"--headless", "--sound"},
         {true, std::nullopt, kDefaultData, std::nullopt, 1.0 / 60.0, std::nullopt, 540, 960, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const auto parsed = Parse(c.args);
        // An assertion, not an expectation, since the options are dereferenced next; a failure
        // here also skips the remaining rows.
        ASSERT_TRUE(parsed.options.has_value()) << parsed.err;
        EXPECT_TRUE(parsed.err.empty());
        const Options& o = *parsed.options;
        EXPECT_EQ(o.headless, c.expected.headless);
        EXPECT_EQ(o.frames, c.expected.frames);
        EXPECT_EQ(o.dataDir, c.expected.dataDir);
        EXPECT_EQ(o.contentDir, c.expected.contentDir);
        // Allows a few units in the last place, so a parsed decimal need not match the literal bit
        // for bit.
        EXPECT_DOUBLE_EQ(o.delta, c.expected.delta);
        EXPECT_EQ(o.screenshot, c.expected.screenshot);
        EXPECT_EQ(o.windowWidth, c.expected.windowWidth);
        EXPECT_EQ(o.windowHeight, c.expected.windowHeight);
        EXPECT_EQ(o.sound, c.expected.sound);
    }
}

TEST(CommandLineTest, BadOptionsAndValuesExitWithTwoAndSayWhichOption) {
    struct Case {
        std::vector<std::string> args;
        std::string named;  // what the message must mention
    };
    // Near misses of valid input: 99999999999 does not fit a 32-bit int, "nan" and "inf" are
    // spellings that floating-point parsers commonly accept, and "0x960" is a zero width here, not
    // a hexadecimal number. A delta of 0 is refused although 0 frames is allowed. The rows
    // starting with --headless show that a valid option does not excuse a later mistake.
    const std::vector<Case> cases{
        {{"--frames", "-1"}, "--frames"},
        {{"--frames=-1"}, "--frames"},
        {{"--frames", "x"}, "--frames"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--headless", "--frames"}, "--frames"},
        {{"--delta", "0"}, "--delta"},
        {{"--delta", "nan"}, "--delta"},
        {{"--delta", "inf"}, "--delta"},
        {{"--delta", "fast"}, "--delta"},
        {{"--content-dir", "/no/such/folder"}, "--content-dir"},
        {{"--bogus"}, "--bogus"},
        {{"--headless", "stray"}, "stray"},
        {{"--window", "540"}, "--window"},
        {{"--window", "0x960"}, "--window"},
        {{"--window", "540x-1"}, "--window"},
        {{"--window", "axb"}, "--window"},
        {{"--window", "99999x10"}, "--window"},
        {{"--screenshot"}, "--screenshot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const auto parsed = Parse(c.args);
        EXPECT_FALSE(parsed.options.has_value());
        EXPECT_EQ(parsed.exitCode, ph::app::kUsageExitCode);
        EXPECT_NE(parsed.err.find(c.named), std::string::npos) << parsed.err;
        EXPECT_NE(parsed.err.find("--help"), std::string::npos) << parsed.err;
        // The complaint belongs in err alone; out is kept for requested text such as the help.
        EXPECT_TRUE(parsed.out.empty());
    }
}

TEST(CommandLineTest, HelpAndVersionPrintAndExitWithZero) {
    // No options together with code 0 means stop without a failure, so a caller needs exitCode to
    // tell this from a bad command line.
    const auto help = Parse({"--help"});
    EXPECT_FALSE(help.options.has_value());
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--data-dir", "--content-dir", "--delta",
                               "--screenshot", "--window", "--version"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " missing from\n" << help.out;
    }
    EXPECT_NE(help.out.find(kDefaultData.string()), std::string::npos) << "the default data folder is shown";

    // A valid option in front must not turn the version request into a run.
    const auto version = Parse({"--headless", "--version"});
    EXPECT_FALSE(version.options.has_value());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "picture-hunt " + std::string(ph::app::Version()) + "\n");
}

}  // namespace
