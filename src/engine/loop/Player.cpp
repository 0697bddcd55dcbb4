#include "engine/loop/Player.h"

#include <vector>

#include "engine/async/MainThread.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/scenes/SceneManager.h"

namespace engine {

void Player::Step(double unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    runtime_.SetInFrame(true);
    RunHooks(FramePhase::Input);
    MainThread::Pump();
    runtime_.lifecycle().RunStarts();
    runtime_.lifecycle().RunUpdates();
    runtime_.routines().Tick(false);
    runtime_.lifecycle().RunLateUpdates();
    RunHooks(FramePhase::Tweens);
    runtime_.TickDelayedDestroys();
    runtime_.ProcessDestroys();
    runtime_.SetInFrame(false);
    SceneManager::ProcessPending();
    RunHooks(FramePhase::Draw);
    runtime_.routines().Tick(true);
    runtime_.ProcessDestroys();
}

void Player::Run(int frames, double fixedDelta) {
    for (int i = 0; i < frames; ++i) Step(fixedDelta);
}

bool Player::RunUntil(const std::function<bool()>& done, int maxFrames, double fixedDelta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(fixedDelta);
    }
    return done();
}

int Player::AddHook(FramePhase phase, std::function<void()> hook) {
    const int id = nextHook_++;
    hooks_.emplace(id, Hook{phase, std::move(hook)});
    return id;
}

void Player::RemoveHook(int id) { hooks_.erase(id); }

void Player::RunHooks(FramePhase phase) {
    std::vector<std::function<void()>> due;
    for (const auto& [id, hook] : hooks_) {
        if (hook.phase == phase) due.push_back(hook.fn);
    }
    for (auto& fn : due) Guarded("A frame hook", fn);
}

void Player::SetFocus(bool focused) {
    runtime_.lifecycle().DispatchFocus(focused);
}
void Player::SetPause(bool paused) {
    runtime_.lifecycle().DispatchPause(paused);
}
void Player::Quit() {
    runtime_.lifecycle().DispatchQuit();
}

}  // namespace engine
