#pragma once
// The local stand-in of the in-game debug panel package, as far as the start-up uses it: the
// panel is initialised once with the game's options object. Listing the options by category, and
// opening the panel, join it with the debug options. Compiled into every build, called only
// by builds with the debug panel (PH_DEBUG_PANEL). Main thread only.

namespace sdk::debug {

class DebugPanel {
public:
    static DebugPanel& Instance();

    // Prepares the panel; again does nothing more.
    void Init() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }

    // For tests: back to not initialised.
    void ResetForTests() { initialized_ = false; }

private:
    DebugPanel() = default;

    // Whether Init has run.
    bool initialized_ = false;
};

}  // namespace sdk::debug
