/*
 * Cuts marked-up text into spans in one pass from left to right. Open colours sit on a stack and
 * open bold tags in a counter; plain text gathers in a buffer that is flushed just before either
 * changes. StripTags joins the spans of the same parse, so both agree on what is a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <optional>
#include <utility>

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// One pair of double quotes around the value is allowed. Names match in lower case only, hex
// digits in both cases.
std::optional<Color> ParseColor(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, Color>, 8> kNames{{
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    }};
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    for (const auto& [name, color] : kNames) {
        if (value == name) return color;
    }
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::array<float, 4> parts{0, 0, 0, 1};
    // "#FF8000" fills three parts, 1, 128/255 and 0, and leaves alpha at its preset 1; nine
    // characters fill the fourth as well.
    for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        const auto hi = HexDigit(value[1 + i * 2]);
        const auto lo = HexDigit(value[2 + i * 2]);
        if (!hi || !lo) return std::nullopt;
        parts[i] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

std::vector<RichText::Span> RichText::Parse(std::string_view text, Color base) {
    std::vector<Span> spans;
    // The base colour stays at the bottom: a closing tag pops only while more than one entry is
    // left, so back() is valid throughout.
    std::vector<Color> stack{base};
    // How many bold tags are open.
    int bold = 0;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        // Joins text split by tags that changed nothing: "a<b></b>b" gives one span "ab".
        if (!spans.empty() && spans.back().color == stack.back() && spans.back().bold == (bold > 0)) {
            spans.back().text += current;
        } else {
            spans.push_back({current, stack.back(), bold > 0});
        }
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    if (auto color = ParseColor(tag.substr(6))) {
                        flush();
                        stack.push_back(*color);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && stack.size() > 1) {
                    flush();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                } else if (tag == "b" || (tag == "/b" && bold > 0)) {
                    flush();
                    bold += tag == "b" ? 1 : -1;
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a rejected tag only the "<" is copied, so a tag that starts inside it is still
        // found: "<<b>x" gives a regular "<" and a bold "x".
        current += text[i];
        ++i;
    }
    flush();
    return spans;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const Span& s : Parse(text, {})) out += s.text;
    return out;
}

}  // namespace engine
