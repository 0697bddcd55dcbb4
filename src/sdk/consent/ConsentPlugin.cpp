#include "sdk/consent/ConsentPlugin.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/MainThread.h"

namespace sdk::consent {

ConsentPlugin& ConsentPlugin::Instance() {
    static ConsentPlugin plugin;
    return plugin;
}

void ConsentPlugin::InitSDK(const std::string& objectName, const std::string& methodName, Receiver receiver) {
    receiverObject_ = objectName;
    receiverMethod_ = methodName;
    receiver_ = std::move(receiver);
}

void ConsentPlugin::RequestGDPR(const std::string& deviceId, int geography) {
    requests_.push_back({deviceId, geography});
    const nlohmann::json message{{"action", "gdpr"}, {"data", {{"status", kDesktopStatus}, {"msg", ""}}}};
    // Posted now, run by the next frame's pump: a request made during a frame is answered in the
    // next one, a request made between frames in the frame that follows.
    engine::MainThread::Post([this, generation = generation_, text = message.dump()] {
        if (generation == generation_ && receiver_) receiver_(text);
    });
}

void ConsentPlugin::ResetForTests() {
    receiver_ = nullptr;
    receiverObject_.clear();
    receiverMethod_.clear();
    requests_.clear();
    ++generation_;
}

}  // namespace sdk::consent
