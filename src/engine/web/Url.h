#pragma once
// URL texts that are safe to log.

#include <string>
#include <string_view>

namespace engine {

// The URL without what may carry secrets: its query ("?..."), its fragment ("#...") and any user
// name or password before the host ("user:pw@"). Every log line that names a URL uses this.
//
//     RedactUrl("https://u:p@host/a/b.ab?token=x#f")  ==  "https://host/a/b.ab"
std::string RedactUrl(std::string_view url);

}  // namespace engine
