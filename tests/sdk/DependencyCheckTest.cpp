/*
 * Feeds the dependency check's answer file a table of texts and checks the answer read from each,
 * whether the file was used, and the error when it was not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sdk/cloud/DependencyCheck.h"
#include "support/TempFolder.h"

namespace {

using sdk::cloud::DependencyAnswer;
using sdk::cloud::DependencyCheck;
using Kind = DependencyAnswer::Kind;

TEST(DependencyCheckTest, TheAnswerFileSaysWhatAndWhenAndABadOneGivesTheDefault) {
    test_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "dependency.json";
    const struct {
        const char* text;  // null: no file
        bool used;
        Kind kind;
        double delay;
    } cases[] = {
        {nullptr, true, Kind::Available, 0.2},
        {"{}", true, Kind::Available, 0.2},
        {R"({"answer": "unavailable"})", true, Kind::Unavailable, 0.2},
        {R"({"answer": "never", "delaySeconds": 3})", true, Kind::Never, 3},
        {R"({"delaySeconds": 0})", true, Kind::Available, 0},
        {R"({"answer": "available", "delaySeconds": 1.5, "note": "ignored"})", true, Kind::Available, 1.5},
        // Bad files: the default answer.
        {"", false, Kind::Available, 0.2},
        {"{\"answer\": ", false, Kind::Available, 0.2},
        {R"(["available"])", false, Kind::Available, 0.2},
        {R"({"answer": "Available"})", false, Kind::Available, 0.2},
        {R"({"answer": 0})", false, Kind::Available, 0.2},
        {R"({"answer": "unavailable", "delaySeconds": -0.1})", false, Kind::Available, 0.2},
        {R"({"answer": "unavailable", "delaySeconds": "1"})", false, Kind::Available, 0.2},
        {R"({"answer": "unavailable", "delaySeconds": null})", false, Kind::Available, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        // Without this the previous case's text would still be there for a case with no file;
        // removing a file that doesn't exist is no error.
        std::filesystem::remove(file);
        if (c.text) std::ofstream(file) << c.text;
        const sdk::cloud::DependencyAnswerRead read = DependencyCheck::ReadAnswerFile(file);
        EXPECT_EQ(static_cast<bool>(read), c.used);
        // The error has to name the file, so that whoever wrote it can find it.
        if (!c.used) EXPECT_NE(read.error.find(file.string()), std::string::npos) << read.error;
        EXPECT_EQ(read.answer.kind, c.kind);
        EXPECT_DOUBLE_EQ(read.answer.delaySeconds, c.delay);
    }
}

}  // namespace
