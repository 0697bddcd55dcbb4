/*
 * Holds four edge widths and their per-axis sums, with the to_json and from_json overloads that
 * nlohmann::json finds by argument type.
 */
#pragma once
// Padding inside a rectangle, in canvas units; JSON {"left", "right", "top", "bottom"}.

#include <nlohmann/json.hpp>

namespace engine {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

inline void to_json(nlohmann::json& j, const RectOffset& r) {
    j = nlohmann::json{{"left", r.left}, {"right", r.right}, {"top", r.top}, {"bottom", r.bottom}};
}
// A missing key sets its side to 0 instead of keeping the old value; value() throws when j is not
// an object.
inline void from_json(const nlohmann::json& j, RectOffset& r) {
    r.left = j.value("left", 0.0f);
    r.right = j.value("right", 0.0f);
    r.top = j.value("top", 0.0f);
    r.bottom = j.value("bottom", 0.0f);
}

}  // namespace engine
