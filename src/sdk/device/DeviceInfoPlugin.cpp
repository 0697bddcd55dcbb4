#include "sdk/device/DeviceInfoPlugin.h"

#include <utility>

namespace sdk::device {
namespace {

// What the plug-in answers.
std::string gAnswer;
// How many times it was asked.
int gCalls = 0;

}  // namespace

std::string GetDeviceInfo() {
    ++gCalls;
    return gAnswer;
}

int GetDeviceInfoCallCount() {
    return gCalls;
}

void SetDeviceInfoAnswerForTests(std::string answer) {
    gAnswer = std::move(answer);
}

void ResetDeviceInfoForTests() {
    gAnswer.clear();
    gCalls = 0;
}

}  // namespace sdk::device
