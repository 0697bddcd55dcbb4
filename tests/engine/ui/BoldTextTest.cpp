// Bold in texts: "<b>" tags nest with colour tags, take no room, and draw with the font's bold
// face (DejaVuSans-Bold next to DejaVuSans); a font without a bold file is drawn with synthetic
// bold.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Image.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTestSupport.h"
#include "support/TempFolder.h"

namespace {

using engine::Color;
using engine::Font;
using engine::RichText;
using engine::TextLayout;

// Checks bold text at three levels: parsing tags into spans, measuring the spans, and drawing them
// to pixels. Parsing is compared span by span, while widths are compared with the same words
// measured directly in the regular or bold face. Drawing is judged by counting inked pixels and
// looking at their colour. The last test switches the content root to a folder holding a font
// without a bold file, so that the fallback has to be used.
TEST(BoldTextTest, BoldTagsNestWithColourTags) {
    const Color base{1, 1, 1, 1};
    const Color red{1, 0, 0, 1};
    struct Case {
        std::string text;
        std::vector<RichText::Span> spans;
    };
    // Bold and colour are tracked apart, so their tags may close in crossed order: in the first
    // row "d" loses bold and keeps red. Nested bold is counted, so the first closing tag in
    // "<b><b>x</b>y</b>z" changes nothing and "xy" stays one span. An unclosed tag lasts to the
    // end of the text.
    const std::vector<Case> cases{
        {"a<b>b<color=red>c</b>d</color>e",
         {{"a", base, false}, {"b", base, true}, {"c", red, true}, {"d", red, false}, {"e", base, false}}},
        {"<color=red><b>x</b></color>y", {{"x", red, true}, {"y", base, false}}},
        {"<b><b>x</b>y</b>z", {{"xy", base, true}, {"z", base, false}}},
        {"<b>open", {{"open", base, true}}},
        {"<b></b>", {}},
        // Not tags: kept as text.
        {"</b>x", {{"</b>x", base, false}}},
        {"<B>x</B>", {{"<B>x</B>", base, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto spans = RichText::Parse(c.text, base);
        ASSERT_EQ(spans.size(), c.spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].text);
            EXPECT_EQ(spans[i].bold, c.spans[i].bold) << i;
            // Green is enough to tell the two colours apart: 1 in the base colour, 0 in red.
            EXPECT_EQ(spans[i].color.g, c.spans[i].color.g) << i;
        }
    }
    EXPECT_EQ(RichText::StripTags("<b>Hi</b> <color=red>there</color>"), "Hi there");
}

class BoldTextDrawTest : public ui_test::UiTest {
protected:
    engine::Text* MakeText(const std::string& value) {
        auto* text = Box("Text", canvas, {0, 0}, {1000, 200})->gameObject()->AddComponent<engine::Text>();
        text->text = value;
        // The same size as the fonts the tests load themselves; otherwise the widths could not be
        // compared.
        text->fontSize = 40;
        return text;
    }
    static int Width(const std::shared_ptr<Font>& font, const std::string& text) {
        return TextLayout::Measure(*font, text, false);
    }
    // The pixels of `text` drawn alone: how many are inked, and whether all of them are red.
    static std::pair<int, bool> Ink(const std::string& text) {
        auto regular = Font::Get("DejaVuSans", 40);
        auto bold = Font::GetBold("DejaVuSans", 40);
        // The base colour is blue, so a glyph that missed its colour tag is drawn blue and turns
        // the result false.
        const auto block = TextLayout::Layout(*regular, RichText::Parse(text, {0, 0, 1, 1}), 0, 1, bold.get());
        const engine::Image image = TextLayout::Rasterize(*regular, block, block.lines.size(), 0, bold.get());
        int inked = 0;
        bool red = true;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const engine::Color32 c = image.GetPixel(x, y);
                // Skips the background and the faint half of smoothed edges, whose colour and
                // number would blur the comparison.
                if (c.a < 128) continue;
                ++inked;
                red = red && c.r > 200 && c.g < 40 && c.b < 40;
            }
        }
        return {inked, red};
    }

    engine::RectTransform* canvas = MakeCanvas();
};

TEST_F(BoldTextDrawTest, BoldIsTheBoldFaceAndItsTagsTakeNoRoom) {
    auto regular = Font::Get("DejaVuSans", 40);
    auto bold = Font::GetBold("DejaVuSans", 40);
    ASSERT_TRUE(regular && bold);
    EXPECT_EQ(bold->name(), "DejaVuSans-Bold");
    EXPECT_FALSE(bold->syntheticBold());
    EXPECT_TRUE(std::filesystem::exists(engine::Application::ContentRoot() / "fonts/DejaVuSans-Bold.ttf"))
        << "shipped next to the regular face";
    EXPECT_GT(Width(bold, "Hello"), Width(regular, "Hello"));

    struct Case {
        const char* text;
        int width;
    };
    // Expected widths add up the runs by face: in the second row "Hi" is bold and " there", with
    // its space, regular. The empty pair in the last row must leave the width of the plain text
    // unchanged.
    for (const Case c : {Case{"<b>Hello</b>", Width(bold, "Hello")},
                         Case{"<color=#FF0000><b>Hi</b></color> there", Width(bold, "Hi") + Width(regular, " there")},
                         Case{"<b>Hi <color=red>there</color></b>", Width(bold, "Hi there")},
                         Case{"Hi<b></b> there", Width(regular, "Hi there")}}) {
        engine::Text* text = MakeText(c.text);
        EXPECT_FLOAT_EQ(text->preferredWidth(), static_cast<float>(c.width)) << c.text;
        engine::Destroy(text->gameObject());
    }

    // Drawn: thicker strokes, and the colour of the tag around the bold one.
    const auto [plainInk, plainRed] = Ink("<color=#FF0000>Ill</color>");
    const auto [boldInk, boldRed] = Ink("<color=#FF0000><b>Ill</b></color>");
    EXPECT_TRUE(plainRed && boldRed);
    // Bold needs over a quarter more ink: with 400 plain pixels, more than 500.
    EXPECT_GT(boldInk, plainInk * 5 / 4);
}

TEST_F(BoldTextDrawTest, AFontWithoutABoldFileIsDrawnWithSyntheticBold) {
    test_support::TempFolder content;
    std::filesystem::create_directories(content.path() / "fonts");
    // Only the regular face is copied, under a new name, so there is no "Plain-Bold" to find. The
    // path is looked up while the content root is still the shipped one.
    std::filesystem::copy_file(engine::Font::PathOf("DejaVuSans"), content.path() / "fonts/Plain.ttf");
    const std::filesystem::path shipped = engine::Application::ContentRoot();
    engine::Application::SetContentRoot(content.path());
    auto regular = Font::Get("Plain", 40);
    auto bold = Font::GetBold("Plain", 40);
    // Put back before the first assertion, because a failing ASSERT leaves the test at once and
    // later tests would look for their fonts in the temporary folder.
    engine::Application::SetContentRoot(shipped);
    ASSERT_TRUE(regular && bold);
    // Both handles come from the same file, yet they must differ: synthetic bold set on a shared
    // handle would thicken regular text too.
    EXPECT_NE(bold, regular);
    EXPECT_EQ(bold->name(), "Plain");
    EXPECT_TRUE(bold->syntheticBold());
    EXPECT_FALSE(regular->syntheticBold()) << "the regular face keeps its own handle";
    EXPECT_GT(Width(bold, "Hello"), Width(regular, "Hello"));
    EXPECT_EQ(Font::GetBold("Plain", 40), bold) << "made once";
}

}  // namespace
