#include "play/feedback/StarTableScreen.h"

#include "engine/core/Console.h"
#include "engine/objects/Runtime.h"

namespace ph {

StarTableScreen* StarTableScreen::Instance() {
    if (StarTableScreen* row = engine::FindObjectOfType<StarTableScreen>()) return row;
    engine::Console::LogError("StarTableScreen没有实例");
    return nullptr;
}

}  // namespace ph
