#pragma once
// The bridge to the consent plug-in (sdk/consent/ConsentPlugin.h): sends it the consent request
// and turns its JSON answer into a status number for the completion handler. The start-up asks
// for consent when an old player starts the game; the in-level interstitial timer may ask later.
// The plug-in's messages come back through OnSDKCallback, which stands for the receiver object
// "OrloSDK" of a phone build. Static; main thread only.

#include <functional>
#include <string>

namespace ph {

class OrloConsent {
public:
    static constexpr const char* Version = "1.0.0";
    // The names the plug-in is started with.
    static constexpr const char* kReceiverObject = "OrloSDK";
    static constexpr const char* kReceiverMethod = "OnCallback";

    // Keeps `onComplete` (replacing the handler of an earlier request) and asks the plug-in for the
    // consent status with `deviceId` and the debug geography (-1 is sent as 1, any other value as
    // it is). Every answer, of this request or an earlier one, reaches the handler kept last.
    static void StartConsent(std::function<void(int)> onComplete, const std::string& deviceId,
                             int debugGeography);

    // One message of the plug-in. A message that is not JSON with "action" "gdpr" gets a warning
    // and is dropped; one whose "data" is not a status record ({"status": int, "msg": text}) is
    // dropped; otherwise the status goes to the handler kept last, if any.
    static void OnSDKCallback(const std::string& message);

    // For tests: no handler.
    static void ResetForTests();

private:
    // The handler of the latest request.
    static inline std::function<void(int)> onCompleteHandler_;
};

}  // namespace ph
