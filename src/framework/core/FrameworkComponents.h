#pragma once
// Registers the framework's component types with the engine's registry, so templates and scenes
// can name them. Safe to call more than once.

namespace ph {

void RegisterFrameworkComponents();

}  // namespace ph
