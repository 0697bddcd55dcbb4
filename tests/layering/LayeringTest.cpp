/*
 * Runs the include checker over the project's real tree and over small trees made up in memory.
 * The real-tree tests read every regular file under src/ and the rules in docs/layering.md, both
 * found through PH_SOURCE_DIR; the others parse the note held in kNote. In both cases ParseRules
 * turns markdown into Rules, Check sets these against paths and texts, and Describe words the
 * violations for the failure messages. The tests share no mutable state: each one builds its own
 * rules and files, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layering/IncludeLayers.h"

namespace layering {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file under src/, by its path under src/.
std::vector<SourceFile> ReadTree() {
    const fs::path src = fs::path(PH_SOURCE_DIR) / "src";
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        // The path is made relative to src so that it begins with the layer's name, and
        // generic_string writes it with forward slashes on every platform, the form the rules and
        // the expected paths use.
        files.push_back({fs::relative(entry.path(), src).generic_string(), ReadText(entry.path())});
    }
    // Directory iteration has no specified order; sorting gives the checker the same file order on
    // every run and machine.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

Rules ReadNote() {
    RulesResult parsed = ParseRules(ReadText(fs::path(PH_SOURCE_DIR) / "docs" / "layering.md"));
    // ADD_FAILURE does not stop the test, so all the note's problems are listed at once and the
    // caller goes on with whatever rules were returned.
    for (const std::string& error : parsed.errors) ADD_FAILURE() << "docs/layering.md " << error;
    return parsed.rules;
}

std::string DescribeUnused(const std::vector<Exception>& unused) {
    std::string out;
    for (const Exception& e : unused) out += e.from + " -> " + e.to + " allows nothing any more\n";
    return out;
}

TEST(LayeringTest, TheSourceTreeKeepsItsLayers) {
    const Rules rules = ReadNote();
    const std::vector<SourceFile> files = ReadTree();
    // A check over no files finds no violations, so without this floor an empty tree would satisfy
    // the violations test below.
    ASSERT_GT(files.size(), 100u) << "the tree under " << PH_SOURCE_DIR << "/src was not found";
    const CheckResult result = Check(files, rules);
    EXPECT_TRUE(result.violations.empty()) << Describe(result.violations);
    // An exception that no include needs any longer fails the test as well, so removing the last
    // such include means deleting its line from the note in the same change.
    EXPECT_TRUE(result.unusedExceptions.empty()) << DescribeUnused(result.unusedExceptions);
}

// Shows that the real rules do catch a forbidden include when the rest of the tree is real. The
// exact count of two holds only while the tree itself has no violations, so this test fails along
// with the one above when a real one appears.
TEST(LayeringTest, AScratchIncludeOfAHigherLayerFailsTheRealTree) {
    std::vector<SourceFile> files = ReadTree();
    const auto math = std::find_if(files.begin(), files.end(),
                                   [](const auto& f) { return f.path == "engine/core/Math.h"; });
    ASSERT_NE(math, files.end());
    // Only the copy in memory changes. The leading newline puts the include on a line of its own
    // even if the header does not end with one. This edit has to come before the push_back below,
    // which may reallocate the vector and invalidate `math`.
    math->text += "\n#include \"framework/core/GameLog.h\"\n";
    files.push_back({"engine/objects/Scratch.cpp",
                     "#include \"engine/objects/GameObject.h\"\n#include \"engine/ui/Canvas.h\"\n"});

    const CheckResult result = Check(files, ReadNote());
    ASSERT_EQ(result.violations.size(), 2u) << Describe(result.violations);
    EXPECT_EQ(result.violations[0].file, "engine/core/Math.h");
    EXPECT_EQ(result.violations[0].include, "framework/core/GameLog.h");
    EXPECT_EQ(result.violations[0].why, "framework is above engine");
    EXPECT_EQ(result.violations[1].file, "engine/objects/Scratch.cpp");
    EXPECT_EQ(result.violations[1].line, 2);
    EXPECT_EQ(result.violations[1].why, "engine/ui is above engine/objects");
}

// The tests below depend on these exact entries. The cpp fence holds an include that must not be
// taken for a rule, "game services" makes two peers of one level, and only engine has a module
// order. The sdk/ exception covers includes that point downwards and are allowed anyway, so it can
// never be used.
constexpr const char* kNote = R"(# Layers

Prose around the blocks is skipped, as are other fences:

```cpp
#include "game/ignored.h"
```

```layers
engine
sdk
framework
game services
app
```

```modules engine
core
objects
data
```

```exceptions
# comment lines are skipped
framework/ -> services/analytics/Analytics.h   # views count their openings
framework/views/View.cpp -> game/content/Level.h   # one file, one header
sdk/ -> engine/    # never needed: allows nothing
```
)";

Rules NoteRules() {
    RulesResult parsed = ParseRules(kNote);
    EXPECT_TRUE(parsed.errors.empty());
    return parsed.rules;
}

TEST(LayeringTest, TheNoteIsReadFromItsFencedBlocks) {
    const Rules rules = NoteRules();
    // Five levels for six names: game and services share the fourth.
    ASSERT_EQ(rules.layers.size(), 5u);
    EXPECT_EQ(rules.layers[3], (std::vector<std::string>{"game", "services"}));
    EXPECT_EQ(rules.moduleOrders.at("engine"), (std::vector<std::string>{"core", "objects", "data"}));
    ASSERT_EQ(rules.exceptions.size(), 3u);
    EXPECT_EQ(rules.exceptions[0].from, "framework/");
    EXPECT_EQ(rules.exceptions[0].to, "services/analytics/Analytics.h");
    EXPECT_EQ(rules.exceptions[0].reason, "views count their openings");

    const struct {
        const char* note;
        const char* error;
    } broken[] = {
        {"Only prose, no fences.\n", "no ```layers block"},
        {"```layers\nengine\n```\n```exceptions\nengine/ -> game/\n```\n", "line 5: an exception reads"},
        {"```layers\nengine\n```\n```exceptions\nengine/ -> # why\n```\n", "line 5: an exception needs"},
        {"```layers\nengine\nengine\n```\n", "layer engine is listed twice"},
        {"```layers\nengine\n```\n```modules sdk\ncore\n```\n", "modules of sdk, which is no layer"},
    };
    for (const auto& c : broken) {
        const RulesResult parsed = ParseRules(c.note);
        // Exactly one error: a fault must not bring further messages after it.
        ASSERT_EQ(parsed.errors.size(), 1u) << c.note;
        EXPECT_TRUE(parsed.errors[0].starts_with(c.error)) << parsed.errors[0];
    }
}

TEST(LayeringTest, AnIncludeIsJudgedByTheLayerAndModuleOfBothEnds) {
    const Rules rules = NoteRules();
    // Each row is a tree of one file. An exception naming a file reaches no further than that
    // file: framework/views/View.cpp may include Analytics.h but not Funnel.h beside it. Framework
    // has no module order, so its ui may include its views, yet its top stays closed to both.
    const struct {
        const char* file;
        const char* text;
        // Empty when the include is allowed.
        const char* why;
    } cases[] = {
        // Layers: lower ones only, peers both ways, exceptions by folder or by file.
        {"engine/core/Math.h", "#include \"game/state/Quality.h\"", "game is above engine"},
        {"sdk/ads/Ads.cpp", "#include \"framework/core/Log.h\"", "framework is above sdk"},
        {"framework/views/View.cpp", "#include \"game/state/Quality.h\"", "game is above framework"},
        {"framework/views/View.cpp", "#include \"services/analytics/Analytics.h\"", ""},
        {"framework/core/Log.cpp", "#include \"services/analytics/Analytics.h\"", ""},
        {"framework/views/View.cpp", "#include \"services/analytics/Funnel.h\"",
         "services is above framework"},
        {"framework/views/View.cpp", "#include \"game/content/Level.h\"", ""},
        {"framework/views/Other.cpp", "#include \"game/content/Level.h\"", "game is above framework"},
        {"game/state/A.cpp", "#include \"services/cloud/B.h\"", ""},
        {"services/cloud/B.cpp", "#include \"game/state/A.h\"", ""},
        {"app/App.cpp", "#include \"engine/EngineComponents.h\"", ""},
        // Modules: lower ones only; the top sees its layer, no module sees the top.
        {"engine/core/Time.cpp", "#include \"engine/objects/Runtime.h\"",
         "engine/objects is above engine/core"},
        {"engine/data/Tree.cpp", "#include \"engine/objects/GameObject.h\"", ""},
        {"engine/objects/Go.cpp", "#include \"engine/objects/Runtime.h\"", ""},
        {"engine/objects/Go.cpp", "#include \"engine/physics/Box.h\"",
         "engine/physics is not in the module order of engine"},
        {"engine/objects/Go.cpp", "#include \"engine/EngineComponents.h\"",
         "the top of engine is seen by no module of engine"},
        {"engine/EngineComponents.cpp", "#include \"engine/data/Registry.h\"", ""},
        {"framework/ui/X.cpp", "#include \"framework/FrameworkComponents.h\"",
         "the top of framework is seen by no module of framework"},
        {"framework/ui/X.cpp", "#include \"framework/views/Y.h\"", ""},
        // Lines that are no include of the tree.
        {"engine/core/Math.h",
         "#include <nlohmann/json.hpp>\n#include \"support/Fixture.h\"\n#include \"Local.h\"", ""},
        {"engine/core/Math.h", "// #include \"game/x.h\"\n/* old:\n#include \"game/y.h\"\n*/\nint x; /* a */",
         ""},
        {"engine/core/Math.h", "  #  include \"game/x.h\"  // spaced", "game is above engine"},
    };
    for (const auto& c : cases) {
        // The unused exceptions are ignored here, since a tree of one file cannot use all three.
        const CheckResult result = Check({{c.file, c.text}}, rules);
        if (*c.why == '\0') {
            EXPECT_TRUE(result.violations.empty()) << c.file << ": " << Describe(result.violations);
        } else {
            ASSERT_EQ(result.violations.size(), 1u) << c.file << " " << c.text;
            EXPECT_EQ(result.violations[0].why, c.why) << c.file << " " << c.text;
        }
    }
}

// A file's own place is judged too, not just its includes: Top.cpp includes nothing and is still
// reported, and engine/physics/Box.cpp is reported although engine/core is the lowest module. Each
// misplaced file gives one violation, in the order the files were passed.
TEST(LayeringTest, FilesOutsideTheOrderAndStaleExceptionsAreReported) {
    const Rules rules = NoteRules();
    const CheckResult result = Check(
        {
            {"tools/Gen.cpp", "#include \"engine/core/Math.h\""},
            {"Top.cpp", ""},
            {"engine/physics/Box.cpp", "#include \"engine/core/Math.h\""},
            {"framework/views/View.cpp",
             "\n\n#include \"services/analytics/Analytics.h\"\n"
             "#include \"game/content/Level.h\""},
        },
        rules);
    ASSERT_EQ(result.violations.size(), 3u) << Describe(result.violations);
    EXPECT_EQ(result.violations[0].why, "the file is in no layer");
    EXPECT_EQ(result.violations[1].why, "the file is in no layer");
    EXPECT_EQ(result.violations[2].why, "engine/physics is not in the module order of engine");
    // View.cpp uses both framework exceptions, which leaves only the sdk/ one.
    ASSERT_EQ(result.unusedExceptions.size(), 1u);
    EXPECT_EQ(result.unusedExceptions[0].from, "sdk/");
}

TEST(LayeringTest, AViolationNamesItsFileLineAndInclude) {
    const CheckResult result = Check(
        {{"sdk/ads/Ads.cpp", "#include \"engine/core/Math.h\"\n\n#include \"app/App.h\"\n"}}, NoteRules());
    EXPECT_EQ(Describe(result.violations), "sdk/ads/Ads.cpp:3 includes \"app/App.h\": app is above sdk\n");
}

}  // namespace
}  // namespace layering
