/*
 * Forwards launch to the log set-up, which only sets LogFileDir.
 */
#include "framework/core/GameLaunch.h"

#include "framework/core/GameLog.h"

namespace ph {

void GameLaunch::Launch() {
    GameLog::InitGameLog();
}

}  // namespace ph
