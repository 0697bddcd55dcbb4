/*
 * Supplies the one shared panel, created on first use.
 */
#include "sdk/debug/DebugPanel.h"

namespace sdk::debug {

DebugPanel& DebugPanel::Instance() {
    static DebugPanel panel;
    return panel;
}

}  // namespace sdk::debug
