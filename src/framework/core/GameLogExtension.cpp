/*
 * Converts a C++ class name into the dotted tag used in log lines.
 */
#include "framework/core/GameLogExtension.h"

namespace ph {

std::string GameLogExtension::TagOfTypeName(std::string_view fullName) {
    std::string tag;
    tag.reserve(fullName.size());
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        if (fullName[i] == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            tag += '.';
            ++i;
        } else {
            tag += fullName[i];
        }
    }
    constexpr std::string_view kGameNamespace = "ph.";
    // Tested after the separators are rewritten, and only at the front: "ph::Map" becomes
    // "ph.Map", then "Map".
    if (tag.starts_with(kGameNamespace)) tag.erase(0, kGameNamespace.size());
    return tag;
}

}  // namespace ph
