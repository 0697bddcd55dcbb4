#pragma once
// The handle of a sequence: tweens, intervals and callbacks on one timeline, played as one tween.
//   auto s = Sequence::Create();
//   s.Append(tween::Scale(t, 1.2f, 0.1f)).Join(tween::Fade(group, 1, 0.1f)).AppendInterval(0.5f)
//    .AppendCallback([] { ... }).SetLoops(2, LoopType::Yoyo);
// A tween added here is driven by the sequence from then on (with its delay and loops; an endless
// one plays once), and only tweens that have not started can be added. Build the sequence before
// it starts (the tween phase after it was made) and before adding it to another sequence; later
// changes are refused with a console error. Its default ease is kDefaultSequenceEase (Linear), so
// items keep their place in time; another ease maps the time of the whole timeline.

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class SequenceCore;

class Sequence : public TweenOptions<Sequence> {
public:
    // An empty handle.
    Sequence() = default;
    // A new, empty sequence, playing.
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // With the last item added: at its start.
    Sequence& Join(const TweenHandle& tween);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const TweenHandle& tween);
    // `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    // A callback at the end of the timeline (it runs when the play head reaches it, either way).
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    // The same sequence as a plain tween handle.
    operator Tween() const { return Tween(core_); }

private:
    explicit Sequence(std::shared_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}
    SequenceCore* sequence() const;
};

}  // namespace engine
