/*
 * Holds the one AppState that all callers share, built on first use.
 */
#include "engine/core/AppState.h"

namespace engine {

AppState& AppState::Get() {
    static AppState state;
    return state;
}

}  // namespace engine
