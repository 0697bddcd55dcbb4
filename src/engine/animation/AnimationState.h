#pragma once
// Plays a skeleton's animations on numbered tracks. Each track has a current entry and a queue of
// entries that follow it; higher tracks are applied after lower ones, so their keys win. There is
// no mixing yet: an entry takes over from the one before it at once.
//
// Timing (docs/animation.md has the full rules):
// - Update(delta) advances every track by delta × TimeScale × the current entry's TimeScale, and
//   queues the callbacks due; Apply(skeleton) poses the skeleton; DispatchEvents() calls the
//   queued callbacks in order. SkeletonAnimation does the three once a frame.
// - Start: when an entry becomes its track's current entry (at once for SetAnimation and for
//   AddAnimation onto an empty track; in the update where it follows its predecessor).
// - Event: when the entry's time passes a keyed event (an event at 0 fires in its first update).
// - Complete: each time the entry reaches the end of its animation: at every loop end when
//   looping, once when not (a non-looping entry then holds its last pose and stays current).
// - End: when the entry stops being current: replaced (SetAnimation, SetEmptyAnimation),
//   cleared (ClearTrack), or followed by a queued entry. Queued entries dropped before they start
//   get no callbacks. Every entry that had Start gets exactly one End, its last callback.
// Calls made from outside a dispatch (SetAnimation between frames, say) dispatch their own
// callbacks at once; calls made by a callback are dispatched after the callbacks already queued.
//
// An entry's own callbacks run before the state's. After End an entry's callbacks are cleared, so
// a callback that holds its entry does not keep it alive.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/CallbackList.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

class Skeleton;
class AnimationState;

class TrackEntry {
public:
    // The animation; null for the empty animation.
    const SkeletonClip* Animation() const { return animation_; }
    // "<empty>" for the empty animation.
    const std::string& AnimationName() const;
    bool IsEmptyAnimation() const { return animation_ == nullptr; }
    int TrackIndex() const { return track_; }

    bool Loop = false;
    // Multiplies the time of this entry.
    float TimeScale = 1;
    // While queued: the predecessor's TrackTime at which this entry takes over. For an entry
    // queued onto an empty track: seconds before its time starts to run.
    float Delay = 0;
    // Kept for the mixing to come; the switch is immediate today.
    float MixDuration = 0;

    // Seconds played (× the time scales); negative while its own delay runs.
    float TrackTime() const { return static_cast<float>(trackTime_); }
    // Seconds into the animation: the track time wrapped by the duration when looping, held at
    // the end when not.
    float AnimationTime() const;
    // Seconds of one play of the animation (0 for the empty animation).
    float Duration() const { return animation_ ? animation_->duration : 0; }
    // Whether the end of the animation has been reached at least once.
    bool IsComplete() const { return plays_ > 0; }
    // The entry queued after this one; null for none.
    const std::shared_ptr<TrackEntry>& Next() const { return next_; }

    CallbackList<TrackEntry&> Start;
    CallbackList<TrackEntry&> Complete;
    CallbackList<TrackEntry&> End;
    CallbackList<TrackEntry&, const SkeletonEvent&> Event;

private:
    friend class AnimationState;
    void ClearCallbacks();

    const SkeletonClip* animation_ = nullptr;
    int track_ = 0;
    double trackTime_ = 0;
    // Whether the window of the first update (time 0 included) has run.
    bool begun_ = false;
    // Completes so far (loops played).
    std::int64_t plays_ = 0;
    std::shared_ptr<TrackEntry> next_;
};

class AnimationState {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    // Entries lose their callbacks; none is called.
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Ends every track (End is dispatched) and plays animations of `data` from now on.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

    // Multiplies the time of every track; negative counts as 0.
    float TimeScale = 1;

    CallbackList<TrackEntry&> Start;
    CallbackList<TrackEntry&> Complete;
    CallbackList<TrackEntry&> End;
    CallbackList<TrackEntry&, const SkeletonEvent&> Event;

    // Plays an animation on a track now, replacing the current entry and dropping the queue.
    // Null (logged) for an unknown animation or a negative track.
    Entry SetAnimation(int track, std::string_view animationName, bool loop);
    // Queues an animation after the last entry of a track. `delay` > 0: it takes over when the
    // last entry's track time reaches `delay` (counted from that entry's start). `delay` <= 0:
    // when the last entry ends (its next loop end when looping), plus `delay`. Onto an empty track
    // it starts now and its time runs after `delay` seconds.
    Entry AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    // The empty animation: no keys, so the track leaves the bones in setup pose. It completes in
    // its first update and, with nothing queued after it, the track is then cleared.
    Entry SetEmptyAnimation(int track, float mixDuration = 0);
    Entry AddEmptyAnimation(int track, float mixDuration, float delay);
    // Every track that has a current entry plays the empty animation now (SetEmptyAnimation with
    // `mixDuration`); tracks without one are left empty.
    void SetEmptyAnimations(float mixDuration = 0);
    // Ends the current entry and drops the queue.
    void ClearTrack(int track);
    void ClearTracks();
    // The current entry of a track; null for none.
    Entry GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by `delta` seconds and queues the callbacks due.
    void Update(float delta);
    // Poses the keyed bones of every track's current entry, lowest track first.
    void Apply(Skeleton& skeleton) const;
    // Calls the queued callbacks in order (and those they cause).
    void DispatchEvents();

private:
    struct Pending {
        enum class Kind { Start, Complete, End, Event } kind;
        Entry entry;
        SkeletonEvent event;
    };

    const SkeletonClip* FindAnimation(int track, std::string_view name) const;
    Entry MakeEntry(int track, const SkeletonClip* clip, bool loop) const;
    Entry SetEntry(int track, Entry entry);
    Entry AddEntry(int track, Entry entry, float delay);
    void DropQueue(TrackEntry& entry);
    void AdvanceTrack(std::size_t track, double delta);
    // Queues the events and loop ends an entry passes from `from` to `to` seconds of track time.
    void QueueWindow(const Entry& entry, double from, double to, bool includeFrom);
    void Queue(Pending::Kind kind, const Entry& entry, const SkeletonEvent* event = nullptr);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Entry> tracks_;
    std::vector<Pending> pending_;
    bool dispatching_ = false;
    // Cleared when the state goes, so that a dispatch stops if a callback destroyed it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
