/*
 * Ties the framework's component classes to the text names that templates and scenes use, and
 * keeps that table outside the modules it lists. RegisterFrameworkComponents is the full setup: it
 * passes the engine's single registry through the five group functions, then calls RegisterViews.
 * A group function works only on the registry it is given, so one group can also be registered
 * alone or into another registry.
 */
#include "framework/FrameworkComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/CoroutineUtil.h"
#include "framework/core/GameForegroundCheck.h"
#include "framework/localization/ILPosition.h"
#include "framework/ui/AdapterSafeArea.h"
#include "framework/ui/ButtonAnimation.h"
#include "framework/ui/RotateSelf.h"
#include "framework/views/DialogView.h"
#include "framework/views/DownLoadingAssetsTipView.h"
#include "framework/views/LoadingView.h"
#include "framework/views/TipView.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

// The string, not the C++ class name, is what stored data refers to: a class can be renamed
// freely, but changing its string breaks the templates and scenes that use the old one.
void RegisterCoreComponents(engine::ComponentRegistry& r) {
    r.Register<CoroutineTools>("CoroutineTools");
    r.Register<CoroutineUtil>("CoroutineUtil");
    r.Register<GameForegroundCheck>("GameForegroundCheck");
    r.Register<CommonPool>("CommonPool");
    r.Register<Help>("Help");
    r.Register<ShortcutKey>("ShortcutKey");
}

void RegisterAudioComponents(engine::ComponentRegistry& r) {
    r.Register<MusicManager>("MusicManager", &MusicManager::BindFields);
}

// ButtonAnimation and RotateSelf pass their BindFields along with the name; the two safe-area
// types are registered by name alone.
void RegisterUiComponents(engine::ComponentRegistry& r) {
    r.Register<AdapterSafeArea>("AdapterSafeArea");
    r.Register<AdapterBannerSafeArea>("AdapterBannerSafeArea");
    r.Register<ButtonAnimation>("ButtonAnimation", &ButtonAnimation::BindFields);
    r.Register<RotateSelf>("RotateSelf", &RotateSelf::BindFields);
}

void RegisterLocalizationComponents(engine::ComponentRegistry& r) {
    r.Register<ILPosition>("ILPosition", &ILPosition::BindFields);
}

void RegisterViewsComponents(engine::ComponentRegistry& r) {
    r.Register<DialogView>("DialogView", &DialogView::BindFields);
    r.Register<TipView>("TipView", &TipView::BindFields);
    r.Register<LoadingView>("LoadingView", &LoadingView::BindFields);
    r.Register<DownLoadingAssetsTipView>("DownLoadingAssetsTipView", &DownLoadingAssetsTipView::BindFields);
    r.Register<ViewMgr>("ViewMgr", &ViewMgr::BindFields);
}

void RegisterFrameworkComponents() {
    // Qualified: the engine's functions of the same names would otherwise be found through the
    // registry's namespace wherever both headers are seen.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    ph::RegisterCoreComponents(registry);
    ph::RegisterAudioComponents(registry);
    ph::RegisterUiComponents(registry);
    ph::RegisterLocalizationComponents(registry);
    ph::RegisterViewsComponents(registry);
    // Component names and the view manager's own list are separate, so a new view class needs an
    // entry in both places.
    RegisterViews();
}

}  // namespace ph
