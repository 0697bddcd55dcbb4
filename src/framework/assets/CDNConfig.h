#pragma once
// The content store's two hosts and the rewrite of a file's URL onto one of them
// ("sl_cdn_config"). Every attempt of a download but the last goes to the main host, the last to
// the fallback host:
//
//     GetUrl("<storage root>level%2Fmap%2Fa.ab?alt=media&generation=17", false)
//         == main + "level/map/a.ab?generation=17"
//     GetUrl(<the same>, true) == fallback + "level/map/a.ab"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/RemoteConfig.h"

namespace ph {

class CDNConfig : public RemoteConfig<CDNConfig> {
public:
    // The built-in content store: the local store of docs/content-store.md.
    static constexpr std::string_view kContentStoreBase = "http://127.0.0.1:8765/";
    // The object URL root of the backend's file-storage bucket: catalogue entries may point there;
    // it is only ever stripped, never fetched.
    static constexpr std::string_view kStorageObjectRoot =
        "https://storage.picture-hunt.invalid/v0/b/picture-hunt/o/";

    // Prefix of every main-host URL, ending in "/".
    std::string main{kContentStoreBase};
    // Prefix of every fallback-host URL, ending in "/".
    std::string fallback{kContentStoreBase};
    // Prefixes removed from an incoming URL; the first one found wins.
    std::vector<std::string> replace{std::string(kContentStoreBase), std::string(kContentStoreBase),
                                     std::string(kStorageObjectRoot)};

    std::string remoteKey() const override { return "sl_cdn_config"; }
    void OnInitDefaultValue() override;
    void OnFetchConfigSuccess() override {}

    // The download URL of `originUrl` on the main host, or with `useFallback` the fallback host.
    // A missing URL, or any failure, is logged and gives "".
    std::string GetUrl(std::optional<std::string_view> originUrl, bool useFallback) const;
    // "%2F" becomes "/"; the query is dropped on the fallback host and reduced to the protected
    // keys ("generation") on the main host.
    std::string FixUrlParameter(std::string_view originUrl, bool useFallback) const;

    // Query keys kept on main-host URLs; not part of the section's JSON.
    const std::vector<std::string>& ProtectedParamKeys() const { return protectedParamKeys; }

    // The registered section, or a default one when none is registered.
    static std::shared_ptr<const CDNConfig> Current();

    template <typename V>
    void Fields(V& v) {
        v("main", main);
        v("fallback", fallback);
        v("replace", replace);
    }

private:
    std::vector<std::string> protectedParamKeys{"generation"};
};

}  // namespace ph
