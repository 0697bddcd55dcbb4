/*
 * Runs component coroutines step by step: Start takes over a routine's frame and runs it to its
 * first wait, and Tick later asks Due whether a wait is over and calls Resume. A step may start or
 * stop routines, even itself, so stopping only flags a running entry, and Compact erases entries
 * only when no tick or step is in progress.
 */
#include "engine/objects/Routine.h"

#include <algorithm>
#include <string>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/objects/Component.h"

namespace engine {

void Routine::promise_type::SetWait(Wait w) {
    wait = std::move(w);
    waitFrame = Time::frameCount();
    elapsed = 0;
}

// The child gets its own entry, so stopping the parent does not stop it. That entry sits after the
// parent's: a child ending in frame 12's frame phase is noticed by the parent in frame 13.
bool Routine::promise_type::ChildAwaiter::await_suspend(Handle) {
    RoutineHandle h = p->scheduler->Start(p->host, Routine(std::exchange(child, {})));
    if (!h) return false;  // the child ended at once: carry on without suspending
    RoutineScheduler* s = p->scheduler;
    p->SetWait(WaitUntil([s, h] { return !s->IsRunning(h); }));
    return true;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    h.promise().host = host;
    h.promise().scheduler = this;
    auto entry = std::make_unique<Entry>();
    entry->handle = h;
    entry->host = host;
    entry->hostToken = host ? host->lifeToken() : nullptr;
    entry->id = nextId_++;
    // The unique_ptr keeps this address valid when a nested Start during Resume grows entries_.
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    const RoutineHandle result{e->id};
    Resume(*e);
    return IsRunning(result) ? result : RoutineHandle{};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (const auto& e : entries_) {
        if (e->id == handle.id) return e->handle && !e->cancelled;
    }
    return false;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return e->handle && !e->cancelled;
    }));
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e->id == handle.id && e->handle) {
            // A routine that stops itself cannot lose its frame mid-step: it is only flagged, and
            // Resume finishes it once it suspends.
            e->cancelled = true;
            if (!e->running) Finish(*e);
        }
    }
    Compact();
}

void RoutineScheduler::StopAllOf(const Component* host) {
    for (auto& e : entries_) {
        if (e->host == host && e->handle) {
            e->cancelled = true;
            if (!e->running) Finish(*e);
        }
    }
    Compact();
}

// Timed waits add the frame's delta here, so call this once per frame for them. Set in frame 10,
// WaitFrames(3) is due in 13 and WaitFrames(0) in 11.
bool RoutineScheduler::Due(Entry& e, bool endOfFrame) {
    Routine::promise_type& p = e.handle.promise();
    const std::int64_t frame = Time::frameCount();
    if (p.wait.kind == Wait::Kind::EndOfFrame) return endOfFrame && frame >= p.waitFrame;
    if (endOfFrame || frame <= p.waitFrame) return false;
    switch (p.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::Frames: return frame >= p.waitFrame + static_cast<std::int64_t>(std::max(1.0, p.wait.amount));
        case Wait::Kind::Seconds:
            p.elapsed += Time::deltaTime();
            return p.elapsed >= p.wait.amount;
        case Wait::Kind::RealSeconds:
            p.elapsed += Time::unscaledDeltaTime();
            return p.elapsed >= p.wait.amount;
        case Wait::Kind::Until: return !p.wait.predicate || p.wait.predicate();
        case Wait::Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::Resume(Entry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    Routine::promise_type& p = e.handle.promise();
    if (p.error) {
        LogGuardFailure("A routine", p.error);
        Finish(e);
    } else if (e.handle.done() || e.cancelled) {
        Finish(e);
    }
}

void RoutineScheduler::Finish(Entry& e) {
    if (!e.handle) return;
    // Emptied before destroy, so a destructor in the frame that leads back here finds nothing to
    // destroy again.
    Routine::Handle h = std::exchange(e.handle, {});
    e.cancelled = true;
    h.destroy();
}

void RoutineScheduler::Tick(bool endOfFrame) {
    ++ticking_;
    // Routines started during this pass already ran their first step in Start, so they wait for
    // the next pass.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.handle || e.cancelled || e.running) continue;
        // The token is tested before the host pointer, which dangles once the host is freed. An
        // inactive host ends the routine rather than pausing it.
        const bool hostGone = e.hostToken && !e.hostToken->alive;
        if (hostGone || (e.host != nullptr && !e.host->gameObject()->activeInHierarchy())) {
            Finish(e);
            continue;
        }
        if (Due(e, endOfFrame)) Resume(e);
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (ticking_ > 0) return;
    for (const auto& e : entries_) {
        if (e->running) return;  // a routine is mid-step: compact later
    }
    std::erase_if(entries_, [](const auto& e) { return !e->handle; });
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        if (!e->running) Finish(*e);
        else e->cancelled = true;
    }
    Compact();
}

}  // namespace engine
