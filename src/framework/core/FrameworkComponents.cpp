/*
 * Fills the shared component registry: six types are bound here to text names, and four helper
 * calls add the music, UI helper, ILPosition and view types.
 */
#include "framework/core/FrameworkComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/CoroutineUtil.h"
#include "framework/core/GameForegroundCheck.h"
#include "framework/localization/ILPosition.h"
#include "framework/ui/UiHelperComponents.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

void RegisterFrameworkComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The string, not the C++ identifier, is the lookup key, so renaming a class must leave its
    // string unchanged or data naming it stops resolving.
    registry.Register<CoroutineTools>("CoroutineTools");
    registry.Register<CoroutineUtil>("CoroutineUtil");
    registry.Register<GameForegroundCheck>("GameForegroundCheck");
    registry.Register<CommonPool>("CommonPool");
    registry.Register<Help>("Help");
    registry.Register<ShortcutKey>("ShortcutKey");
    RegisterMusicComponents();
    RegisterUiHelperComponents();
    ILPosition::Register();
    RegisterViews();
}

}  // namespace ph
