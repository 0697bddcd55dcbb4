#pragma once
// The state of one tween or sequence, shared by the handles to it: timing options, callbacks,
// target and play head. Subclasses say what a point of the timeline looks like (ValueTweenCore
// sets a value, SequenceCore moves the tweens it holds). The TweenManager drives free-standing
// tweens once a frame; a sequence drives the ones it holds. Engine-internal: game code uses the
// handles (Tween, Sequence) and the factories in engine::tween.
//
// Every call out into game code (getter, setter, callbacks) is guarded: when it throws, the error
// goes to the console and this tween is killed without further callbacks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Guard.h"
#include "engine/objects/Object.h"
#include "engine/tween/EaseFunction.h"
#include "engine/tween/LoopType.h"

namespace engine {

enum class TweenEvent { Start, Update, StepComplete, Complete, Kill };

class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- Options: set them before the tween starts (timing ones before it joins a sequence) ---
    void SetEase(EaseFunction ease) { ease_ = std::move(ease); }
    void SetDelay(double seconds);
    // `loops` -1: endless.
    void SetLoops(int loops, LoopType type);
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    void SetRelative(bool relative) { relative_ = relative; }
    // Ties the tween to `target` (null: to nothing); see TargetGone.
    void SetTarget(const Object* target);
    void SetCallback(TweenEvent event, std::function<void()> fn);

    const EaseFunction& ease() const { return ease_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    const Object* target() const { return target_; }
    // Whether the target is `object`, or `object` is the scene object of a target component;
    // false once the target is gone.
    bool HasTarget(const Object* object) const;
    // The tween had a target and it has been destroyed.
    bool TargetGone() const { return targetToken_ && !targetToken_->alive; }

    // --- State ---
    bool isKilled() const { return killed_; }
    bool isStarted() const { return started_; }
    bool isCompleted() const { return completed_; }
    bool isSequenced() const { return sequenced_; }
    // Alive, not paused and not at its end.
    bool isPlaying() const { return playing_ && !killed_ && !completed_; }
    // Seconds played past the delay: over all loops, or within the current one.
    double Elapsed(bool includeLoops) const;
    // Seconds of one loop or of all loops (infinite when endless); the delay is not counted.
    double Duration(bool includeLoops) const;
    // Delay plus all loops; infinite when endless.
    double FullDuration() const;

    // --- Driving ---
    // One frame of `seconds` for a free-standing tween; nothing while paused or when `seconds` is
    // 0 (a stopped clock). Kills the tween once it completes.
    void Advance(double seconds);
    // Moves the play head to `position` seconds from the start of the delay and shows that point.
    // `advancing`: time moved forward to get here, so a tween that has not begun starts (and one
    // of no length completes); loop ends and the end run their callbacks only when advancing.
    // `fire`: run callbacks at all.
    void GotoTime(double position, bool advancing, bool fire);

    // --- Control ---
    void Pause() { playing_ = false; }
    void Play();
    // Back to the start values and the start of the delay, playing. Not for held tweens.
    void Restart();
    // With `complete` it first runs to its end (an endless tween to the end of its current loop)
    // with OnComplete; then OnKill. Nothing when already killed.
    void Kill(bool complete);
    // Kills without any callback (its target died, or one of its calls threw).
    void KillSilently();
    // Kills this tween, or the tweens it holds, whose target is `object`; returns how many.
    virtual int KillTarget(const Object* object, bool complete);
    // Whether this live tween, or a live tween it holds, has `object` as target.
    virtual bool AnimatesTarget(const Object* object) const;
    // Drops what game code gave (getter, setter, callbacks): they may hold handles to this tween.
    virtual void ReleaseClosures();

    // For SequenceCore: from now on a sequence drives this tween (an endless one plays once there).
    void MarkSequenced();

protected:
    // Reads the start values: at the first start, when the delay is over.
    virtual void Startup() {}
    // Shows loop `loop` (from 0) at progress `t` (0..1, before easing and before a yoyo turns it).
    virtual void Render(std::int64_t loop, double t, bool fire) = 0;
    // Whether each loop end must be shown even when one frame passes several of them (sequences
    // run the callbacks on the way); value tweens show only where the frame ends.
    virtual bool ShowsEveryLoopEnd() const { return false; }
    // For Restart: show the start again, without callbacks.
    virtual void Rewind() { Show(0, 0.0, false); }
    // After this tween was killed: kill the tweens it holds.
    virtual void OnKilled(bool /*silently*/) {}

    // The eased progress of loop `loop` at `t`, turned on the backward loops of a yoyo.
    double Progress(std::int64_t loop, double t) const {
        if (loopType_ == LoopType::Yoyo && loop % 2 != 0) t = 1 - t;
        return ease_(t);
    }
    // Runs `fn` guarded ("A tween's <what> failed: ..."); when it throws, kills this tween
    // silently. Returns whether the tween is alive.
    template <typename F>
    bool Guard(const char* what, F&& fn);
    // Runs a callback (if set) under Guard.
    bool Fire(const std::function<void()>& fn, const char* what) { return fn ? FireNow(fn, what) : !killed_; }
    // Runs this tween's own callback for `event` (if set) under Guard.
    bool Fire(TweenEvent event);
    // Render under Guard, after checking the target; false when the tween died.
    bool Show(std::int64_t loop, double t, bool fire);

    EaseFunction ease_;
    double delay_ = 0;
    double duration_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool relative_ = false;

private:
    struct LoopPoint {
        std::int64_t loop;
        double t;
    };
    bool Endless() const { return loops_ < 0 && duration_ > 0; }
    std::int64_t LoopCount() const { return loops_ < 0 ? 1 : loops_; }
    LoopPoint LoopAt(double position) const;
    void CompleteToEnd();
    bool FireNow(const std::function<void()>& fn, const char* what);

    // Callbacks are rare: kept apart, made when the first one is set.
    struct Callbacks {
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onStepComplete;
        std::function<void()> onComplete;
        std::function<void()> onKill;
    };

    double position_ = 0;         // seconds from the start of the delay
    std::int64_t loopsDone_ = 0;  // loops ended at position_
    bool started_ = false;
    bool completed_ = false;
    bool playing_ = true;
    bool killed_ = false;
    bool killing_ = false;
    bool sequenced_ = false;
    std::shared_ptr<LifeToken> targetToken_;
    const Object* target_ = nullptr;
    const Object* targetObject_ = nullptr;  // the scene object of a target component
    std::unique_ptr<Callbacks> callbacks_;
};

template <typename F>
bool TweenCore::Guard(const char* what, F&& fn) {
    if (!Guarded([what] { return std::string("A tween's ") + what; }, std::forward<F>(fn))) {
        KillSilently();
    }
    return !killed_;
}

}  // namespace engine
