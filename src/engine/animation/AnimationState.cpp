/*
 * Turns elapsed time into poses and an ordered list of callbacks. Update sends each track through
 * AdvanceTrack, which cuts the step at hand-overs and gives each stretch to QueueWindow, and that
 * appends the events and ends passed to pending_. DispatchEvents works through pending_, so no
 * callback runs while a track is being advanced. The calls that replace or clear entries use the
 * same list and dispatch it themselves once the tracks are up to date.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/animation/Skeleton.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

// Tracks beyond this are refused (a wrong index rather than a real track).
constexpr int kMaxTracks = 64;
// Loop ends and hand-overs handled in one update at most.
constexpr int kMaxStepsPerUpdate = 10000;
// An end reached within this many seconds counts as reached (a hand-over set at a loop end, in
// float seconds, may fall a hair before the end computed in double).
constexpr double kTimeTolerance = 1e-6;

// AnimationName returns a reference, so this text has to outlive the call.
const std::string kEmptyName = "<empty>";

}  // namespace

// --- TrackEntry ---

const std::string& TrackEntry::AnimationName() const {
    return animation_ ? animation_->name : kEmptyName;
}

// With a duration of 2 and a track time of 5, a looping entry gives 1 and a non-looping one 2. At
// exactly 4 a looping entry gives 0, the start of the next play. A duration of 0 returns early
// because fmod by zero is not a number.
float TrackEntry::AnimationTime() const {
    const double duration = Duration();
    const double t = std::max(trackTime_, 0.0);
    if (duration <= 0) return 0;
    return static_cast<float>(Loop ? std::fmod(t, duration) : std::min(t, duration));
}

void TrackEntry::ClearCallbacks() {
    Start.Clear();
    Complete.Clear();
    End.Clear();
    Event.Clear();
}

// --- AnimationState ---

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() {
    *alive_ = false;
    for (Entry& current : tracks_) {
        for (TrackEntry* e = current.get(); e != nullptr; e = e->next_.get()) e->ClearCallbacks();
    }
    for (Pending& p : pending_) {
        // DispatchEvents moves each item out before calling it, so when a callback destroys the
        // state, the items already handled have a null entry here.
        if (p.entry) p.entry->ClearCallbacks();
    }
}

// Tracks are cleared while data_ still holds the old skeleton, because entries refer to their
// clips by raw pointer and do not keep them alive.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    data_ = std::move(data);
}

// Accepts tracks 0 to 63. Callers stop on null before touching tracks_, so a bad index cannot grow
// the vector and a bad name leaves the current entry playing.
const SkeletonClip* AnimationState::FindAnimation(int track, std::string_view name) const {
    if (track < 0 || track >= kMaxTracks) {
        Console::LogError("No animation track " + std::to_string(track));
        return nullptr;
    }
    const SkeletonClip* clip = data_ ? data_->FindAnimation(name) : nullptr;
    if (clip == nullptr) {
        Console::LogError("The skeleton " + (data_ ? data_->name : std::string()) + " has no animation " +
                          std::string(name));
    }
    return clip;
}

AnimationState::Entry AnimationState::MakeEntry(int track, const SkeletonClip* clip, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation_ = clip;
    entry->track_ = track;
    entry->Loop = loop;
    return entry;
}

AnimationState::Entry AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    const SkeletonClip* clip = FindAnimation(track, animationName);
    return clip ? SetEntry(track, MakeEntry(track, clip, loop)) : nullptr;
}

AnimationState::Entry AnimationState::AddAnimation(int track, std::string_view animationName, bool loop,
                                                   float delay) {
    const SkeletonClip* clip = FindAnimation(track, animationName);
    return clip ? AddEntry(track, MakeEntry(track, clip, loop), delay) : nullptr;
}

AnimationState::Entry AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    // The empty animation has no name to look up, so the range check in FindAnimation is not
    // passed and is made here.
    if (track < 0 || track >= kMaxTracks) {
        Console::LogError("No animation track " + std::to_string(track));
        return nullptr;
    }
    Entry entry = MakeEntry(track, nullptr, false);
    entry->MixDuration = mixDuration;
    return SetEntry(track, std::move(entry));
}

AnimationState::Entry AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (track < 0 || track >= kMaxTracks) {
        Console::LogError("No animation track " + std::to_string(track));
        return nullptr;
    }
    Entry entry = MakeEntry(track, nullptr, false);
    entry->MixDuration = mixDuration;
    return AddEntry(track, std::move(entry), delay);
}

// Unlinks one entry at a time, so a long queue is not released through nested destructors. The
// entry passed in keeps its own callbacks, as its End is still to come.
void AnimationState::DropQueue(TrackEntry& entry) {
    for (Entry queued = std::move(entry.next_); queued; queued = std::move(queued->next_))
        queued->ClearCallbacks();
}

// The old entry's End is queued before the new one's Start, and the track already holds the new
// entry when callbacks run. A callback may replace it again, so the returned entry need not be
// current any more.
AnimationState::Entry AnimationState::SetEntry(int track, Entry entry) {
    const auto index = static_cast<std::size_t>(track);
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    if (Entry old = std::move(tracks_[index])) {
        DropQueue(*old);
        Queue(Pending::Kind::End, old);
    }
    tracks_[index] = entry;
    Queue(Pending::Kind::Start, entry);
    DispatchEvents();
    return entry;
}

AnimationState::Entry AnimationState::AddEntry(int track, Entry entry, float delay) {
    const auto index = static_cast<std::size_t>(track);
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    if (!tracks_[index]) {
        // Time starts below zero: a delay of 0.5 gives -0.5, and AdvanceTrack queues no events or
        // completes until it reaches 0. Start is still queued at once.
        entry->trackTime_ = -std::max(delay, 0.0f);
        entry->Delay = std::max(delay, 0.0f);
        tracks_[index] = entry;
        Queue(Pending::Kind::Start, entry);
        DispatchEvents();
        return entry;
    }
    TrackEntry* last = tracks_[index].get();
    while (last->next_) last = last->next_.get();
    if (delay <= 0) {
        // From the end of the last entry: its duration, or its next loop end when it loops.
        const double duration = last->Duration();
        // For a looping entry of duration 2 that has played 5 seconds, the end is 2 × (2 + 1) = 6,
        // so a delay of -0.5 hands over at 5.5. A non-looping one that has played 3 gives 3, so a
        // delay of 0 hands over in the next update.
        const double played = std::max(last->trackTime_, 0.0);
        double end = played;
        if (duration > 0)
            end = last->Loop ? duration * (std::floor(played / duration) + 1) : std::max(duration, played);
        delay += static_cast<float>(end);
    }
    entry->Delay = delay;
    last->next_ = entry;
    return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    // The size is read again on each pass because SetEmptyAnimation dispatches callbacks, and
    // these may grow or clear tracks_.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if (tracks_[i]) SetEmptyAnimation(static_cast<int>(i), mixDuration);
    }
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    if (Entry old = std::move(tracks_[static_cast<std::size_t>(track)])) {
        DropQueue(*old);
        Queue(Pending::Kind::End, old);
    }
    DispatchEvents();
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if (Entry old = std::move(tracks_[i])) {
            DropQueue(*old);
            Queue(Pending::Kind::End, old);
        }
    }
    tracks_.clear();
    // Callbacks wait until all tracks are gone, so an animation that one of them starts is not
    // wiped by the clearing.
    DispatchEvents();
}

AnimationState::Entry AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)];
}

void AnimationState::Update(float delta) {
    // Negative values count as 0, so track time never runs backwards.
    const double d = static_cast<double>(std::max(delta, 0.0f)) * std::max(TimeScale, 0.0f);
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if (tracks_[i]) AdvanceTrack(i, d);
    }
}

void AnimationState::AdvanceTrack(std::size_t track, double delta) {
    double remaining = delta;
    for (int step = 0; step < kMaxStepsPerUpdate && tracks_[track]; ++step) {
        // A copy, not a reference: the entry must stay alive after its slot in tracks_ is given to
        // the next one.
        const Entry current = tracks_[track];
        const double scale = std::max(current->TimeScale, 0.0f);
        const double from = current->trackTime_;
        const double to = from + remaining * scale;
        const Entry next = current->next_;
        // The successor takes over when this entry's track time reaches its delay.
        const double handOver = next ? std::max(static_cast<double>(next->Delay), from) : 0;
        const bool handing = next && to >= handOver;
        const double until = handing ? handOver : to;
        if (until >= 0) {
            const bool first = !current->begun_;
            current->begun_ = true;
            QueueWindow(current, std::max(from, 0.0), until, first);
        }
        current->trackTime_ = until;
        if (!handing) {
            // The empty animation leaves the track once it has played.
            if (current->IsEmptyAnimation() && current->IsComplete()) {
                Queue(Pending::Kind::End, current);
                tracks_[track] = nullptr;
            }
            return;
        }
        // The unused time goes to the successor, without this entry's scale. With 0.25 seconds
        // left, scale 2, from 1.8 and a hand-over at 2, to is 2.3 and 0.3 / 2 = 0.15 seconds
        // remain. A scale of 0 would divide by zero, so nothing is passed on.
        remaining = scale > 0 ? (to - handOver) / scale : 0;
        current->next_ = nullptr;
        Queue(Pending::Kind::End, current);
        next->trackTime_ = 0;
        tracks_[track] = next;
        Queue(Pending::Kind::Start, next);
    }
}

void AnimationState::QueueWindow(const Entry& entry, double from, double to, bool includeFrom) {
    const SkeletonClip* clip = entry->animation_;
    const double duration = entry->Duration();
    auto events = [&](double lo, double hi, bool inclusive) {
        if (clip == nullptr) return;
        for (const SkeletonEvent& e : clip->events) {
            // The window leaves out its start and includes its end, so an event on the border of
            // two updates fires once. Only an entry's first window includes its start, for events
            // at 0.
            if ((e.time > lo || (inclusive && e.time >= lo)) && e.time <= hi)
                Queue(Pending::Kind::Event, entry, &e);
        }
    };
    auto complete = [&] {
        // Counted before the callback is queued, so IsComplete is already true when it runs.
        ++entry->plays_;
        Queue(Pending::Kind::Complete, entry);
    };
    if (duration <= 0) {
        // No length: one whole play in the first update, and in every update that moves on when looping.
        if (!includeFrom && !(entry->Loop && to > from)) return;
        events(0, 0, true);
        complete();
        return;
    }
    if (!entry->Loop) {
        events(from, std::min(to, duration), includeFrom);
        if (entry->plays_ == 0 && to + kTimeTolerance >= duration) complete();
        return;
    }
    // Looping: each play from its start, its events first, then its end if it was reached.
    auto play = static_cast<std::int64_t>(std::floor(from / duration));
    // With duration 2 and a window from 3 to 6.5, plays 1, 2 and 3 are visited and completes are
    // queued for the ends at 4 and 6. In later plays from - start is negative, so events at 0 fire
    // again.
    for (int guard = 0; guard < kMaxStepsPerUpdate && static_cast<double>(play) * duration <= to;
         ++guard, ++play) {
        const double start = static_cast<double>(play) * duration;
        events(from - start, std::min(to - start, duration), includeFrom && guard == 0);
        // The tolerance can count an end slightly early; plays_ then keeps the next window, which
        // begins in the same play, from counting it twice.
        if (play + 1 > entry->plays_ && to + kTimeTolerance >= start + duration) complete();
    }
}

void AnimationState::Queue(Pending::Kind kind, const Entry& entry, const SkeletonEvent* event) {
    // The event is copied, so the pending item does not point into the clip.
    pending_.push_back({kind, entry, event ? *event : SkeletonEvent{}});
}

void AnimationState::Apply(Skeleton& skeleton) const {
    for (const Entry& entry : tracks_) {
        // An entry still waiting out its delay sets no keys, so lower tracks show through.
        if (!entry || entry->animation_ == nullptr || entry->trackTime_ < 0) continue;
        entry->animation_->Apply(skeleton, entry->AnimationTime());
    }
}

void AnimationState::DispatchEvents() {
    // A call made from a callback returns here; the loop already running picks up what it queued.
    if (dispatching_) return;
    dispatching_ = true;
    // The flag is held by a local copy because the member goes away with the state.
    const std::shared_ptr<bool> alive = alive_;
    // Callbacks may queue more; they are called in the same pass.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Moved out because a callback may append to pending_ and reallocate it. The local item
        // also keeps the entry alive during its calls.
        Pending p = std::move(pending_[i]);
        TrackEntry& e = *p.entry;
        switch (p.kind) {
            case Pending::Kind::Start:
                e.Start.Invoke(e);
                // The entry's own callback may have destroyed the state, so the flag is checked
                // before the state's list is touched.
                if (*alive) Start.Invoke(e);
                break;
            case Pending::Kind::Complete:
                e.Complete.Invoke(e);
                if (*alive) Complete.Invoke(e);
                break;
            case Pending::Kind::End:
                e.End.Invoke(e);
                if (*alive) End.Invoke(e);
                e.ClearCallbacks();
                break;
            case Pending::Kind::Event:
                e.Event.Invoke(e, p.event);
                if (*alive) Event.Invoke(e, p.event);
                break;
        }
        // Leaves before pending_ or dispatching_ is touched, as both are gone with the state.
        if (!*alive) return;
    }
    pending_.clear();
    dispatching_ = false;
}

}  // namespace engine
