// The content store's host section ("sl_cdn_config") as a fetch reads it (the engine's compact
// convention, over a new section's values), then the rewrite of download URLs onto its hosts.
// Input: the section's JSON text, optionally followed by a NUL byte and a URL to rewrite; the URLs
// of the shipped catalogues' shape are always rewritten as well.
// Rules checked: GetUrl never throws; a fallback URL carries no query.

#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "engine/data/JsonUtility.h"
#include "engine/web/Url.h"
#include "framework/assets/CDNConfig.h"

namespace {

void Rewrite(const ph::CDNConfig& cdn, std::string_view url) {
    (void)engine::RedactUrl(url);
    (void)cdn.GetUrl(url, false);
    const std::string fallback = cdn.GetUrl(url, true);
    if (fallback.size() > cdn.fallback.size() &&
        fallback.find('?', cdn.fallback.size()) != std::string::npos) {
        fuzz::Fail("a fallback URL carries no query", std::string(url) + " -> " + fallback);
    }
    (void)cdn.FixUrlParameter(url, false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init("cdn_config");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    const std::size_t nul = input.find('\0');
    const std::string_view section = input.substr(0, nul);

    std::optional<ph::CDNConfig> cdn;
    try {
        cdn = engine::JsonUtility::FromJson<ph::CDNConfig>(section);
    } catch (const std::exception&) {
        // RemoteConfig::OnFetchRemoteSuccess logs it and keeps the section it had.
        return 0;
    }
    if (!cdn) cdn.emplace();
    if (nul != std::string_view::npos) Rewrite(*cdn, input.substr(nul + 1));
    for (std::string_view url : {
             "http://127.0.0.1:8765/find_it/adapter/android/garden_adapter.ab?generation=3",
             "https://storage.picture-hunt.invalid/v0/b/picture-hunt/o/"
             "match%2Fadapter%2Fandroid%2Fcastle.ab?alt=media&generation=17",
             "https://u:p@store.example/level_config/Find_It.release.json?token=x#f",
         }) {
        Rewrite(*cdn, url);
    }
    (void)cdn->GetUrl(std::nullopt, false);
    (void)engine::JsonUtility::ToJson(*cdn);
    return 0;
}
