#pragma once
// The haptics library of the device plug-in: short vibration pulses of a few kinds. The game reaches
// it through Haptics::Current(); on the desktop that is DesktopHaptics, which writes each pulse to
// the console and counts it. A device build installs its own implementation.
// Main thread only.

#include <memory>
#include <string_view>

namespace sdk {

// The kinds of pulse the library knows.
enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// "medium impact", "selection", ...
std::string_view HapticName(HapticTypes type);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    // Prepares the device's vibrator; pulses before this (or after Release) are ignored.
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    virtual bool initialized() const = 0;
    // One pulse of the kind.
    virtual void Haptic(HapticTypes type) = 0;
};

// The desktop stand-in: logs "haptic: <kind>" and counts the pulses.
class DesktopHaptics final : public IHaptics {
public:
    void Initialize() override { initialized_ = true; }
    void Release() override { initialized_ = false; }
    bool initialized() const override { return initialized_; }
    void Haptic(HapticTypes type) override;

    // Pulses played since the process started (or since ResetCount).
    int pulseCount() const { return pulseCount_; }
    // The kind of the latest pulse, MediumImpact before any.
    HapticTypes lastType() const { return lastType_; }
    void ResetCount() { pulseCount_ = 0; }

private:
    bool initialized_ = false;
    int pulseCount_ = 0;
    HapticTypes lastType_ = HapticTypes::MediumImpact;
};

class Haptics {
public:
    // The installed library; DesktopHaptics until another is installed.
    static IHaptics& Current();
    // Replaces the library (null restores a new DesktopHaptics).
    static void Install(std::unique_ptr<IHaptics> haptics);
};

}  // namespace sdk
