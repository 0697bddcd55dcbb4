#include "app/StopSignal.h"

#include <atomic>

namespace ph::app {
namespace {

// Written by the handler; a lock-free atomic is safe to touch from a signal handler.
std::atomic<int> gSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnStopSignal(int signal) {
    gSignal.store(signal);
}

}  // namespace

StopSignal::StopSignal() {
    gSignal.store(0);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

StopSignal::~StopSignal() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool StopSignal::requested() const {
    return gSignal.load() != 0;
}
int StopSignal::signal() const {
    return gSignal.load();
}

}  // namespace ph::app
