// The text field: typing through the window's text input and through injected text, editing keys,
// the caret, the limit, and when the value-changed event runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiTestSupport.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

// Drives a text field through injected touches, keys and text, and checks its text, focus, caret
// and events. The fixture builds the field with a text, a placeholder and a caret under a canvas,
// and records value-changed and end-edit events in two vectors that the tests compare with
// expected sequences. Input is picked up when a frame runs, so the helpers inject first and then
// step the frame loop. A test has to focus the field, by a tap or by ActivateInputField, before
// typing reaches it.
class InputFieldTest : public ui_test::UiTest {
protected:
    InputFieldTest() {
        // The field is 600 x 120 at the screen's centre, the text inset by 20.
        auto* bg = ImageBox("Field", canvas, {0, 0}, {600, 120});
        field = bg->gameObject()->AddComponent<engine::InputField>();
        auto* textRect = Box("Text", bg->transform(), {0, 0}, {560, 100});
        text = textRect->gameObject()->AddComponent<engine::Text>();
        text->fontSize = 40;
        field->textComponent = text;
        field->placeholder = ImageBox("Placeholder", bg->transform(), {0, 0}, {560, 100});
        field->caret = ImageBox("Caret", bg->transform(), {0, 0}, {3, 40});
        field->caretBlinkRate = 0;
        field->onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit.AddListener([this](const std::string& v) { ends.push_back(v); });
        Frames(1);
    }
    // The field lets go of the keyboard when the world is torn down, after the fixture's members.
    ~InputFieldTest() override {
        // Both listeners push into changes and ends, which are destroyed before the base fixture,
        // so they have to be detached in this body.
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    // The release gets a frame of its own, so that a second call with the same key counts as a new
    // press.
    void Key(KeyCode key) {
        Input::InjectKey(key, true);
        Frames(1);
        Input::InjectKey(key, false);
        Frames(1);
    }
    void Type(const std::string& typed) {
        Input::InjectText(typed);
        Frames(1);
    }
    float CaretX() const { return field->caret->rectTransform()->anchoredPosition().x; }

    // Initialised before the constructor body, which already needs it as the parent of the field.
    engine::RectTransform* canvas = MakeCanvas();
    engine::InputField* field = nullptr;
    engine::Text* text = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypedTextGoesInOnlyWhileFocused) {
    Type("lost");
    EXPECT_EQ(field->text(), "") << "text typed before the field has the keyboard is not taken";
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_TRUE(field->placeholder->gameObject()->activeSelf());
    EXPECT_FALSE(field->caret->gameObject()->activeSelf());

    Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive()) << "the click asks for the window's text input";
    EXPECT_TRUE(field->caret->gameObject()->activeSelf());

    Type("Hé ");
    Type("llo");
    // No "lost" in front: text typed before the focus is dropped, not kept until the field has the
    // keyboard.
    EXPECT_EQ(field->text(), "Hé llo");
    EXPECT_EQ(text->text, "Hé llo") << "the text component shows the text";
    EXPECT_FALSE(text->supportRichText) << "typed tags are shown, not read";
    EXPECT_FALSE(field->placeholder->gameObject()->activeSelf());
    EXPECT_EQ(changes, (std::vector<std::string>{"Hé ", "Hé llo"})) << "one notification per frame of typing";

    Tap({100, 100});
    EXPECT_FALSE(field->isFocused()) << "a press outside lets go";
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(ends, (std::vector<std::string>{"Hé llo"}));
    Type("more");
    EXPECT_EQ(field->text(), "Hé llo");
}

TEST_F(InputFieldTest, EditingKeysWorkOnCodePointsAtTheCaret) {
    field->ActivateInputField();
    // Four code points in seven bytes (1 + 2 + 3 + 1), so a caret counted in bytes would stand at
    // 7, not 4.
    Type("aé€b");
    EXPECT_EQ(field->caretPosition(), 4);
    const float atEnd = CaretX();
    Key(KeyCode::LeftArrow);
    EXPECT_LT(CaretX(), atEnd) << "the caret moves back with its position";
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "aéb") << "the three-byte code point before the caret goes";
    // The caret is at 2 after the Backspace; the arrow takes it to 1, so Delete removes the
    // two-byte code point after it and Z then lands between a and b.
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "ab");
    Type("Z");
    EXPECT_EQ(field->text(), "aZb");
    field->SetCaretPosition(0);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "aZb") << "nothing before the caret";
    EXPECT_NEAR(CaretX(), 0, 0.5f) << "at the text's left edge";
    EXPECT_EQ(changes, (std::vector<std::string>{"aé€b", "aéb", "ab", "aZb"}))
        << "keys that change nothing do not notify";

    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused()) << "Return ends a single-line field";
    EXPECT_EQ(field->text(), "aZb");

    field->lineType = engine::InputField::LineType::MultiLineNewline;
    field->ActivateInputField();
    // The caret was last set to 0, yet the line break is expected after the b: focusing the field
    // again leaves the caret at the end of the text.
    Key(KeyCode::Return);
    Type("c\n");
    EXPECT_EQ(field->text(), "aZb\nc\n");
    Key(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, NotifiesOnlyOnARealChange) {
    // A handler that rewrites the text as it is told of it, as a field that replaces characters
    // does: setting an unchanged text ends the round.
    int calls = 0;
    field->onValueChanged.AddListener([&](const std::string& v) {
        ++calls;
        std::string fixed = v;
        for (char& c : fixed)
            if (c == 'x') c = 'y';
        field->SetText(fixed);
    });
    // "axb" notifies (1), the handler sets "ayb", which notifies (2), and the handler then sets
    // "ayb" again, which ends the recursion.
    field->SetText("axb");
    EXPECT_EQ(field->text(), "ayb");
    EXPECT_EQ(calls, 2) << "the rewrite notifies once, setting the same text again does not";

    changes.clear();
    field->SetText("ayb");
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(field->text(), "quiet");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(text->text, "quiet") << "shown all the same";
}

TEST_F(InputFieldTest, CharacterLimitCutsTypedAndSetText) {
    field->characterLimit = 3;
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abc");
    field->SetText("");
    field->ActivateInputField();
    Type("éé");
    // Four code points against a limit of 3: one of the second pair still fits. The kept text is
    // six bytes long, so the limit does not count bytes.
    Type("éé");
    EXPECT_EQ(field->text(), "ééé");
    EXPECT_EQ(changes.back(), "ééé");
}

TEST_F(InputFieldTest, NotInteractableTakesNoKeyboard) {
    field->SetInteractable(false);
    Tap({540, 960});
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    field->ActivateInputField();
    // No frame runs before the checks, so the keyboard has to be released during the deactivation
    // itself. The one end-edit event comes from here; the refused tap added none.
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(Input::textInputActive()) << "a field that goes away gives the keyboard back";
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
