#pragma once
// Registers the shared user-interface helper components (spinner, button press animation, safe-area
// adapters) with the component registry. Safe to call more than once.

namespace ph {

void RegisterUiHelperComponents();

}  // namespace ph
