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
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

void TweenCore::SetTarget(const Object* target) {
    target_ = target;
    targetObject_ = nullptr;
    targetToken_ = target ? target->lifeToken() : nullptr;
    if (const auto* component = dynamic_cast<const Component*>(target))
        targetObject_ = component->gameObject();
}

void TweenCore::SetCallback(TweenEvent event, std::function<void()> fn) {
    switch (event) {
        case TweenEvent::Start:
            onStart_ = std::move(fn);
            break;
        case TweenEvent::Update:
            onUpdate_ = std::move(fn);
            break;
        case TweenEvent::StepComplete:
            onStepComplete_ = std::move(fn);
            break;
        case TweenEvent::Complete:
            onComplete_ = std::move(fn);
            break;
        case TweenEvent::Kill:
            onKill_ = std::move(fn);
            break;
    }
}

bool TweenCore::HasTarget(const Object* object) const {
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
    return LoopAt(position_).t * duration_;
}

TweenCore::LoopPoint TweenCore::LoopAt(double position) const {
    if (position >= FullDuration()) return {LoopCount() - 1, 1.0};
    if (duration_ <= 0) return {0, 0.0};
    const double played = std::max(0.0, position - delay_);
    auto loop = static_cast<std::int64_t>(std::floor(played / duration_));
    if (!Endless()) loop = std::min(loop, LoopCount() - 1);
    const double t = std::clamp((played - static_cast<double>(loop) * duration_) / duration_, 0.0, 1.0);
    return {loop, t};
}

std::int64_t TweenCore::LoopsDoneAt(double position) const {
    if (position >= FullDuration()) return LoopCount();
    if (duration_ <= 0) return 0;
    return LoopAt(position).loop;
}

void TweenCore::Advance(double seconds) {
    if (!isPlaying() || seconds <= 0) return;
    GotoTime(position_ + seconds, true, true);
    if (completed_ && !killed_) Kill(false);
}

void TweenCore::GotoTime(double position, bool advancing, bool fire) {
    if (killed_) return;
    const double full = FullDuration();
    const double to = std::clamp(position, 0.0, full);
    bool justStarted = false;
    if (!started_) {
        position_ = to;
        if (!advancing || to < delay_) return;
        if (TargetGone()) {
            KillSilently();
            return;
        }
        started_ = true;
        justStarted = true;
        if (!Guard("getter", [this] { Startup(); })) return;
        if (fire && !Fire(onStart_, "OnStart")) return;
    } else if (to == position_) {
        return;
    }
    const double from = justStarted ? std::min(delay_, to) : position_;
    position_ = to;
    const bool ends = to >= full;
    if (advancing && to >= from) {
        // Loop ends passed on the way; the last one, at the very end, is run below.
        std::int64_t loop = justStarted ? 0 : LoopsDoneAt(from);
        const std::int64_t done = LoopsDoneAt(to);
        const std::int64_t passed = ends ? done - 1 : done;
        for (; loop < passed; ++loop) {
            if (ShowsEveryLoopEnd() && !Show(loop, 1.0, fire)) return;
            if (fire && !Fire(onStepComplete_, "OnStepComplete")) return;
        }
    }
    const LoopPoint point = LoopAt(to);
    if (!Show(point.loop, point.t, fire)) return;
    if (fire && !Fire(onUpdate_, "OnUpdate")) return;
    if (!ends) {
        completed_ = false;
        return;
    }
    if (advancing && !completed_) {
        completed_ = true;
        if (fire && !Fire(onStepComplete_, "OnStepComplete")) return;
        if (fire) Fire(onComplete_, "OnComplete");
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
    if (started_) Rewind();
    if (killed_) return;
    position_ = 0;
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
    position_ = delay_ + static_cast<double>(loop + 1) * duration_;
    if (!Show(loop, 1.0, true)) return;
    if (!Fire(onUpdate_, "OnUpdate") || !Fire(onStepComplete_, "OnStepComplete")) return;
    completed_ = true;
    Fire(onComplete_, "OnComplete");
}

void TweenCore::Kill(bool complete) {
    if (killed_ || killing_) return;
    killing_ = true;
    if (complete && !completed_) CompleteToEnd();
    killing_ = false;
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    OnKilled(false);
    Fire(onKill_, "OnKill");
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
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

void TweenCore::MarkSequenced() {
    sequenced_ = true;
    if (loops_ < 0) {
        Console::LogWarning("An endless tween added to a sequence plays once there.");
        loops_ = 1;
    }
}

bool TweenCore::Fire(const std::function<void()>& fn, const char* what) {
    if (!fn) return !killed_;
    // A copy: the callback may replace itself through a handle.
    std::function<void()> call = fn;
    return Guard(what, call);
}

bool TweenCore::Show(std::int64_t loop, double t, bool fire) {
    if (TargetGone()) {
        KillSilently();
        return false;
    }
    return Guard("setter", [&] { Render(loop, t, fire); });
}

void TweenCore::Fail(const char* what, const char* message) {
    Console::LogError(std::string("A tween's ") + what + " failed: " + message + " (the tween is killed)");
    KillSilently();
}

}  // namespace engine
