/*
 * Keeps the session parameters in one process-wide map that has no lock, so additions are accepted
 * only from the main thread and readers get a copy.
 */
#include "sdk/attribution/Attribution.h"

#include "engine/async/MainThread.h"
#include "engine/core/Console.h"

namespace sdk::attribution {
namespace {

// The session callback parameters of the run.
std::map<std::string, std::string> gParameters;

}  // namespace

void AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    // Checked before the map is touched, so a refused call changes nothing.
    if (!engine::MainThread::IsMainThread()) {
        engine::Console::LogError(
            "The attribution SDK was called off the main thread; the session parameter " + key +
            " is not added");
        return;
    }
    gParameters[key] = value;
}

std::map<std::string, std::string> SessionCallbackParameters() {
    return gParameters;
}

void ResetForTests() {
    gParameters.clear();
}

}  // namespace sdk::attribution
