#pragma once
// Drives every free-standing tween and sequence once a frame, in the frame loop's Tweens phase
// (after LateUpdate, before the deferred destroys). Its state belongs to the current Runtime:
// tweens left when the runtime goes are dropped with it, without callbacks.
//
// Frame rules:
// - A tween made before the Tweens phase of a frame (in Update, a routine, between frames) is
//   first advanced in that phase, by that frame's delta. One made during the phase (in a tween
//   callback) is first advanced in the next frame.
// - Callbacks may kill any tween or make new ones; nothing is removed from the list while it is
//   being walked.
// - Until Install is called on the frame loop nothing advances.

#include <memory>

namespace engine {

class Object;
class Player;
class TweenCore;

class TweenManager {
public:
    // Adds the Tweens-phase hook to `player`.
    static void Install(Player& player);
    // The Tweens phase: advances every tween by this frame's delta (unscaled for those that ignore
    // the time scale). Runs at most once a frame, so a second Install adds nothing.
    static void Update();
    // Advances every tween by the given seconds, whatever the frame (for tools and benchmarks).
    static void Advance(float deltaTime, float unscaledDeltaTime);

    // Kills every tween; returns how many. Tweens made by their callbacks stay.
    static int KillAll(bool complete = false);
    // Kills every tween whose target is `target` (or, for a scene object, one of its components),
    // including tweens held by sequences; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static bool IsTweening(const Object* target);
    // Live free-standing tweens and sequences (the tweens a sequence holds are not counted).
    static int ActiveCount();

    // For the tween factories: drives `tween` from the next Tweens phase on.
    static void Add(std::shared_ptr<TweenCore> tween);
};

}  // namespace engine
