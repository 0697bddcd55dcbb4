// Sequences: where each item runs on the timeline, loops, the sequence's own ease, kills, and
// the rules of building one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenFixture.h"
#include "engine/core/Time.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::TweenManager;
using Events = std::vector<std::string>;
namespace tween = engine::tween;
using tween_test::kHalfSecond;

class SequenceTest : public tween_test::TweenFixture {
protected:
    // Notes "<name> <frame>" (frames counted from the test's start).
    std::function<void()> At(std::string name) {
        // The name is captured by value, but the frame is read when the callback runs, so the note
        // tells when the event happened.
        return [this, name] { events.push_back(name + " " + std::to_string(engine::Time::frameCount())); };
    }
    // Holds the float by reference, so the float must outlive every frame that runs the tween.
    static Tween Linear(float& target, float end, float seconds) {
        return tween::To([&target] { return target; }, [&target](float v) { target = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, ItemsRunAtTheirPlaceOnTheTimeline) {
    float a = 0;
    float b = 0;
    float c = 0;
    Sequence s = Sequence::Create();
    // Append puts an item at the end, and Join starts one together with the item appended before
    // it. Insert takes an absolute time and leaves the end alone here, as its items finish
    // earlier. So a and b start at 0, the interval runs from 0.5 to 0.75 s and the callback sits
    // at 0.75 s.
    s.Append(Linear(a, 1, 0.5f).OnStart(At("a start")).OnComplete(At("a end")))
        .Join(Linear(b, 1, 0.25f).OnComplete(At("b end")))
        .AppendInterval(0.25f)
        .AppendCallback(At("callback"))
        .Insert(0.1f, Linear(c, 1, 0.1f).OnStart(At("c start")).OnComplete(At("c end")))
        .InsertCallback(0.2f, At("inserted"))
        .OnComplete(At("sequence end"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    EXPECT_EQ(TweenManager::ActiveCount(), 1) << "the held tweens are the sequence's";

    Frames(20);  // a third of a second
    // 20 of the 30 frames of a's half second. Were the manager to step the held tween as well, it
    // would be further on.
    EXPECT_NEAR(a, 2.0f / 3.0f, 1e-3) << "driven once a frame, by the sequence only";
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    Frames(30);
    // Frames are seconds times 60: c starts at 0.1 s, frame 6, and ends at 0.2 s, frame 12, the
    // same frame as the inserted callback.
    EXPECT_EQ(events, (Events{"a start 1", "c start 6", "c end 12", "inserted 12", "b end 15", "a end 30",
                              "callback 45", "sequence end 45"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AnAppendedTweenStartsFromWhereThePreviousOneLeftTheValue) {
    Sequence s = Sequence::Create();
    // The second tween reads its start value when its turn comes, not when it is built. It
    // therefore runs from 10 to 4 and is at 7 halfway; starting from the 0 seen while building, it
    // would be at 2.
    s.Append(Animate(10, 0.5f)).Append(Animate(4, 0.5f));
    Frames(kHalfSecond);
    EXPECT_NEAR(value, 10, 0.01);
    Frames(15);
    EXPECT_NEAR(value, 7, 0.01);
    Frames(15);
    EXPECT_EQ(value, 4);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndPassTheCallbacksBothWays) {
    Sequence s = Sequence::Create();
    s.Append(Animate(10, 0.5f))
        .InsertCallback(0.25f, At("middle"))
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete(At("turn"))
        .OnComplete(At("end"));
    // The first loop takes frames 1 to 30 and the second runs back over 31 to 60. The callback at
    // 0.25 s is passed at frame 15 and again at 30 + 15 = 45. On the last frame the step callback
    // runs before the completion one.
    Frames(kHalfSecond);
    EXPECT_NEAR(value, 10, 0.01) << "at the turn";
    Frames(15);
    EXPECT_NEAR(value, 5, 0.01);
    Frames(15);
    EXPECT_EQ(value, 0) << "after two loops, back at the start";
    EXPECT_EQ(events, (Events{"middle 15", "turn 30", "middle 45", "turn 60", "end 60"}));
}

TEST_F(SequenceTest, RestartLoopsRewindTheTweensAndRunTheCallbacksAgain) {
    Sequence s = Sequence::Create();
    s.Append(Animate(10, 0.5f).OnStart(Note("tween start")))
        .AppendCallback(Note("end of loop"))
        .InsertCallback(0, Note("start of loop"))
        .SetLoops(3);
    // Exactly at the boundary the value is already rewound to 0, where a yoyo loop would still
    // show 10.
    Frames(kHalfSecond);
    EXPECT_NEAR(value, 0, 0.01) << "the second loop has begun";
    Frames(15);
    EXPECT_NEAR(value, 5, 0.01);
    // 90 frames in all, three loops of 30. No loop follows the last one, so the value stays at its
    // end. The tween's OnStart ran in the first loop only, while the callbacks ran in all three.
    Frames(45);
    EXPECT_EQ(value, 10);
    // Items at one time run in the order they were added: the tween, then the callback at 0.
    EXPECT_EQ(events, (Events{"tween start", "start of loop", "end of loop", "start of loop", "end of loop",
                              "start of loop", "end of loop"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AnEaseOnTheSequenceMapsTheTimeOfTheWholeTimeline) {
    Sequence in = Sequence::Create();
    // Halfway through, the ease gives 0.5 * 0.5 = 0.25, so the timeline stands at 0.25 s of its
    // one second.
    in.Append(Animate(1, 1)).SetEase(Ease::InQuad);
    Frames(kHalfSecond);
    EXPECT_NEAR(value, 0.25f, 1e-3);

    // Eased out, the timeline runs ahead: its 0.75 s mark is reached halfway through.
    Sequence out = Sequence::Create();
    // OutQuad reaches 0.75 at progress 0.5, which is 30 frames into this sequence and frame 60 of
    // the test, since 30 frames ran before it.
    out.AppendInterval(1).InsertCallback(0.75f, At("three quarters")).SetEase(Ease::OutQuad);
    Frames(kHalfSecond);
    EXPECT_EQ(events, Events{"three quarters 60"});
}

TEST_F(SequenceTest, KillingWithOrWithoutCompletion) {
    struct Case {
        bool complete;
        float first;
        float second;
        Events events;
    };
    // Ten of 30 frames bring the first tween to 10 / 3. A plain kill leaves the values there, and
    // the second tween, though never started, still gets its OnKill. A completing kill first plays
    // out the rest of the timeline with its callbacks. Both ways, the held tween is killed before
    // the sequence reports its own end.
    const std::vector<Case> cases{
        {false, 10.0f / 3.0f, 0, {"second killed", "killed"}},
        {true, 10, 1, {"second start", "callback", "complete", "second killed", "killed"}},
    };
    for (const auto& c : cases) {
        value = 0;
        float second = 0;
        events.clear();
        Sequence s = Sequence::Create();
        s.Append(Animate(10, 0.5f))
            .Append(Linear(second, 1, 0.5f).OnStart(Note("second start")).OnKill(Note("second killed")))
            .AppendCallback(Note("callback"))
            .OnComplete(Note("complete"))
            .OnKill(Note("killed"));
        Frames(10);
        s.Kill(c.complete);
        EXPECT_NEAR(value, c.first, 0.01) << "complete " << c.complete;
        EXPECT_EQ(second, c.second) << "complete " << c.complete;
        EXPECT_EQ(events, c.events) << "complete " << c.complete;
        // Further frames must change nothing: after the kill the held tween may not start running
        // by itself.
        Frames(kHalfSecond);
        EXPECT_EQ(second, c.second) << "complete " << c.complete;
    }
}

TEST_F(SequenceTest, ASequenceCanHoldAnotherAndLoopsIt) {
    Sequence inner = Sequence::Create();
    inner.InsertCallback(0, At("inner start")).AppendInterval(0.25f).AppendCallback(At("inner end"));
    Sequence outer = Sequence::Create();
    // One loop is 0.25 s of waiting, 0.25 s of the inner sequence and 0.25 s of tween: 45 frames.
    // The second loop repeats the inner callbacks 45 frames later, at 60 and 75.
    outer.AppendInterval(0.25f)
        .Append(inner)
        .Append(Animate(1, 0.25f))
        .SetLoops(2)
        .OnComplete(At("outer end"));
    // The duration counts the loops: 2 * 0.75 s.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // One frame short of the loop's end the tween is at 14 / 15, about 0.93; the next frame wraps
    // round.
    Frames(44);
    EXPECT_NEAR(value, 1, 0.1);
    Frames(1);
    EXPECT_NEAR(value, 0, 0.01) << "the second loop rewound the held tween";
    Frames(45);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(events,
              (Events{"inner start 15", "inner end 30", "inner start 60", "inner end 75", "outer end 90"}));
}

TEST_F(SequenceTest, ATimelineIsFixedOnceItStarts) {
    Sequence s = Sequence::Create();
    s.Append(Animate(1, 0.5f));
    // A single frame is enough to start the sequence and close it to additions.
    Frames(1);
    float other = 0;
    Tween late = Linear(other, 1, 0.5f);
    console.ExpectError("Cannot add a tween to a sequence: it has started.");
    console.ExpectError("Cannot add an interval to a sequence: it has started.");
    // A refused call still returns the sequence, so the chain goes on and each call reports its
    // own error.
    s.Append(late).AppendInterval(1);
    EXPECT_EQ(console.Errors().size(), 2u);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);

    // Refused tweens go on by themselves; started or held ones cannot be added elsewhere.
    console.ExpectError("Cannot add a tween to a sequence: the tween has started.");
    console.ExpectError("Cannot add a tween to a sequence: the tween has started.");
    console.ExpectError("Cannot add a tween to a sequence: the tween is held by a sequence already.");
    Sequence other1 = Sequence::Create();
    other1.Append(s);
    // Starts `late`, which runs by itself after its refusal; that is why `other2` then refuses it
    // as started.
    Frames(1);
    EXPECT_GT(other, 0);
    Sequence other2 = Sequence::Create();
    other2.Append(late);
    // No frame runs after this, so the tween has not started and being held is the only reason to
    // refuse it.
    Tween held = Linear(other, 1, 1);
    Sequence holder = Sequence::Create();
    holder.Append(held);
    other2.Append(held);
    EXPECT_EQ(console.Errors().size(), 5u);
    EXPECT_EQ(other2.Duration(), 0);
}

}  // namespace
