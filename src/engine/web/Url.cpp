#include "engine/web/Url.h"

#include <string>

namespace engine {
namespace {

// Whether the text holds a ':' written plainly or percent-encoded.
bool HoldsColon(std::string_view text) {
    if (text.find(':') != std::string_view::npos) return true;
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] == '3' && (text[i + 2] == 'A' || text[i + 2] == 'a')) return true;
    }
    return false;
}

}  // namespace

std::string RedactUrl(std::string_view url) {
    const std::size_t cut = url.find_first_of("?#");
    std::string out(url.substr(0, cut));

    // A user name or password may sit before any host in the text, not only the first one: a
    // catalogue's own base URL ends up inside the path of a content-store URL. The text from the
    // last "/" before an "@" up to it is dropped when it follows "//" (the user part of an
    // authority) or holds a ':' (user:password, also behind percent-encoded slashes).
    // "logo@2x.png" in a path stays.
    std::size_t from = 0;
    for (std::size_t at = out.find('@'); at != std::string::npos; at = out.find('@', from)) {
        const std::size_t slash = out.rfind('/', at);
        const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
        const bool authority = start >= 2 && out.compare(start - 2, 2, "//") == 0;
        if (authority || HoldsColon(std::string_view(out).substr(start, at - start))) {
            out.erase(start, at + 1 - start);
            from = start;
        } else {
            from = at + 1;
        }
    }
    return out;
}

}  // namespace engine
