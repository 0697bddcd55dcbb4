/*
 * Ties component names to their types in the shared ComponentRegistry. ButtonAnimation and
 * RotateSelf also hand over their BindFields function, while the two safe-area adapters register
 * without a field list.
 */
#include "framework/ui/UiHelperComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "framework/ui/AdapterSafeArea.h"
#include "framework/ui/ButtonAnimation.h"
#include "framework/ui/RotateSelf.h"

namespace ph {

void RegisterUiHelperComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<AdapterSafeArea>("AdapterSafeArea");
    registry.Register<AdapterBannerSafeArea>("AdapterBannerSafeArea");
    registry.Register<ButtonAnimation>("ButtonAnimation", &ButtonAnimation::BindFields);
    registry.Register<RotateSelf>("RotateSelf", &RotateSelf::BindFields);
}

}  // namespace ph
