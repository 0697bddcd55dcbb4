/*
 * Keeps the last mute request and a call counter in one function-local static, which ResetForTests
 * replaces as a whole.
 */
#include "sdk/ads/AdAudio.h"

namespace sdk::ads {
namespace {

struct AudioState {
    bool muted = false;
    int calls = 0;
};

AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

void SetMuted(bool muted) {
    State().muted = muted;
    // Repeating the same value counts too.
    ++State().calls;
}

bool IsMuted() {
    return State().muted;
}

int SetMutedCount() {
    return State().calls;
}

void ResetForTests() {
    State() = AudioState{};
}

}  // namespace sdk::ads
