#pragma once
// The level cloud effect: shown once a level has loaded and hidden when it unloads. Placeholder
// until the level effects exist: it only counts the calls, so level code can call it where the
// effect goes and tests can see that it did. The real effect (three cloud copies placed on first
// use and switched on and off) replaces this class behind the same calls.
//
// A scene singleton: the one in the game scene when there is one, else made on a new object;
// kept across scene loads. Main thread only.

#include "framework/core/MonoSingleton.h"

namespace ph {

class EffecrManager : public MonoSingleton<EffecrManager> {
public:
    static MonoSingletonAttribute SingletonAttribute() {
        return {{EMonoSingletonType::ExitsInScene, EMonoSingletonType::CreateOnNewObject}, false};
    }

    // Shows the level cloud effect (counted).
    void ShowEffect() { ++showEffectCount_; }
    // Hides it (counted).
    void HitEffect() { ++hitEffectCount_; }

    int ShowEffectCount() const { return showEffectCount_; }
    int HitEffectCount() const { return hitEffectCount_; }

    // Registers the type for object trees (no fields yet); safe to call more than once.
    static void Register();

private:
    // ShowEffect calls so far.
    int showEffectCount_ = 0;
    // HitEffect calls so far.
    int hitEffectCount_ = 0;
};

}  // namespace ph
