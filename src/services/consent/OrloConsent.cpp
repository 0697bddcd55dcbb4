/*
 * Sends a consent request to the plug-in and reduces its JSON answer to one status number for a
 * completion handler. A message passes through OnSDKCallback, which filters it by action, and then
 * ReadStatus, which checks its data before a number goes out. The static handler is the only state
 * kept, and it stays set after an answer, so a later valid message calls it again.
 */
#include "services/consent/OrloConsent.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "sdk/consent/ConsentPlugin.h"

namespace ph {
namespace {

// The answer record.
struct GDPRStatus {
    int status = 0;
    std::string msg;
};

// The status record of a "data" value: an object with an integer "status" and an optional text "msg".
std::optional<GDPRStatus> ReadStatus(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    const auto status = data.find("status");
    if (status == data.end() || !status->is_number_integer()) return std::nullopt;
    // Read as 64 bits first so the range check sees the real number: 2147483648 gives no record
    // instead of wrapping to a negative int.
    const auto value = status->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    GDPRStatus record;
    record.status = static_cast<int>(value);
    // A missing "msg" leaves the text empty, but one that is present and not text, null included,
    // rejects the whole record.
    if (const auto msg = data.find("msg"); msg != data.end()) {
        if (!msg->is_string()) return std::nullopt;
        record.msg = msg->get<std::string>();
    }
    return record;
}

}  // namespace

void OrloConsent::StartConsent(std::function<void(int)> onComplete, const std::string& deviceId,
                               int debugGeography) {
    // Stored before the plug-in is called, so an answer that arrives during either call below
    // already finds its handler.
    onCompleteHandler_ = std::move(onComplete);
    const int geography = debugGeography == -1 ? 1 : debugGeography;
    auto& plugin = sdk::consent::ConsentPlugin::Instance();
    plugin.InitSDK(kReceiverObject, kReceiverMethod,
                   [](const std::string& message) { OnSDKCallback(message); });
    plugin.RequestGDPR(deviceId, geography);
}

void OrloConsent::OnSDKCallback(const std::string& message) {
    engine::Console::Log("[U3D] msg: \n" + message);
    // With exceptions off, bad text parses to a discarded value, which is not an object and so
    // takes the warning path below.
    const nlohmann::json body = nlohmann::json::parse(message, nullptr, false);
    // The order of the tests matters: the key must exist before the const lookup, and be a string
    // before get, which throws on another type.
    const bool gdpr = body.is_object() && body.contains("action") && body["action"].is_string() &&
                      body["action"].get<std::string>() == "gdpr";
    if (!gdpr) {
        engine::Console::LogWarning("OrloConsent: the consent callback could not be parsed: " + message);
        return;
    }
    // A missing "data" becomes null, which is logged as such and then turned down by ReadStatus.
    const nlohmann::json data = body.contains("data") ? body["data"] : nlohmann::json();
    engine::Console::Log("--- data json: " + data.dump());
    const std::optional<GDPRStatus> status = ReadStatus(data);
    if (!status) return;
    engine::Console::Log("[GDPR] == status: " + std::to_string(status->status) + "    msg: " + status->msg);
    // A copy: the handler may start another request, which replaces the one kept.
    if (const std::function<void(int)> handler = onCompleteHandler_) handler(status->status);
}

void OrloConsent::ResetForTests() {
    onCompleteHandler_ = nullptr;
}

}  // namespace ph
