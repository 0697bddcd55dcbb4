#pragma once
// The text helper of the home popups: a translation whose "{" and "}" mark the words to stand out,
// with the marks replaced by the popup's opening and closing tags. Stateless.

#include <string>
#include <string_view>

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

}  // namespace ph
