#pragma once
// The device's quality tier, from its memory size, computed once per run; it sets the frame rate
// and rendering limits, and the low tier turns off view pre-loading and lowers the zoom limit.

namespace ph {

enum class EGameQuality { LOW = 0, MEDIUM = 1, HIGH = 2 };

class GameQuality {
public:
    // The tier, computed on first use.
    static EGameQuality Quality();
    // Sets the tier and applies its settings at once (the debug panel).
    static void SetQuality(EGameQuality quality);
    // Computes the tier and applies its settings once per run; later calls do nothing.
    static void Init();
    // The tier for a memory size under the current thresholds.
    static EGameQuality TierFor(int memoryMegabytes);

    // For tests: forget the computed tier.
    static void ResetForTests();

private:
    static void Apply();
    static inline EGameQuality _quality = EGameQuality::LOW;
    static inline bool _isInit = false;
};

}  // namespace ph
