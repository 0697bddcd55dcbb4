/*
 * Keeps the debug switch as a stored integer and starts the panel from it; the PH_DEBUG_PANEL
 * guards sit inside the methods, so callers need none of their own.
 */
#include "services/debug/DebugOptions.h"

#include "engine/core/StoredSettings.h"
#include "sdk/debug/DebugPanel.h"

namespace ph {

bool DebugOptions::IsOpenCheat() {
    return engine::StoredSettings::GetInt(kIsOpenCheatKey) == 1;
}

void DebugOptions::SetIsOpenCheat(bool open) {
    engine::StoredSettings::SetInt(kIsOpenCheatKey, open ? 1 : 0);
}

void DebugOptions::StartDebugPanel() {
#ifdef PH_DEBUG_PANEL
    if (IsOpenCheat()) sdk::debug::DebugPanel::Instance().Init();
#endif
}

bool DebugOptions::IsDebugPanelInitialized() {
#ifdef PH_DEBUG_PANEL
    return sdk::debug::DebugPanel::Instance().IsInitialized();
#else
    return false;
#endif
}

}  // namespace ph
