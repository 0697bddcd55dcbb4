#pragma once
// A launch entry that only prepares the log. The game root does its own start-up (and calls
// GameLog::InitGameLog itself), so nothing in the game calls this; tools and tests may.

#include <functional>

namespace ph {

class GameLaunch {
public:
    // Runs GameLog::InitGameLog().
    static void Launch();

    // An action for start-up code to run; nothing sets or runs it at present.
    static inline std::function<void()> StartUpAction;
};

}  // namespace ph
