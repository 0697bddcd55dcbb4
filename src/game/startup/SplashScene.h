#pragma once
// The component of the splash scene ("Scenes/Splash.json"): on its first frame it loads the game
// scene ("Scenes/Game", an addressable scene) in single mode, which replaces the splash scene. A
// load that fails is logged with its count and tried again after a pause of real time that starts
// at 0.5 s and doubles up to 8 s; from the fifth failure the splash's status line says that it is
// retrying (text "splash_retrying"). The attempts never stop: without its game scene the game has
// nothing else to show.
//
// Owns nothing but its routine; the status line belongs to the splash scene's canvas.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Routine.h"
#include "engine/ui/Text.h"

namespace ph {

class SplashScene : public engine::Component {
public:
    // The game scene's address in the addressable catalogue.
    static constexpr const char* kGameSceneKey = "Scenes/Game";
    // The load's priority among addressable requests (the engine loads them in one queue, so it is
    // recorded, not acted on).
    static constexpr int kLoadPriority = 100;
    // The pause after the first failure, and the longest pause.
    static constexpr double kFirstRetryPause = 0.5;
    static constexpr double kLongestRetryPause = 8;
    // From this failure on the status line shows the retry text.
    static constexpr int kShowRetryFromFailure = 5;
    // The translation key of the status line while retrying.
    static constexpr const char* kRetryingKey = "splash_retrying";

    // The status line (set in the scene); may be unset.
    engine::Ref<engine::Text> _statusText;

    // The pause before attempt `failures` + 1, after that many failures (1 → 0.5 s, 2 → 1 s, ...).
    static double RetryPause(int failures);
    // Failed attempts so far.
    int Failures() const { return failures_; }

    // Registers the component type ("SplashScene", field "_statusText"); safe to call again.
    static void Register();

protected:
    void Start() override;

private:
    engine::Routine LoadGameScene();
    void ShowRetrying();

    // Attempts that failed.
    int failures_ = 0;
};

}  // namespace ph
