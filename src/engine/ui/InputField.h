#pragma once
// A one-field text editor: a click gives it the keyboard (the window's text input is asked for,
// which brings up a phone's on-screen keyboard), typed text goes in at the caret, and it lets go
// on Return (single line), Escape, a press elsewhere, DeactivateInputField or when disabled.
//
// - `textComponent` shows the text (plain: rich-text tags are shown as typed); `placeholder`
//   shows while the text is empty; `caret` (a thin graphic under the text's parent) sits after
//   the code point before the caret and blinks while the field has the keyboard.
// - Keys while focused: Backspace and Delete remove a code point, Left and Right move the caret
//   (Home and End are not read), Return ends a single-line field and adds "\n" to a multi-line one.
// - onValueChanged runs only when the text really changed (so a handler may set the text it was
//   given, changed or not, without starting another round); SetTextWithoutNotify never runs it.
//   onEndEdit runs with the text when the field lets go of the keyboard.
// - characterLimit (code points, 0 for none) cuts typed and set text alike.
//
// The field owns none of the objects it references; they belong to its tree. Main thread only.

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class FieldVisitor;
class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class LineType { SingleLine, MultiLineNewline };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Ref<Graphic> caret;
    int characterLimit = 0;
    LineType lineType = LineType::SingleLine;
    // Seconds of one on-off cycle of the caret; 0 keeps it on.
    float caretBlinkRate = 0.85f;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to characterLimit), moves the caret to its end when it was past it, and
    // runs onValueChanged when the text changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool isFocused() const { return focused_; }
    // Takes the keyboard: the caret goes to the end of the text.
    void ActivateInputField();
    // Lets go of the keyboard and runs onEndEdit; nothing when not focused.
    void DeactivateInputField();
    // The caret as a count of code points before it.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);

    void OnPointerClick(PointerEventData& eventData) override;

    // The field list of object trees: the Selectable fields, textComponent, placeholder, caret
    // (references), characterLimit, lineType, caretBlinkRate, text.
    static void BindFields(InputField& field, FieldVisitor& fields);

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    // Inserts typed text at the caret (cut to the limit); true when something went in.
    bool Insert(std::string_view typed);
    void Set(std::string text, bool notify);
    // Shows the text, the placeholder and the caret as they are now.
    void Refresh();
    void PlaceCaret();
    // The byte offset of the code point `index` of text_.
    std::size_t ByteOffset(int index) const;
    int CodePointCount() const;

    // The text as edited.
    std::string text_;
    // Code points before the caret.
    int caret_ = 0;
    // Whether the field holds the keyboard.
    bool focused_ = false;
    // Unscaled time when the caret last moved or the field was focused (the blink restarts).
    double blinkStart_ = 0;
};

}  // namespace engine
