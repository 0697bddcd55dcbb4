#pragma once
// The splash over the game scene while the start-up runs: a painted background, the title and a
// progress bar. The bar grows by 0.02 a frame up to 0.9 until the three start-up flags hold (the
// cloud backend is up, the view manager's pre-load and the asset cache are done), then up to 1;
// once full the splash removes itself, frees what nothing uses any more and opens the first
// screen: the first find-it level "ocean" on a new player's first launch, else the home screen
// BackgroundView. Then the background music "bg" starts at 0.75, looping.
//
// When the cloud backend has not come up after 10 s of unscaled time (its dependency check failed
// or never answers) the splash goes on offline, logged once; a later success still runs the game
// root's cloud completion. The first level is opened with a failure action that opens the home
// screen unless the level loader's own fall-back (for a HUD shown before) already does.
//
// Owns nothing; its parts belong to its tree in the game scene. Main thread only.

#include <functional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class SplashView : public engine::Component {
public:
    // The bar's limit before the three flags hold.
    static constexpr float kWaitingTarget = 0.9f;
    // Unscaled seconds the splash waits for the cloud backend before going on without it.
    static constexpr double kCloudTimeout = 10;
    // The picture a new player's first launch opens.
    static constexpr const char* kFirstLevelId = "ocean";
    // The background music and its volume.
    static constexpr const char* kMusicClip = "bg";
    static constexpr float kMusicVolume = 0.75f;

    // The progress bar (range 0 to 1), set in the scene.
    engine::Ref<engine::Slider> _slider;
    // The bar's fill, a horizontally filled picture that shows the bar's value (may be unset).
    engine::Ref<engine::ui::Image> _fill;
    // What the bar may grow up to: 0.9 from the first frame, 1 once everything is ready.
    float _targetValue = 0;
    // Growth of the bar per frame.
    float _addSliderValue = 0.02f;

    // Whether the wait has gone on without the cloud backend.
    bool WentOffline() const { return wentOffline_; }

    // The field list of object trees: _slider, _fill, _addSliderValue.
    static void BindFields(SplashView& view, engine::FieldVisitor& fields);
    // Registers the component type "SplashView"; safe to call again.
    static void Register();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine WaitGameInit();
    // Whether the three flags hold (the cloud's counting as held once the time-out has passed).
    bool IsReady();
    // Step 6: the first level of a new player, inside one error guard.
    static void OpenFirstLevel();
    // The home screen with no arguments.
    static void ShowHome();

    // Unscaled time when the wait began.
    double waitStart_ = 0;
    // Whether the time-out has passed without the cloud backend (logged once).
    bool wentOffline_ = false;
    // The readiness test, made once and evaluated once a frame.
    std::function<bool()> ready_;
};

}  // namespace ph
