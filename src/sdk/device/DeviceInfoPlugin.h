#pragma once
// The device-information plug-in: one text of '$'-separated fields about the device (brand,
// language, model, an unused field, time zone, locale, country). A phone build's plug-in answers
// it; the desktop has none, so the stand-in answers an empty text unless a test sets an answer.
// Main thread only.

#include <string>

namespace sdk::device {

// The plug-in's answer ("" on the desktop).
std::string GetDeviceInfo();
// How many times GetDeviceInfo was called.
int GetDeviceInfoCallCount();
// For tests: what GetDeviceInfo answers from now on.
void SetDeviceInfoAnswerForTests(std::string answer);
// For tests: back to the empty answer and no calls.
void ResetDeviceInfoForTests();

}  // namespace sdk::device
