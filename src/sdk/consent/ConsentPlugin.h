#pragma once
// The local stand-in of the consent plug-in, the platform's data-protection consent dialog. The
// game starts it with the name of a receiver and hands it a callback for the receiver's messages
// (a phone build delivers them to the named scene object); then it asks for the consent status.
// The desktop shows no dialog: each request is answered one frame later, on the main thread, with
// the message {"action":"gdpr","data":{"status":1,"msg":""}} (1: no consent needed here). The
// stand-in keeps every request for tests. Main thread only.

#include <functional>
#include <string>
#include <vector>

namespace sdk::consent {

class ConsentPlugin {
public:
    // Takes one message of the plug-in (a JSON text).
    using Receiver = std::function<void(const std::string& message)>;

    // One consent request as the plug-in received it.
    struct Request {
        std::string deviceId;
        int geography = 0;
    };

    // The status the desktop answers.
    static constexpr int kDesktopStatus = 1;

    static ConsentPlugin& Instance();

    // Names the receiver ("OrloSDK", "OnCallback") and sets where its messages go.
    void InitSDK(const std::string& objectName, const std::string& methodName, Receiver receiver);
    // Asks for the consent status; the answer goes to the receiver set last, a frame later.
    void RequestGDPR(const std::string& deviceId, int geography);

    const std::vector<Request>& requests() const { return requests_; }
    // The receiver object's name given last ("" before InitSDK).
    const std::string& receiverObject() const { return receiverObject_; }

    // For tests: no receiver, no requests.
    void ResetForTests();

private:
    ConsentPlugin() = default;

    // Where the plug-in's messages go.
    Receiver receiver_;
    // The receiver object's name given last.
    std::string receiverObject_;
    // The receiver method's name given last.
    std::string receiverMethod_;
    // Every request received, in order.
    std::vector<Request> requests_;
    // Bumped by ResetForTests, so that answers still on their way are dropped.
    int generation_ = 0;
};

}  // namespace sdk::consent
