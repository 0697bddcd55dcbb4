#include "framework/ui/UiHelperComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "framework/ui/ButtonAnimation.h"
#include "framework/ui/RotateSelf.h"

namespace ph {

void RegisterUiHelperComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<ButtonAnimation>("ButtonAnimation", &ButtonAnimation::BindFields);
    registry.Register<RotateSelf>("RotateSelf", &RotateSelf::BindFields);
}

}  // namespace ph
