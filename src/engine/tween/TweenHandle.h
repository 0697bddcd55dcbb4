#pragma once
// What every tween handle can do: a small value sharing one tween's state, so that copies control
// the same tween. An empty handle (made by default) ignores every call and reports inactive.
// The chainable options are in TweenOptions; the handle types are Tween and Sequence.

#include <memory>

namespace engine {

class Object;
class TweenCore;

class TweenHandle {
public:
    // Kills the tween; with `complete` it first jumps to its end and runs OnComplete. OnKill runs.
    void Kill(bool complete = false) const;
    // Kill(true).
    void Complete() const;
    void Pause() const;
    void Play() const;
    // From the start again (start values, delay, loops), playing. Not for a tween held by a sequence.
    void Restart() const;

    // Not yet killed (a tween is killed when it completes).
    bool IsActive() const;
    // Active, not paused and not at its end.
    bool IsPlaying() const;
    // Seconds played past the delay: over all loops, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of all loops (infinite when endless) or of one; the delay is not counted.
    float Duration(bool includeLoops = true) const;
    const Object* target() const;

    bool empty() const { return core_ == nullptr; }
    const std::shared_ptr<TweenCore>& core() const { return core_; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.core_ == b.core_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
