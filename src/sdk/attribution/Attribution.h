#pragma once
// The local stand-in of the attribution SDK, as far as the game uses it yet: the session callback
// parameters, which the SDK attaches to everything it reports. The stand-in keeps them in memory
// for the run (tests read them); starting the SDK, its events and the ad-revenue reports join it
// with the attribution service. Main thread only: a call from another thread is refused with a
// console error, so a hand-over that skips the main thread shows.

#include <map>
#include <string>

namespace sdk::attribution {

// Adds a parameter, or replaces the value of one added before.
void AddSessionCallbackParameter(const std::string& key, const std::string& value);
// The parameters added in this run.
std::map<std::string, std::string> SessionCallbackParameters();
// Back to the state at start: no parameters.
void ResetForTests();

}  // namespace sdk::attribution
