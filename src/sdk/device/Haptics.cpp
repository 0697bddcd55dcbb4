/*
 * Holds the one haptics object that Haptics::Current() hands out and Haptics::Install() swaps, and
 * implements the desktop pulse on top of HapticName.
 */
#include "sdk/device/Haptics.h"

#include <string>

#include "engine/core/Console.h"

namespace sdk {
namespace {

// Built on first use and held for the whole process. Install never leaves it null, which is why
// Current can dereference it unchecked.
std::unique_ptr<IHaptics>& Installed() {
    static std::unique_ptr<IHaptics> haptics = std::make_unique<DesktopHaptics>();
    return haptics;
}

}  // namespace

std::string_view HapticName(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
            return "selection";
        case HapticTypes::Success:
            return "success";
        case HapticTypes::Warning:
            return "warning";
        case HapticTypes::Failure:
            return "failure";
        case HapticTypes::LightImpact:
            return "light impact";
        case HapticTypes::MediumImpact:
            return "medium impact";
        case HapticTypes::HeavyImpact:
            return "heavy impact";
        case HapticTypes::RigidImpact:
            return "rigid impact";
        case HapticTypes::SoftImpact:
            return "soft impact";
    }
    // Reached only by a value cast from outside the enumeration.
    return "unknown";
}

void DesktopHaptics::Haptic(HapticTypes type) {
    if (!initialized_) return;
    ++pulseCount_;
    lastType_ = type;
    engine::Console::Log("haptic: " + std::string(HapticName(type)));
}

IHaptics& Haptics::Current() {
    return *Installed();
}

void Haptics::Install(std::unique_ptr<IHaptics> haptics) {
    // The previous object is destroyed here, so a reference kept from an earlier Current()
    // dangles.
    Installed() = haptics ? std::move(haptics) : std::make_unique<DesktopHaptics>();
}

}  // namespace sdk
