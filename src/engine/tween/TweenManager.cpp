#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

struct TweenManagerState {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    // Killed tweens whose closures are dropped at the start of the next advance, when no call
    // of theirs can be running.
    std::vector<std::shared_ptr<TweenCore>> finished;
    int walking = 0;
    // Tweens seen killed or taken by a sequence since the list was last cleaned.
    std::size_t stale = 0;
    std::int64_t lastFrame = -1;
};

TweenManagerState& State() {
    return Runtime::Current().ModuleState<TweenManagerState>();
}

// Counts a walk of the list; the last one to end removes what was killed or taken by a sequence.
class Walk {
public:
    explicit Walk(TweenManagerState& state) : state_(state) { ++state_.walking; }
    ~Walk() {
        if (--state_.walking > 0 || state_.stale == 0) return;
        state_.stale = 0;
        auto& tweens = state_.tweens;
        auto keep = std::stable_partition(tweens.begin(), tweens.end(),
                                          [](const auto& t) { return !t->isKilled() && !t->isSequenced(); });
        for (auto it = keep; it != tweens.end(); ++it) {
            if (!(*it)->isSequenced()) state_.finished.push_back(std::move(*it));
        }
        tweens.erase(keep, tweens.end());
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    TweenManagerState& state_;
};

bool Free(const TweenCore& t) {
    return !t.isKilled() && !t.isSequenced();
}

}  // namespace

void TweenManager::Install(Player& player) {
    player.AddHook(FramePhase::Tweens, [] { Update(); });
}

void TweenManager::Update() {
    if (Runtime::TryCurrent() == nullptr) return;
    TweenManagerState& state = State();
    if (state.lastFrame == Time::frameCount()) return;
    state.lastFrame = Time::frameCount();
    Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    TweenManagerState& state = State();
    if (state.walking == 0 && !state.finished.empty()) {
        std::vector<std::shared_ptr<TweenCore>> finished;
        finished.swap(state.finished);
        for (const auto& t : finished) t->ReleaseClosures();
    }
    Walk walk(state);
    // Tweens added during the walk wait for the next frame.
    const std::size_t count = state.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The list may grow (and move) during the call; the tween itself stays where it is.
        TweenCore* t = state.tweens[i].get();
        if (Free(*t)) t->Advance(t->ignoresTimeScale() ? unscaledDeltaTime : deltaTime);
        // One killed later in the walk by another's callback is seen in the next frame.
        if (!Free(*t)) ++state.stale;
    }
}

int TweenManager::KillAll(bool complete) {
    TweenManagerState& state = State();
    Walk walk(state);
    const std::size_t count = state.tweens.size();
    int killed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* t = state.tweens[i].get();
        if (!Free(*t)) continue;
        t->Kill(complete);
        ++killed;
    }
    state.stale += static_cast<std::size_t>(killed);
    return killed;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    TweenManagerState& state = State();
    Walk walk(state);
    const std::size_t count = state.tweens.size();
    int killed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* t = state.tweens[i].get();
        if (Free(*t)) killed += t->KillTarget(target, complete);
    }
    state.stale += static_cast<std::size_t>(killed);
    return killed;
}

bool TweenManager::IsTweening(const Object* target) {
    if (target == nullptr) return false;
    const auto& tweens = State().tweens;
    return std::any_of(tweens.begin(), tweens.end(),
                       [target](const auto& t) { return Free(*t) && t->AnimatesTarget(target); });
}

int TweenManager::ActiveCount() {
    const auto& tweens = State().tweens;
    return static_cast<int>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return Free(*t); }));
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) State().tweens.push_back(std::move(tween));
}

}  // namespace engine
