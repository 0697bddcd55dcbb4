#pragma once
// The platform's URL opener: hands an address (a store page, a web form, a "mailto:" mail) to
// whatever the device opens it with. The desktop stand-in opens nothing: it keeps each address in
// the order asked, in memory and in `<data>/sdk/url_opener/opened_urls.json` (a JSON array,
// readable by its user only, since a mail address carries what the player wrote), for tests and
// headless runs to read. The console line of an opening names only the address's scheme and host
// ("opened URL mailto:example.com", "opened URL https://store.example"), never its path, query
// or mail text. Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class UrlOpener {
public:
    // Opens the address; an empty one, or one with control characters, is refused with an error
    // line (naming only its scheme and host).
    static void OpenURL(const std::string& url);
    // The addresses opened since the process started (or ResetForTests), first first.
    static const std::vector<std::string>& OpenedUrls();
    // What the console line shows of an address: "scheme://host" for hierarchical addresses,
    // "scheme:domain" for mail addresses (the domain of the first recipient), "scheme:" for other
    // forms, "" for text without a scheme.
    static std::string SchemeAndHost(std::string_view url);
    // Forgets the addresses (the file too).
    static void ResetForTests();
};

}  // namespace sdk
