#pragma once
// The debug options: the stored switch that turns the developer's debug panel on for this
// install, and the panel's start. The panel itself is compiled only into builds with
// PH_DEBUG_PANEL (dev builds); in others the switch is still read (it also makes the remote
// configuration ignore its cache) but the panel never starts. The options the panel lists join
// this class with the panel. Static; main thread only.

namespace ph {

class DebugOptions {
public:
    // The stored setting (an int) that turns the panel on.
    static constexpr const char* kIsOpenCheatKey = "Cheat_IsOpenCheat";

    // Whether the stored setting "Cheat_IsOpenCheat" is 1.
    static bool IsOpenCheat();
    // Stores 1 for true, 0 for false.
    static void SetIsOpenCheat(bool open);

    // When the switch is on (IsOpenCheat), initialises the debug panel (sdk/debug/DebugPanel.h),
    // in builds with PH_DEBUG_PANEL only; otherwise nothing. The start-up calls it while the game
    // root is created; the settings view's hidden gesture will, after turning the switch on.
    static void StartDebugPanel();
    // Whether the panel has been initialised in this run (never without PH_DEBUG_PANEL).
    static bool IsDebugPanelInitialized();
};

}  // namespace ph
