// Texts: colour tags, right-to-left preparation, measuring and wrapping, and a screenshot proving
// that prepared Arabic comes out as the text it was prepared from, with joined letters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiTestSupport.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RightToLeftText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"

namespace {

using engine::Color;
using engine::RichText;
using engine::RightToLeftText;

// Checks text handling from plain strings up to pixels. The tag parser and the right-to-left
// preparation are run on tables of strings without an engine fixture. Text components are then
// measured under a canvas, where a change of text, size or wrapping must show in the very next
// reading, with no frame in between. Last, prepared strings are drawn off-screen and bands of the
// frame are compared. There the output of PrepareForDisplay goes into a Text marked
// rightToLeftPrepared, which has to restore the logical order before drawing.
TEST(RichTextTest, ColourTagsCutTheTextIntoSpans) {
    const Color base{1, 1, 1, 1};
    const Color red{1, 0, 0, 1};
    // The alpha byte 80 is hexadecimal: 128 of 255, about 0.502.
    const Color halfGreen{0, 1, 0, 128 / 255.0f};
    struct Case {
        std::string text;
        std::vector<RichText::Span> spans;
    };
    // Colours nest: in the third case the inner closing tag returns to half green for "d", and the
    // outer one to the base colour for "e". An unclosed tag colours the rest of the text.
    const std::vector<Case> cases{
        {"plain", {{"plain", base}}},
        {"<color=#FF0000>3</color> left", {{"3", red}, {" left", base}}},
        {"a<color=#00FF0080>b<color=red>c</color>d</color>e",
         {{"a", base}, {"b", halfGreen}, {"c", red}, {"d", halfGreen}, {"e", base}}},
        {"<color=#FF0000>open", {{"open", red}}},
        // Not tags: kept as text.
        {"</color>x", {{"</color>x", base}}},
        {"<color=#12>x</color>", {{"<color=#12>x</color>", base}}},
        {"<i>slant</i> 1 < 2", {{"<i>slant</i> 1 < 2", base}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto spans = RichText::Parse(c.text, base);
        // Fatal, because the loop below uses the same index for both lists.
        ASSERT_EQ(spans.size(), c.spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].text);
            EXPECT_NEAR(spans[i].color.r, c.spans[i].color.r, 1e-6);
            EXPECT_NEAR(spans[i].color.g, c.spans[i].color.g, 1e-6);
            EXPECT_NEAR(spans[i].color.a, c.spans[i].color.a, 1e-6);
        }
    }
    EXPECT_EQ(RichText::StripTags("<color=#FF0000>3</color> left"), "3 left");
}

// Each row is checked in both directions, so preparing must lose nothing that restoring needs.
TEST(RightToLeftTextTest, PreparationReversesCodePointsKeepsNumbersAndUndoesItself) {
    struct Case {
        std::string logical;
        std::string prepared;
    };
    // Letters are reversed by code point, not by byte, since each Arabic letter takes two bytes in
    // UTF-8. Digit runs keep their order, along with a colon or dot between digits: "12:30" stays
    // whole, while the dot of "end." moves to the front. Tags get no special treatment: in
    // "#12AB34" the runs 12 and 34 stay readable but swap places, giving "34BA12#".
    const std::vector<Case> cases{
        {"abc", "cba"},
        {"ab 123 cd", "dc 123 ba"},
        {"12:30 and 3.5", "3.5 dna 12:30"},
        {"end.", ".dne"},
        {"\u0633\u0644\u0627\u0645", "\u0645\u0627\u0644\u0633"},
        {"\u0644\u062f\u064a\u0643 25 \u0642\u0637\u0639\u0629",
         "\u0629\u0639\u0637\u0642 25 \u0643\u064a\u062f\u0644"},
        {"<color=#12AB34>x</color>", ">roloc/<x>34BA12#=roloc<"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logical);
        EXPECT_EQ(RightToLeftText::PrepareForDisplay(c.logical), c.prepared);
        EXPECT_EQ(RightToLeftText::RestoreLogical(c.prepared), c.logical);
    }
}

// Fixture for measuring a single Text under a canvas, without a renderer.
class TextTest : public ui_test::UiTest {
protected:
    // The default box is wide enough to hold the short strings of these tests on one line.
    engine::Text* MakeText(const std::string& value, engine::Vector2 size = {1000, 200}) {
        auto* text = Box("Text", canvas, {0, 0}, size)->gameObject()->AddComponent<engine::Text>();
        text->text = value;
        text->fontSize = 40;
        return text;
    }

    // The initialiser can call MakeCanvas because the base fixture, which sets the screen size, is
    // constructed before this member.
    engine::RectTransform* canvas = MakeCanvas();
};

TEST_F(TextTest, PreferredWidthGrowsWithTheTextAndTagsTakeNoRoom) {
    engine::Text* text = MakeText("Hi");
    const float shortWidth = text->preferredWidth();
    EXPECT_GT(shortWidth, 20);
    text->text = "Hi there";
    const float longWidth = text->preferredWidth();
    EXPECT_GT(longWidth, shortWidth + 40);
    text->text = "<color=#FF0000>Hi</color> there";
    // Same visible text as before, now cut into two coloured spans. The cut must not change the
    // width either.
    EXPECT_FLOAT_EQ(text->preferredWidth(), longWidth);
    text->text = "Hi <color=#00FF0080>there</color>";
    EXPECT_FLOAT_EQ(text->preferredWidth(), longWidth);
    text->supportRichText = false;
    EXPECT_GT(text->preferredWidth(), longWidth) << "without rich text the tags are text";
    text->supportRichText = true;
    text->fontSize = 80;
    // The font size doubles from 40 to 80. The factor 1.8 leaves room for glyph widths that do not
    // scale exactly.
    EXPECT_GT(text->preferredWidth(), longWidth * 1.8f);
    EXPECT_EQ(text->displayedText(), "Hi there");
}

// The layout is fetched again after each change, as both the line count and the width depend on
// the current box and settings.
TEST_F(TextTest, LinesBreakAtNewlinesAndBetweenWordsAtTheWidth) {
    engine::Text* text = MakeText("one two three four five six", {2000, 200});
    ASSERT_NE(text->layout(), nullptr);
    EXPECT_EQ(text->layout()->lines.size(), 1u);
    const float oneLine = text->preferredHeight();
    const float full = text->preferredWidth();

    text->rectTransform()->SetSizeDelta({full / 2, 200});
    EXPECT_GE(text->layout()->lines.size(), 2u);
    // The box is half the unwrapped width, so the wrapped lines must fit in it while the preferred
    // width below stays as it was.
    EXPECT_LE(static_cast<float>(text->layout()->width), full / 2);
    // Two lines or more should be about twice as high as one; 1.9 allows for a little rounding.
    EXPECT_GT(text->preferredHeight(), oneLine * 1.9f);
    EXPECT_FLOAT_EQ(text->preferredWidth(), full) << "the preferred width is unwrapped";

    text->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    EXPECT_EQ(text->layout()->lines.size(), 1u);
    text->text = "one\ntwo\n\nfour";
    // Wrapping is still off here, so only newlines break the text. The empty line between the two
    // adjacent newlines counts, which makes four.
    EXPECT_EQ(text->layout()->lines.size(), 4u);
    const float step = text->layout()->lineStep;
    text->lineSpacing = 2;
    EXPECT_FLOAT_EQ(text->layout()->lineStep, step * 2);

    // A word longer than the line is cut.
    text->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    // There is no space to break at, so the 100 wide box can only be respected by cutting inside
    // the word.
    text->text = "abcdefghijklmnopqrstuvwxyz";
    text->rectTransform()->SetSizeDelta({100, 200});
    EXPECT_GE(text->layout()->lines.size(), 4u);
    for (const auto& line : text->layout()->lines) EXPECT_LE(line.width, 100);
}

TEST_F(TextTest, AMissingFontIsReportedOnceAndDrawsNothing) {
    engine::Text* text = MakeText("Hi");
    text->font = "NoSuchFont";
    console.ExpectError("Cannot load the font NoSuchFont");
    // Width and height both need the font, yet the count below allows one error for the two calls,
    // so the failed load has to be remembered.
    EXPECT_EQ(text->preferredWidth(), 0);
    EXPECT_EQ(text->preferredHeight(), 0);
    ASSERT_EQ(console.Errors().size(), 1u);
    EXPECT_NE(console.Errors().front().find("NoSuchFont"), std::string::npos);
}

// Draws texts on a 600 x 400 off-screen target with a canvas of one unit per pixel.
class TextScreenshotTest : public ui_test::UiTest {
protected:
    // The render system needs the renderer, and the interface pass needs the system, hence this
    // order.
    TextScreenshotTest() {
        renderer = engine::OffscreenRenderer::Create({600, 400});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
        canvas = MakeCanvas();
        auto* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
        // Without this the canvas would scale from its 1080 x 1920 reference, and the pixel
        // positions computed below would not match the bands.
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    }

    // A white text in a 560 x 100 band `y` above the canvas centre.
    engine::Text* Band(const std::string& value, float y, bool prepared) {
        auto* text = Box("Band", canvas, {0, y}, {560, 100})->gameObject()->AddComponent<engine::Text>();
        text->text = value;
        text->fontSize = 48;
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->rightToLeftPrepared = prepared;
        return text;
    }

    // The pixels of the band whose centre is `y` above the canvas centre (rows from the top).
    std::vector<engine::Color32> PixelsOf(const engine::Image& frame, float y) const {
        std::vector<engine::Color32> pixels;
        // Canvas y points up and rows count down, so the centre row 200 has y subtracted, then
        // half the band height. For y = 130 that gives rows 20 to 119, for 0 rows 150 to 249 and
        // for -130 rows 280 to 379, so the three bands do not overlap.
        const int top = 200 - static_cast<int>(y) - 50;
        for (int row = top; row < top + 100; ++row) {
            // Columns 20 to 579 are the 560 wide band centred in the 600 wide frame.
            for (int x = 20; x < 580; ++x) pixels.push_back(frame.GetPixel(x, row));
        }
        return pixels;
    }

    // Columns of the band with any light pixel.
    std::vector<bool> InkColumns(const engine::Image& frame, float y) const {
        std::vector<bool> ink(600, false);
        const int top = 200 - static_cast<int>(y) - 50;
        for (int row = top; row < top + 100; ++row) {
            // The text is white, so the red channel alone tells ink from background. The threshold
            // of 96 also counts partly covered edge pixels.
            for (int x = 0; x < 600; ++x) ink[x] = ink[x] || frame.GetPixel(x, row).r > 96;
        }
        return ink;
    }

    // Declared before the system that is given a reference to it, so it is destroyed after that
    // system.
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
    engine::RectTransform* canvas = nullptr;
};

// Draws three bands: the logical text, the prepared text marked as such, and the prepared text
// left unmarked as the counterexample.
TEST_F(TextScreenshotTest, PreparedArabicShowsAsItsReadingOrderWithJoinedLetters) {
    // "You have 25 coins": Arabic words around a number.
    const std::string logical = "\u0644\u062f\u064a\u0643 25 \u0642\u0637\u0639\u0629";
    const std::string prepared = RightToLeftText::PrepareForDisplay(logical);
    engine::Text* direct = Band(logical, 130, false);
    engine::Text* restored = Band(prepared, 0, true);
    engine::Text* unprepared = Band(prepared, -130, false);
    Frames(1);
    const engine::Image frame = renderer->ReadPixels();
    ASSERT_FALSE(frame.empty());

    EXPECT_EQ(restored->displayedText(), logical);
    EXPECT_FLOAT_EQ(restored->preferredWidth(), direct->preferredWidth());
    const auto directPixels = PixelsOf(frame, 130);
    // The bands lie a whole number of pixels apart, so equal texts get equal edge pixels and can
    // be compared exactly.
    EXPECT_EQ(PixelsOf(frame, 0), directPixels) << "the prepared text draws exactly as the logical one";
    EXPECT_NE(PixelsOf(frame, -130), directPixels) << "left prepared, it reads backwards";
    // Something was drawn at all.
    int inked = 0;
    // One band is enough to count, as it was just found equal to the logical one.
    for (bool column : InkColumns(frame, 0)) inked += column ? 1 : 0;
    EXPECT_GT(inked, 150);
    (void)unprepared;
}

TEST_F(TextScreenshotTest, ArabicLettersJoinIntoOneStroke) {
    // "بيت" (house): beh, yeh and teh all join.
    const std::string word = "\u0628\u064a\u062a";
    Band(RightToLeftText::PrepareForDisplay(word), 0, true);
    // The same letters apart, each drawn on its own.
    Band("\u0628 \u064a \u062a", 130, false);
    Frames(1);
    const engine::Image frame = renderer->ReadPixels();
    const std::vector<bool> ink = InkColumns(frame, 0);
    // -1 stands for no ink found; the check after the loop stops the test before it could be used
    // as an index.
    int first = -1;
    int last = -1;
    for (int x = 0; x < 600; ++x) {
        if (!ink[x]) continue;
        if (first < 0) first = x;
        last = x;
    }
    ASSERT_GE(first, 0);
    int gaps = 0;
    // Counts empty columns between the first and last inked ones, so the margins around the word
    // do not matter.
    for (int x = first; x <= last; ++x) gaps += ink[x] ? 0 : 1;
    EXPECT_EQ(gaps, 0) << "joined letters leave no empty column between them";
    const std::vector<bool> apart = InkColumns(frame, 130);
    int apartGaps = 0;
    bool seen = false;
    // Counts empty columns with ink somewhere on both sides. With ink in columns 3, 4 and 7,
    // columns 5 and 6 count, while those before 3 and after 7 do not.
    for (int x = 0; x < 600; ++x) {
        seen = seen || apart[x];
        if (seen && !apart[x] && x + 1 < 600 &&
            std::find(apart.begin() + x, apart.end(), true) != apart.end()) {
            ++apartGaps;
        }
    }
    EXPECT_GT(apartGaps, 0) << "letters set apart do leave gaps";
}

}  // namespace
