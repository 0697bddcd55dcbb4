#pragma once
// The frame loop. One frame runs: input hooks → main-thread queue → Start → Update → routines →
// LateUpdate → tween hooks → deferred destroys → queued scene loads → draw hooks → end-of-frame
// routines. Headless runs step it with a fixed or given delta; a window steps it with real time.

#include <functional>
#include <map>

#include "engine/objects/Runtime.h"

namespace engine {

enum class FramePhase { Input, Tweens, Draw };

class Player {
public:
    explicit Player(Runtime& runtime) : runtime_(runtime) {}

    // Runs one frame of `unscaledDelta` seconds.
    void Step(double unscaledDelta);
    // Runs `frames` frames of `fixedDelta` seconds each.
    void Run(int frames, double fixedDelta = 1.0 / 60.0);
    // Steps until `done` returns true or `maxFrames` frames have run; returns whether it did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, double fixedDelta = 1.0 / 60.0);

    // Hooks of other engine modules (input, tweens, drawing); returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    // Application notifications, passed to every active component.
    void SetFocus(bool focused);
    void SetPause(bool paused);
    void Quit();

private:
    void RunHooks(FramePhase phase);

    Runtime& runtime_;
    struct Hook {
        FramePhase phase;
        std::function<void()> fn;
    };
    std::map<int, Hook> hooks_;
    int nextHook_ = 1;
};

}  // namespace engine
