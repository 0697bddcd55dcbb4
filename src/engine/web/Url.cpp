#include "engine/web/Url.h"

namespace engine {

std::string RedactUrl(std::string_view url) {
    const std::size_t cut = url.find_first_of("?#");
    if (cut != std::string_view::npos) url = url.substr(0, cut);

    // The authority starts after "scheme://" and ends at the next "/".
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::string(url);
    const std::size_t hostStart = scheme + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    const std::string_view authority = url.substr(
        hostStart, pathStart == std::string_view::npos ? std::string_view::npos : pathStart - hostStart);
    const std::size_t at = authority.rfind('@');
    if (at == std::string_view::npos) return std::string(url);

    std::string out(url.substr(0, hostStart));
    out += authority.substr(at + 1);
    if (pathStart != std::string_view::npos) out += url.substr(pathStart);
    return out;
}

}  // namespace engine
