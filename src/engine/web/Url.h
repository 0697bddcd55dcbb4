#pragma once
// URL texts that are safe to log.

#include <string>
#include <string_view>

namespace engine {

// The URL without what may carry secrets: its query ("?..."), its fragment ("#...") and every
// user name or password before a host ("user:pw@"), wherever in the text that host sits (a URL
// may hold another URL in its path). Every log line that names a URL uses this.
//
//     RedactUrl("https://u:p@host/a/b.ab?token=x#f")          ==  "https://host/a/b.ab"
//     RedactUrl("http://store/https://u:p@cdn/level/a.ab")    ==  "http://store/https://cdn/level/a.ab"
std::string RedactUrl(std::string_view url);

}  // namespace engine
