#pragma once
// Registers the framework's component types with the engine's registry, one function per module,
// so templates and scenes can name them. This file sits at the top of the framework: the modules
// below it do not know who registers them. Each function is safe to call more than once.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace ph {

// "CoroutineTools", "CoroutineUtil", "GameForegroundCheck", "CommonPool", "Help", "ShortcutKey".
void RegisterCoreComponents(engine::ComponentRegistry& registry);
// "MusicManager".
void RegisterAudioComponents(engine::ComponentRegistry& registry);
// The shared user-interface helpers: "AdapterSafeArea", "AdapterBannerSafeArea",
// "ButtonAnimation", "RotateSelf".
void RegisterUiComponents(engine::ComponentRegistry& registry);
// "ILPosition".
void RegisterLocalizationComponents(engine::ComponentRegistry& registry);
// The view classes as component types: "DialogView", "TipView", "LoadingView".
void RegisterViewsComponents(engine::ComponentRegistry& registry);

// All of the above with engine::ComponentRegistry::Instance(), then the view classes with the
// view manager (RegisterViews).
void RegisterFrameworkComponents();

}  // namespace ph
