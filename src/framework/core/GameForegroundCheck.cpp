/*
 * Remembers the last reported focus and pause states and tests them together after each callback.
 */
#include "framework/core/GameForegroundCheck.h"

#include "framework/core/EventMgr.h"
#include "framework/core/events/GameForegroundEvent.h"

namespace ph {

void GameForegroundCheck::Start() {
    // Focus is assumed without calling Check, so starting up raises no event by itself.
    _hasFocus = true;
    _isPause = false;
}

void GameForegroundCheck::OnApplicationFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    Check();
}

void GameForegroundCheck::OnApplicationPause(bool paused) {
    _isPause = paused;
    Check();
}

void GameForegroundCheck::Check() {
    if (IsForeground()) EventMgr::Instance().Raise(GameForegroundEvent());
}

}  // namespace ph
