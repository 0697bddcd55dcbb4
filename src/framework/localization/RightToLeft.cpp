#include "framework/localization/RightToLeft.h"

#include "engine/ui/RightToLeftText.h"
#include "engine/ui/Utf8.h"

namespace ph {

std::string RightToLeft::PrepareForDisplay(std::string_view text) {
    return engine::RightToLeftText::PrepareForDisplay(text);
}

std::string RightToLeft::ReverseCharacter(std::string_view text) {
    const std::vector<std::string_view> points = engine::Utf8::Split(text);
    std::string out;
    out.reserve(text.size());
    for (auto it = points.rbegin(); it != points.rend(); ++it) out.append(*it);
    return out;
}

}  // namespace ph
