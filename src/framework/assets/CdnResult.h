#pragma once
// Records of a cache-invalidation exchange with the content store. The game does not perform that
// exchange: nothing builds or reads these; they keep the format on record.

#include <string>
#include <utility>
#include <vector>

#include "framework/core/TextFormat.h"

namespace ph {

struct CdnResult {
    std::string requestId;
    std::string cdnUrl;
    bool complete = false;
    std::string status;

    std::string ToString() const {
        return FormatText("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "requestId", requestId, "cdnUrl", cdnUrl,
                          "complete", complete, "status", status);
    }
};

struct ClearCDNData {
    std::vector<std::string> domainList;
    std::vector<std::string> pathSuffixList;

    ClearCDNData(std::vector<std::string> domains, std::vector<std::string> pathSuffixes)
        : domainList(std::move(domains)), pathSuffixList(std::move(pathSuffixes)) {}
};

struct InvalidateCacheInfo {
    std::string requestId;
    std::string cdnUrl;

    InvalidateCacheInfo(std::string id, std::string url) : requestId(std::move(id)), cdnUrl(std::move(url)) {}
};

}  // namespace ph
