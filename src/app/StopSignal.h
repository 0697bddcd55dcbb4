#pragma once
// Turns SIGINT and SIGTERM into a request to stop, so a loop can end its frame and exit cleanly.

#include <csignal>

namespace ph::app {

// While it lives, SIGINT and SIGTERM set a flag instead of killing the process; the previous
// handlers come back when it is destroyed. One at a time.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // Whether a stop signal has arrived since construction.
    bool requested() const;
    // The signal that arrived, 0 when none has.
    int signal() const;

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace ph::app
