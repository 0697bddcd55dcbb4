#pragma once
// The text helpers of the home popups: a translation whose "{" and "}" mark the words to stand
// out, with the marks replaced by the popup's opening and closing tags, and the placing of such a
// text (in reading order, tags included) into a label so that a right-to-left language shows it
// with its tags in place. Stateless.

#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "framework/localization/ILUtil.h"

namespace ph {

// `text` with every "{" replaced by `open` and every "}" by `close`.
inline std::string WrapBraces(std::string_view text, std::string_view open, std::string_view close) {
    std::string out;
    for (char c : text) {
        if (c == '{')
            out += open;
        else if (c == '}')
            out += close;
        else
            out += c;
    }
    return out;
}

// Shows `logical` (reading order, tags placed) in `label`: prepared for right-to-left display and
// marked so when the current language is written right to left. Nothing for no label.
inline void SetPopupText(engine::Text* label, const std::string& logical) {
    if (label == nullptr) return;
    label->text = ILUtil::PrepareForDisplay(logical);
    label->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
}

}  // namespace ph
