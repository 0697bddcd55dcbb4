/*
 * Turns a catalogue URL into a download URL on the main or the fallback host. GetUrl strips the
 * first known prefix it finds, has FixUrlParameter clean the path and query, and puts the chosen
 * host's base in front. Failures end in a log entry and an empty string, so callers have to check
 * for "" instead of catching exceptions.
 */
#include "framework/assets/CDNConfig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/web/Url.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameLog.h"
#include "framework/core/TextFormat.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes after the inserted text, so a replacement that contains the search text
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

void CDNConfig::OnInitDefaultValue() {
    const CDNConfig defaults;
    main = defaults.main;
    fallback = defaults.fallback;
    replace = defaults.replace;
}

std::shared_ptr<const CDNConfig> CDNConfig::Current() {
    if (auto registered = GameConfig::GetConfig<CDNConfig>()) return registered;
    return std::make_shared<const CDNConfig>();
}

std::string CDNConfig::GetUrl(std::optional<std::string_view> originUrl, bool useFallback) const {
    try {
        // Thrown inside the try so that a missing URL takes the same logging path as other
        // failures.
        if (!originUrl) throw std::invalid_argument("no URL was given");
        std::string url(*originUrl);
        // An empty prefix occurs everywhere and removes nothing: it is skipped.
        for (const std::string& prefix : replace) {
            // The prefix may sit anywhere in the URL, not just at its start, and every occurrence
            // of it is removed. Order in the list matters, because later prefixes are not tried
            // after a match.
            if (prefix.empty() || url.find(prefix) == std::string::npos) continue;
            ReplaceAll(url, prefix, "");
            break;
        }
        return (useFallback ? fallback : main) + FixUrlParameter(url, useFallback);
    } catch (const std::exception& e) {
        // Only the URL's path is logged: its query may carry tokens.
        const std::string shown = originUrl ? engine::RedactUrl(*originUrl) : std::string();
        GameLog::LogErrorFormat("获取URL出错:{0}:{1}", shown, e.what());
        FirebaseUtil::CrashReportLog(FormatText("{0}: {1}", shown, e.what()));
        return "";
    }
}

std::string CDNConfig::FixUrlParameter(std::string_view originUrl, bool useFallback) const {
    std::string url(originUrl);
    ReplaceAll(url, "%2F", "/");
    const std::size_t mark = url.find('?');
    if (mark == std::string::npos) return url;

    const std::string path = url.substr(0, mark);
    const std::string_view rest = std::string_view(url).substr(mark + 1);
    const std::string_view query = rest.substr(0, rest.find('?'));  // text after a second "?" is dropped
    if (useFallback) return path;

    std::string kept;
    std::size_t start = 0;
    // For "alt=media&generation=17" (23 characters) the pieces are 0 to 9 and 10 to 23; start then
    // becomes 24 and the loop ends. An empty query gives one empty piece, which is dropped.
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view piece = query.substr(start, end - start);
        const std::size_t equals = piece.find('=');
        // A piece without "=" is dropped even if its text equals a protected key; keys must match
        // exactly, including case.
        if (equals != std::string_view::npos) {
            const std::string_view key = piece.substr(0, equals);
            for (const std::string& protectedKey : protectedParamKeys) {
                if (key == protectedKey) {
                    if (!kept.empty()) kept += '&';
                    kept += piece;
                    break;
                }
            }
        }
        start = end + 1;
    }
    return kept.empty() ? path : path + "?" + kept;
}

}  // namespace ph
