/*
 * Forwards handle calls to the shared TweenCore; an empty handle does nothing or returns false,
 * zero or null.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenCore.h"

namespace engine {

// Each control holds its own reference: a callback run by it may drop the caller's handle.

void TweenHandle::Kill(bool complete) const {
    if (auto core = core_) core->Kill(complete);
}

void TweenHandle::Complete() const {
    Kill(true);
}

void TweenHandle::Pause() const {
    // No extra reference is needed here or in Play: both only set a flag and run no callback.
    if (core_) core_->Pause();
}

void TweenHandle::Play() const {
    if (core_) core_->Play();
}

void TweenHandle::Restart() const {
    if (auto core = core_) core->Restart();
}

bool TweenHandle::IsActive() const {
    return core_ && !core_->isKilled();
}

bool TweenHandle::IsPlaying() const {
    return core_ && core_->isPlaying();
}

float TweenHandle::Elapsed(bool includeLoops) const {
    return core_ ? static_cast<float>(core_->Elapsed(includeLoops)) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
    // An endless tween's infinity stays infinite as a float.
    return core_ ? static_cast<float>(core_->Duration(includeLoops)) : 0.0f;
}

const Object* TweenHandle::target() const {
    return core_ ? core_->target() : nullptr;
}

}  // namespace engine
