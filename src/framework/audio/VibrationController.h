#pragma once
// Haptic pulses of the game. The one controller of the process is made on first use of
// Instance(), which initialises the device's haptics library; releasing it releases the library.
// Callers pulse only while vibration is not switched off (MusicManager::isVibrateMute); MusicManager
// does that check in Vibrate(). Main thread only.

#include <memory>

#include "sdk/device/Haptics.h"

namespace ph {

class VibrationController {
public:
    // The controller, made (and the haptics library initialised) when none exists.
    static VibrationController& Instance();
    // Whether the controller exists now.
    static bool InstanceExists();
    // Releases the controller and the haptics library; the next Instance() makes them again.
    static void ReleaseInstance();

    ~VibrationController();
    VibrationController(const VibrationController&) = delete;
    VibrationController& operator=(const VibrationController&) = delete;

    // One haptic pulse of the kind; the game uses the medium impact pulse.
    void Vibration(sdk::HapticTypes hapticTypes = sdk::HapticTypes::MediumImpact);

private:
    struct Key {};

public:
    explicit VibrationController(Key);

private:
    static std::unique_ptr<VibrationController>& Holder();
};

}  // namespace ph
