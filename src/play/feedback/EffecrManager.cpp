#include "play/feedback/EffecrManager.h"

#include "engine/data/ComponentRegistry.h"

namespace ph {

void EffecrManager::Register() {
    engine::ComponentRegistry::Instance().Register<EffecrManager>("EffecrManager");
}

}  // namespace ph
