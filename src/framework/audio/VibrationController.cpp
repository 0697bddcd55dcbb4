/*
 * Keeps the single controller in a function-local holder and ties the haptics library's lifetime
 * to it: the constructor initialises the library and the destructor releases it.
 */
#include "framework/audio/VibrationController.h"

namespace ph {

std::unique_ptr<VibrationController>& VibrationController::Holder() {
    // The library is made first, so at exit it outlives the controller that releases it.
    sdk::Haptics::Current();
    static std::unique_ptr<VibrationController> holder;
    return holder;
}

VibrationController& VibrationController::Instance() {
    std::unique_ptr<VibrationController>& holder = Holder();
    // The holder is also empty after ReleaseInstance, so this makes a fresh controller and
    // initialises the library again.
    if (!holder) holder = std::make_unique<VibrationController>(Key{});
    return *holder;
}

bool VibrationController::InstanceExists() {
    return Holder() != nullptr;
}

void VibrationController::ReleaseInstance() {
    Holder().reset();
}

VibrationController::VibrationController(Key) {
    sdk::Haptics::Current().Initialize();
}

VibrationController::~VibrationController() {
    sdk::Haptics::Current().Release();
}

void VibrationController::Vibration(sdk::HapticTypes hapticTypes) {
    sdk::Haptics::Current().Haptic(hapticTypes);
}

}  // namespace ph
