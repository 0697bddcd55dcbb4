/*
 * Moves a tween's play head along a timeline made of the delay followed by the loops, and works
 * out which callbacks are due. Advance feeds frame time to GotoTime, which starts the tween once
 * the delay is over, finds the current loop with LoopAt and renders it through Show. Any call into
 * game code may kill the tween, so the steps that follow one go on only while it reports the tween
 * alive. Once killed_ is set, the play head no longer moves.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Console.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace engine {

void TweenCore::SetDelay(double seconds) {
    if (sequenced_) {
        Console::LogError("A tween's delay is set before it is added to a sequence; the change is ignored.");
        return;
    }
    delay_ = std::max(0.0, seconds);
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (sequenced_) {
        Console::LogError("A tween's loops are set before it is added to a sequence; the change is ignored.");
        return;
    }
    // Any negative count becomes -1 and 0 becomes 1, so the rest of the class meets only -1 or a
    // positive count.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

void TweenCore::SetTarget(const Object* target) {
    target_ = target;
    targetObject_ = nullptr;
    // The token is shared, so the target's death can be seen without touching the target.
    targetToken_ = target ? target->lifeToken() : nullptr;
    // The game object is looked up now because HasTarget compares addresses only and does not go
    // through the component.
    if (const auto* component = dynamic_cast<const Component*>(target))
        targetObject_ = component->gameObject();
}

void TweenCore::SetCallback(TweenEvent event, std::function<void()> fn) {
    if (!callbacks_) {
        // Clearing a callback when none was ever set allocates nothing.
        if (!fn) return;
        callbacks_ = std::make_unique<Callbacks>();
    }
    switch (event) {
        case TweenEvent::Start:
            callbacks_->onStart = std::move(fn);
            break;
        case TweenEvent::Update:
            callbacks_->onUpdate = std::move(fn);
            break;
        case TweenEvent::StepComplete:
            callbacks_->onStepComplete = std::move(fn);
            break;
        case TweenEvent::Complete:
            callbacks_->onComplete = std::move(fn);
            break;
        case TweenEvent::Kill:
            callbacks_->onKill = std::move(fn);
            break;
    }
}

bool TweenCore::HasTarget(const Object* object) const {
    // The life check matters because a new object may reuse a destroyed target's address.
    return object != nullptr && !TargetGone() && (target_ == object || targetObject_ == object);
}

double TweenCore::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * static_cast<double>(LoopCount());
}

double TweenCore::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return FullDuration() - delay_;
}

double TweenCore::Elapsed(bool includeLoops) const {
    const double played = std::max(0.0, position_ - delay_);
    if (includeLoops) return played;
    // At the very end this is the full loop length, not 0, because LoopAt reports the last loop at
    // 1.
    return LoopAt(position_).t * duration_;
}

// With a delay of 1, a duration of 2 and 3 loops, position 4.5 is loop 1 at 0.75, and position 5
// is loop 2 at 0. The end, 7, is loop 2 at 1 rather than a fourth loop at 0.
TweenCore::LoopPoint TweenCore::LoopAt(double position) const {
    if (position >= FullDuration()) return {LoopCount() - 1, 1.0};
    // Reached by a tween of no length still in its delay; it also keeps the divisions below from
    // dividing by zero.
    if (duration_ <= 0) return {0, 0.0};
    const double played = std::max(0.0, position - delay_);
    auto loop = static_cast<std::int64_t>(std::floor(played / duration_));
    if (!Endless()) loop = std::min(loop, LoopCount() - 1);
    const double t = std::clamp((played - static_cast<double>(loop) * duration_) / duration_, 0.0, 1.0);
    return {loop, t};
}

void TweenCore::Advance(double seconds) {
    if (!isPlaying() || seconds <= 0) return;
    GotoTime(position_ + seconds, true, true);
    // GotoTime only marks completion. Killing here leaves a tween driven by other means alive at
    // its end, so it can be moved back.
    if (completed_ && !killed_) Kill(false);
}

void TweenCore::GotoTime(double position, bool advancing, bool fire) {
    if (killed_) return;
    const double full = FullDuration();
    const double to = std::clamp(position, 0.0, full);
    bool justStarted = false;
    if (!started_) {
        position_ = to;
        // Until it starts, the tween only stores its position and renders nothing.
        if (!advancing || to < delay_) return;
        // Checked before Startup, whose getter would read from the destroyed target.
        if (TargetGone()) {
            KillSilently();
            return;
        }
        started_ = true;
        justStarted = true;
        loopsDone_ = 0;
        if (!Guard("getter", [this] { Startup(); })) return;
        if (fire && !Fire(TweenEvent::Start)) return;
    } else if (to == position_) {
        return;
    }
    const bool forward = justStarted || to >= position_;
    position_ = to;
    const bool ends = to >= full;
    const LoopPoint point = LoopAt(to);
    const std::int64_t doneBefore = loopsDone_;
    // Updated on backward moves too, so a loop end that is passed again is reported again.
    loopsDone_ = ends ? LoopCount() : (duration_ > 0 ? point.loop : 0);
    if (advancing && forward) {
        // Loop ends passed on the way; the last one, at the very end, is run below.
        const std::int64_t passed = ends ? loopsDone_ - 1 : loopsDone_;
        // Without a delay, going from 0.5 to 2.5 with loops of 1 second reports loops 0 and 1.
        for (std::int64_t loop = doneBefore; loop < passed; ++loop) {
            if (ShowsEveryLoopEnd() && !Show(loop, 1.0, fire)) return;
            if (fire && !Fire(TweenEvent::StepComplete)) return;
        }
    }
    if (!Show(point.loop, point.t, fire)) return;
    if (fire && !Fire(TweenEvent::Update)) return;
    if (!ends) {
        completed_ = false;
        return;
    }
    if (advancing && !completed_) {
        // Set before the callbacks, so a Kill(true) from one of them does not run to the end
        // again.
        completed_ = true;
        if (fire && !Fire(TweenEvent::StepComplete)) return;
        if (fire) Fire(TweenEvent::Complete);
    }
}

void TweenCore::Play() {
    if (!killed_) playing_ = true;
}

void TweenCore::Restart() {
    if (killed_) return;
    if (sequenced_) {
        Console::LogError("A tween held by a sequence restarts with its sequence; Restart is ignored.");
        return;
    }
    // started_ stays set, so the first start values are kept and OnStart does not run again.
    // Rewind may itself kill the tween, hence the second check.
    if (started_) Rewind();
    if (killed_) return;
    position_ = 0;
    loopsDone_ = 0;
    completed_ = false;
    playing_ = true;
}

void TweenCore::CompleteToEnd() {
    if (!Endless()) {
        GotoTime(FullDuration(), true, true);
        return;
    }
    // An endless tween ends where its current loop ends.
    if (!started_) GotoTime(delay_, true, true);
    if (killed_) return;
    const std::int64_t loop = LoopAt(position_).loop;
    // An endless tween has no end for GotoTime to reach, so the play head is placed by hand: with
    // a delay of 1 and a duration of 2, position 4 is in loop 1 and moves to 5.
    position_ = delay_ + static_cast<double>(loop + 1) * duration_;
    loopsDone_ = loop + 1;
    if (!Show(loop, 1.0, true)) return;
    if (!Fire(TweenEvent::Update) || !Fire(TweenEvent::StepComplete)) return;
    completed_ = true;
    Fire(TweenEvent::Complete);
}

void TweenCore::Kill(bool complete) {
    if (killed_ || killing_) return;
    // Makes a Kill from a callback on the way to the end return at once instead of recursing.
    killing_ = true;
    if (complete && !completed_) CompleteToEnd();
    killing_ = false;
    // The run to the end may already have killed the tween silently; OnKill is then skipped.
    if (killed_) return;
    // Set before OnKill runs, so that a Kill from inside it does nothing.
    killed_ = true;
    playing_ = false;
    OnKilled(false);
    Fire(TweenEvent::Kill);
}

void TweenCore::KillSilently() {
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    OnKilled(true);
}

int TweenCore::KillTarget(const Object* object, bool complete) {
    if (killed_ || !HasTarget(object)) return 0;
    Kill(complete);
    return 1;
}

bool TweenCore::AnimatesTarget(const Object* object) const {
    return !killed_ && HasTarget(object);
}

void TweenCore::ReleaseClosures() {
    callbacks_.reset();
}

void TweenCore::MarkSequenced() {
    sequenced_ = true;
    if (loops_ < 0) {
        Console::LogWarning("An endless tween added to a sequence plays once there.");
        // One loop keeps FullDuration finite.
        loops_ = 1;
    }
}

bool TweenCore::Fire(TweenEvent event) {
    if (!callbacks_) return !killed_;
    switch (event) {
        case TweenEvent::Start:
            return Fire(callbacks_->onStart, "OnStart");
        case TweenEvent::Update:
            return Fire(callbacks_->onUpdate, "OnUpdate");
        case TweenEvent::StepComplete:
            return Fire(callbacks_->onStepComplete, "OnStepComplete");
        case TweenEvent::Complete:
            return Fire(callbacks_->onComplete, "OnComplete");
        case TweenEvent::Kill:
            return Fire(callbacks_->onKill, "OnKill");
    }
    return !killed_;
}

bool TweenCore::FireNow(const std::function<void()>& fn, const char* what) {
    // A copy: the callback may replace itself through a handle.
    std::function<void()> call = fn;
    return Guard(what, call);
}

bool TweenCore::Show(std::int64_t loop, double t, bool fire) {
    // Checked at every render, since a callback earlier in the same step may have destroyed the
    // target.
    if (TargetGone()) {
        KillSilently();
        return false;
    }
    return Guard("setter", [&] { Render(loop, t, fire); });
}

}  // namespace engine
