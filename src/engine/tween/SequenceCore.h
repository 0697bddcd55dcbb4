#pragma once
// The state of a sequence: tweens and callbacks placed on one timeline, played together as one
// tween (with its own delay, loops, ease and callbacks). The tweens it holds are driven by it,
// never by the TweenManager. Its items are fixed once it starts.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease_ = EaseFunction(kDefaultSequenceEase); }

    // Places `tween` (its delay and loops included) to start `at` seconds into the sequence.
    // Refused with a console error once the sequence has started or is held by another, or when
    // `tween` is this sequence, has started, is killed or is held already.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    // Places a callback at `at` seconds.
    bool InsertCallback(double at, std::function<void()> callback);
    // Lengthens the sequence by `seconds` of nothing.
    bool AppendInterval(double seconds);
    // Where Append places the next item: the end of the timeline.
    double end() const { return duration_; }
    // Where Join places the next item: the start of the last item added.
    double lastStart() const { return lastStart_; }

    int KillTarget(const Object* object, bool complete) override;
    bool AnimatesTarget(const Object* object) const override;
    void ReleaseClosures() override;

protected:
    void Render(std::int64_t loop, double t, bool fire) override;
    bool ShowsEveryLoopEnd() const override { return true; }
    void Rewind() override;
    void OnKilled(bool silently) override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or else
        std::function<void()> callback;
    };
    bool CanEdit(const char* what) const;
    void Place(Item item);
    // Moves the play head of the timeline to `to` seconds, driving the items on the way.
    void Seek(double to, bool fire);

    std::vector<Item> items_;  // by start time, then in the order added
    double lastStart_ = 0;
    double playhead_ = 0;
    std::int64_t shownLoop_ = 0;
    // At the start of a loop: items at the play head's time still run.
    bool atLoopStart_ = true;
};

}  // namespace engine
