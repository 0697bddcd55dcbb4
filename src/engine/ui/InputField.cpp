/*
 * Edits a line or block of text from keyboard input and shows it through a Text, a placeholder and
 * a caret graphic. The caret is counted in code points while text_ is UTF-8 bytes, so edits
 * convert through ByteOffset. Update applies a frame's input only while focused, then calls
 * Refresh if the text changed or PlaceCaret if only the caret moved. Changes made from code go
 * through Set, which updates the same state, and activation and deactivation bracket the system's
 * text input.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// The first `count` code points of `text` (all of them when it has fewer).
std::string CutToCodePoints(const std::string& text, int count) {
    // Moves by whole sequences so that no character is split: two code points of "aéb" take 1 + 2
    // = 3 bytes.
    std::size_t i = 0;
    for (int n = 0; n < count && i < text.size(); ++n) i += Utf8::SequenceLength(text, i);
    return text.substr(0, i);
}

}  // namespace

// An index past the end yields the size of the text, which is a valid place to insert.
std::size_t InputField::ByteOffset(int index) const {
    std::size_t i = 0;
    for (int n = 0; n < index && i < text_.size(); ++n) i += Utf8::SequenceLength(text_, i);
    return i;
}

int InputField::CodePointCount() const {
    int n = 0;
    for (std::size_t i = 0; i < text_.size(); i += Utf8::SequenceLength(text_, i)) ++n;
    return n;
}

void InputField::Start() {
    Refresh();
}

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

// Cuts to the limit first, so an overlong text that shortens to the current one counts as
// unchanged. The caret is clamped and the display refreshed before the event, so listeners see a
// consistent field. A limit of 0 or less means none.
void InputField::Set(std::string text, bool notify) {
    if (characterLimit > 0) text = CutToCodePoints(text, characterLimit);
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = std::min(caret_, CodePointCount());
    Refresh();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, CodePointCount());
    // Restarting the blink shows the caret for its first half period, so it stays visible while
    // being moved.
    blinkStart_ = Time::unscaledTime();
    PlaceCaret();
}

void InputField::ActivateInputField() {
    // The focus check here and in DeactivateInputField keeps starts and stops of text input
    // paired.
    if (focused_) return;
    focused_ = true;
    caret_ = CodePointCount();
    blinkStart_ = Time::unscaledTime();
    Input::StartTextInput();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener of onEndEdit that deactivates the field again
    // returns at once.
    focused_ = false;
    Input::StopTextInput();
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::OnDisable() {
    // Disabling a focused field ends the edit, onEndEdit included, before the base class does its
    // part.
    DeactivateInputField();
    Selectable::OnDisable();
}

bool InputField::Insert(std::string_view typed) {
    std::string add(typed);
    if (lineType == LineType::SingleLine) std::erase(add, '\n');
    // Only the room left is filled: with a limit of 10 and 8 present, "abcd" is cut to "ab". A
    // full field gets an empty string and reports false.
    if (characterLimit > 0) add = CutToCodePoints(add, std::max(0, characterLimit - CodePointCount()));
    if (add.empty()) return false;
    int added = 0;
    for (std::size_t i = 0; i < add.size(); i += Utf8::SequenceLength(add, i)) ++added;
    text_.insert(ByteOffset(caret_), add);
    caret_ += added;
    return true;
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // A press outside the field lets go of the keyboard.
    auto* own = dynamic_cast<RectTransform*>(transform());
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began && own != nullptr && !own->ContainsWorldPoint(t.position)) {
            DeactivateInputField();
            return;
        }
    }
    // Compared after all keys are handled, so a frame raises at most one onValueChanged, and none
    // if its edits cancel out.
    const std::string before = text_;
    const int caretBefore = caret_;
    // Typed text goes in first, so a Backspace in the same frame removes its last character.
    Insert(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
        // Erases from the offset of the previous code point up to the caret, which may be several
        // bytes.
        const std::size_t from = ByteOffset(caret_ - 1);
        text_.erase(from, ByteOffset(caret_) - from);
        --caret_;
    }
    if (Input::GetKeyDown(KeyCode::Delete) && caret_ < CodePointCount()) {
        const std::size_t from = ByteOffset(caret_);
        text_.erase(from, ByteOffset(caret_ + 1) - from);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) caret_ = std::max(0, caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) caret_ = std::min(CodePointCount(), caret_ + 1);
    // Only noted here, so that onValueChanged for this frame's edits comes before onEndEdit.
    bool end = Input::GetKeyDown(KeyCode::Escape);
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (lineType == LineType::SingleLine) {
            end = true;
        } else {
            Insert("\n");
        }
    }
    if (caret_ != caretBefore) blinkStart_ = Time::unscaledTime();
    if (text_ != before) {
        Refresh();
        onValueChanged.Invoke(text_);
    } else if (caret_ != caretBefore) {
        PlaceCaret();
    }
    if (end) {
        DeactivateInputField();
        // Going on to the blink step could switch the caret back on after deactivation has hidden
        // it.
        return;
    }
    if (Graphic* c = caret.get()) {
        // The rate is a full period: at 1 the caret shows for half a second and hides for the next
        // half. A rate of 0 or less keeps it on and avoids a remainder by zero.
        const bool on = caretBlinkRate <= 0 ||
                        std::fmod(Time::unscaledTime() - blinkStart_, static_cast<double>(caretBlinkRate)) <
                            caretBlinkRate / 2.0;
        if (c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
    }
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) {
        // Switched off on each refresh so typed markup stays plain text, matching PlaceCaret,
        // which measures the raw string.
        t->supportRichText = false;
        t->text = text_;
    }
    if (Graphic* p = placeholder.get()) p->gameObject()->SetActive(text_.empty());
    if (Graphic* c = caret.get()) c->gameObject()->SetActive(focused_);
    PlaceCaret();
}

// Lays out the whole text and the part before the caret. The last line of that part is the caret's
// line and its width the distance into it, while the whole text gives the line's full width for
// alignment.
void InputField::PlaceCaret() {
    Graphic* c = caret.get();
    Text* t = textComponent.get();
    if (c == nullptr || t == nullptr) return;
    auto* textRect = dynamic_cast<RectTransform*>(t->transform());
    auto* caretRect = dynamic_cast<RectTransform*>(c->transform());
    if (textRect == nullptr || caretRect == nullptr) return;
    std::shared_ptr<Font> font = Font::Get(t->font, t->fontSize);
    if (!font) return;
    const Rect area = textRect->rect();
    const float wrap = t->horizontalOverflow == Text::HorizontalWrapMode::Wrap ? area.width : 0;
    const std::string prefix = text_.substr(0, ByteOffset(caret_));
    const TextLayout::Block whole = TextLayout::Layout(*font, {{text_, t->color}}, wrap, t->lineSpacing);
    const TextLayout::Block before = TextLayout::Layout(*font, {{prefix, t->color}}, wrap, t->lineSpacing);
    const std::size_t line = before.lines.empty() ? 0 : before.lines.size() - 1;
    const float beforeWidth = before.lines.empty() ? 0.0f : static_cast<float>(before.lines[line].width);
    const float lineWidth =
        line < whole.lines.size() ? static_cast<float>(whole.lines[line].width) : beforeWidth;
    // At least one line high, so an empty field still gets a properly aligned caret.
    const float height = std::max(whole.height(), static_cast<float>(font->height()));
    // With an area of 200, a centred line of 80 and 30 of it before the caret, x is 0.5 * 120 + 30
    // = 90.
    const float x = HorizontalFraction(t->alignment) * (area.width - lineWidth) + beforeWidth;
    const float top = area.height - VerticalFractionFromTop(t->alignment) * (area.height - height);
    // Half the font height is taken off because the caret's pivot is its centre.
    const float y = top - static_cast<float>(line) * before.lineStep - font->height() / 2.0f;
    // The caret is placed in the text's rectangle, from its lower-left corner.
    caretRect->SetAnchors({0, 0}, {0, 0});
    caretRect->SetPivot({0.5f, 0.5f});
    caretRect->SetSizeDelta({caretRect->sizeDelta().x, static_cast<float>(font->height())});
    // The position is relative to the text's rectangle, so the caret has to be its child; it is
    // moved there only when needed.
    if (caretRect->parent() != textRect) caretRect->SetParent(textRect, false);
    caretRect->SetAnchoredPosition({x, y});
}

void InputField::BindFields(InputField& field, FieldVisitor& f) {
    BindSelectableFields(field, f);
    f.Ref("textComponent", field.textComponent);
    f.Ref("placeholder", field.placeholder);
    f.Ref("caret", field.caret);
    f.Field("characterLimit", field.characterLimit);
    f.Field("lineType", field.lineType);
    f.Field("caretBlinkRate", field.caretBlinkRate);
    // Bound straight to text_, so reading raises no onValueChanged; the Refresh in Start brings
    // the text on screen.
    f.Field("text", field.text_);
}

}  // namespace engine
