// Skeleton animations over frames: start, complete, end and event callbacks, queued animations,
// bones as child transforms, time scales, skins, and skeletons read from resources.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectTree.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using engine::AnimationState;
using engine::GameObject;
using engine::SkeletonAnimation;
using engine::TrackEntry;
using engine::Vector3;
using Log = std::vector<std::string>;

// Times are chosen off the 1/60 s frame boundaries, so each callback falls in one known frame:
// idle (0.51 s) completes in frames 31, 62, 92, 123; short (0.31 s) in frame 19; the wave's
// "hit" is in frame 31.
constexpr const char* kSkeleton = R"({
    "bones": [
        {"name": "root"},
        {"name": "arm", "parent": "root", "x": 1},
        {"name": "hand", "parent": "arm", "x": 2}
    ],
    "skins": ["default", "gold"],
    "events": {"hit": {"int": 7, "string": "boom"}},
    "animations": {
        "wave": {
            "duration": 1.01,
            "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
            "events": [{"time": 0.505, "name": "hit", "float": 2.5}]
        },
        "idle": {"duration": 0.51},
        "short": {"duration": 0.31},
        "blink": {"duration": 0.21, "events": [{"time": 0.21, "name": "close"}, {"time": 0, "name": "open"}]},
        "slide": {
            "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"},
                                             {"time": 0.5, "x": 4, "y": -1}]}}
        }
    }
})";

// Puts the shared skeleton into a temporary resources folder and records callbacks as text lines,
// so a test can compare order and timing in one step.
class SkeletonAnimationTest : public test_support::EngineTest {
protected:
    SkeletonAnimationTest() {
        // The folder has to exist first, since an ofstream does not create directories. The stream
        // below is a temporary, so the file is closed and complete before anything loads it.
        std::filesystem::create_directories(resources.path() / "Spine");
        std::ofstream(resources.path() / "Spine" / "loading.json") << kSkeleton;
        engine::Application::SetResourcesPath(resources.path());
    }
    // The resources path is application-wide and would otherwise still point at this fixture's
    // temporary folder in later tests.
    ~SkeletonAnimationTest() override { engine::Application::SetResourcesPath({}); }

    // A skeleton animation of "Spine/loading" on an object at (10, 0); its state's callbacks
    // write "<frame> <callback> <animation>" lines to `log`, frames counted from now.
    SkeletonAnimation* Make() {
        auto* go = GameObject::Create("Hero");
        go->transform()->SetPosition({10, 0, 0});
        auto* animation = go->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(animation->LoadSkeleton("Spine/loading"));
        // Taken anew for each animation made, so tests that loop over cases see every case begin
        // at frame 0. The callbacks are attached before any animation is set, which is why the
        // start in frame 0 gets logged.
        first = engine::Time::frameCount();
        AnimationState& state = animation->state;
        state.Start += [this](TrackEntry& e) { Write("start " + e.AnimationName()); };
        state.Complete += [this](TrackEntry& e) { Write("complete " + e.AnimationName()); };
        state.End += [this](TrackEntry& e) { Write("end " + e.AnimationName()); };
        state.Event += [this](TrackEntry&, const engine::SkeletonEvent& e) { Write("event " + e.name); };
        return animation;
    }
    void Write(const std::string& what) {
        log.push_back(std::to_string(engine::Time::frameCount() - first) + " " + what);
    }

    test_support::TempFolder resources;
    std::int64_t first = 0;
    Log log;
};

// One animation on track 0 and the log it should leave. A callback falls in the first frame at or
// past its time: idle's 0.51 s is 30.6 frames, so frame 31, and its second loop end at 1.02 s is
// 61.2 frames, so frame 62.
struct PlayCase {
    const char* name;
    const char* animation;
    bool loop;
    int frames;
    Log expected;
};

// Start is raised inside SetAnimation, in frame 0, while an event at time 0 waits for the first
// frame that advances the track. At a loop end one frame can hold three callbacks: blink's 0.21 s
// ends in frame 13, giving the closing event, then Complete, then the opening event of the next
// loop.
TEST_F(SkeletonAnimationTest, CompleteFiresAtEveryLoopEndAndEventsAtTheirTimeInEachLoop) {
    const std::vector<PlayCase> cases = {
        {"looping",
         "idle",
         true,
         130,
         {"0 start idle", "31 complete idle", "62 complete idle", "92 complete idle", "123 complete idle"}},
        {"once", "idle", false, 130, {"0 start idle", "31 complete idle"}},
        {"events at the start and the end of each loop",
         "blink",
         true,
         27,
         {"0 start blink", "1 event open", "13 event close", "13 complete blink", "13 event open",
          "26 event close", "26 complete blink", "26 event open"}},
        {"an event once, without looping",
         "wave",
         false,
         130,
         {"0 start wave", "31 event hit", "61 complete wave"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture, and so the log, is shared by the cases of this loop.
        log.clear();
        SkeletonAnimation* animation = Make();
        const auto entry = animation->state.SetAnimation(0, c.animation, c.loop);
        ASSERT_NE(entry, nullptr);
        Frames(c.frames);
        EXPECT_EQ(log, c.expected);
        // Completing does not take an entry off its track: even the one-shots are still current
        // long after their end, and no End is logged for them.
        EXPECT_EQ(animation->state.GetCurrent(0), entry);
        engine::DestroyImmediate(animation->gameObject());
    }
}

// A series of calls on track 0, the log it should leave, and the entry that is current afterwards.
struct QueueCase {
    const char* name;
    std::function<void(AnimationState&)> queue;
    int frames;
    Log expected;
    // The new entry's track time at the end: the time left over from the hand-over frame on.
    const char* lastAnimation;
    float lastTrackTime;
};

// The delay decides the hand-over: 0 means the end of the entry before, a negative value that much
// earlier, a positive value counts from that entry's start. The new entry takes the time beyond
// the exact hand-over point and not from the frame in which it was noticed, so rounding does not
// add up along a queue.
TEST_F(SkeletonAnimationTest, QueuedAnimationTakesOverWhenTheOneBeforeItEnds) {
    const std::vector<QueueCase> cases = {
        {"after a one-shot",
         [](AnimationState& s) {
             s.SetAnimation(0, "short", false);
             // Due at 0.31 s and noticed in frame 19 (0.317 s). After 20 frames idle stands at
             // 0.333 - 0.31 = 0.023 s.
             s.AddAnimation(0, "idle", true, 0);
         },
         20,
         {"0 start short", "19 complete short", "19 end short", "19 start idle"},
         "idle",
         20.0f / 60 - 0.31f},
        {"a negative delay takes over before the end",
         [](AnimationState& s) {
             s.SetAnimation(0, "short", false);
             // Due at 0.31 - 0.1 = 0.21 s, in frame 13. The short animation is cut off before its
             // end, so it gets an End but no Complete.
             s.AddAnimation(0, "idle", true, -0.1f);
         },
         20,
         {"0 start short", "13 end short", "13 start idle"},
         "idle",
         20.0f / 60 - 0.21f},
        {"a positive delay counts from the start of the one before",
         [](AnimationState& s) {
             s.SetAnimation(0, "short", false);
             // Due at 0.52 s, in frame 32. The short animation completes in frame 19 and stays
             // current until then.
             s.AddAnimation(0, "idle", true, 0.52f);
         },
         40,
         {"0 start short", "19 complete short", "32 end short", "32 start idle"},
         "idle",
         40.0f / 60 - 0.52f},
        {"two in a row",
         [](AnimationState& s) {
             s.SetAnimation(0, "short", false);
             s.AddAnimation(0, "short", false, 0);
             // The second hand-over is due at 2 × 0.31 = 0.62 s, in frame 38.
             s.AddAnimation(0, "idle", false, 0);
         },
         40,
         {"0 start short", "19 complete short", "19 end short", "19 start short", "38 complete short",
          "38 end short", "38 start idle"},
         "idle",
         40.0f / 60 - 0.62f},
        {"onto an empty track it starts now and its time runs after the delay",
         [](AnimationState& s) { s.AddAnimation(0, "idle", false, 0.2f); },
         45,
         {"0 start idle", "43 complete idle"},
         "idle",
         45.0f / 60 - 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SkeletonAnimation* animation = Make();
        c.queue(animation->state);
        Frames(c.frames);
        EXPECT_EQ(log, c.expected);
        const auto current = animation->state.GetCurrent(0);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->AnimationName(), c.lastAnimation);
        // Track time is not capped at the animation's length: in the empty-track case it reaches
        // 0.75 - 0.2 = 0.55 s, though idle lasts 0.51 s.
        EXPECT_NEAR(current->TrackTime(), c.lastTrackTime, 1e-4);
        engine::DestroyImmediate(animation->gameObject());
    }
}

TEST_F(SkeletonAnimationTest, QueuedAfterALoopingEntryTakesOverAtItsNextLoopEnd) {
    SkeletonAnimation* animation = Make();
    animation->state.SetAnimation(0, "idle", true);
    Frames(40);
    // 0.667 s in: the next loop end is at 1.02 s, in frame 62.
    const auto queued = animation->state.AddAnimation(0, "short", false, 0);
    Log own;
    // A queued entry has not started yet, so callbacks attached now still see its Start. An entry
    // from SetAnimation has already started by the time it is returned.
    queued->Start += [&](TrackEntry& e) { own.push_back("start " + e.AnimationName()); };
    queued->Complete += [&](TrackEntry& e) { own.push_back("complete " + e.AnimationName()); };
    Frames(60);
    // The short animation begins at 1.02 s and ends at 1.33 s, which is 79.8 frames, so frame 80.
    // In the hand-over frame the old entry completes, then ends, and only then does the new one
    // start.
    EXPECT_EQ(log, (Log{"0 start idle", "31 complete idle", "62 complete idle", "62 end idle",
                        "62 start short", "80 complete short"}));
    EXPECT_EQ(own, (Log{"start short", "complete short"}));
}

TEST_F(SkeletonAnimationTest, ReplacingEndsTheCurrentEntryAtOnceAndDropsTheQueue) {
    SkeletonAnimation* animation = Make();
    AnimationState& state = animation->state;
    const auto wave = state.SetAnimation(0, "wave", false);
    const auto dropped = state.AddAnimation(0, "idle", true, 0);
    // Counts callbacks of the queued entry, which is thrown away before its turn: having never
    // started, it must not report an end either.
    int droppedCalls = 0;
    dropped->Start += [&](TrackEntry&) { ++droppedCalls; };
    dropped->End += [&](TrackEntry&) { ++droppedCalls; };
    // An entry's End comes before the state's, and a callback holding its own entry does not keep it alive.
    wave->End += [this, wave](TrackEntry& e) {
        Write("own end " + e.AnimationName() + " of " + wave->AnimationName());
    };
    Frames(10);

    // The replacement acts within the call, so its callbacks carry frame 10 without another frame
    // being run.
    state.SetAnimation(0, "short", false);
    EXPECT_EQ(log, (Log{"0 start wave", "10 own end wave of wave", "10 end wave", "10 start short"}));
    // The callback above captured a copy of the pointer, so the entry holds itself. Only the
    // test's own pointer may be left once End has been raised; a higher count would mean that
    // neither the entry nor its callback is ever freed.
    EXPECT_EQ(wave.use_count(), 1);
    EXPECT_EQ(droppedCalls, 0);

    log.clear();
    // Clearing a track also ends its entry at once, which is the "10 end short" line in the log
    // below.
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    state.SetAnimation(0, "wave", false);
    Frames(30);
    // After 0.5 s of the wave the arm stands near 45 degrees, so the later check for 0 proves a
    // real reset.
    EXPECT_GT(animation->FindBoneTransform("arm")->localEulerZ(), 40);
    // The empty animation puts the bones back in setup pose, completes and leaves the track.
    state.SetEmptyAnimation(0, 0.2f);
    Frames(1);
    EXPECT_EQ(log, (Log{"10 end short", "10 start wave", "40 end wave", "40 start <empty>",
                        "41 complete <empty>", "41 end <empty>"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(animation->FindBoneTransform("arm")->localEulerZ(), 0);
    EXPECT_EQ(droppedCalls, 0);
}

// An event key is combined with the event's definition: what the key gives wins, the rest comes
// from the definition. The time reported is the key's own 0.505 s and not the 0.5167 s the track
// has reached in that frame.
TEST_F(SkeletonAnimationTest, EventCarriesItsValuesAndSeesThePoseOfItsFrame) {
    SkeletonAnimation* animation = Make();
    const auto entry = animation->state.SetAnimation(0, "wave", false);
    std::vector<engine::SkeletonEvent> events;
    // An angle the wave does not produce, so a callback that did not run can't pass for a valid
    // pose.
    float armAtEvent = -1;
    entry->Event += [&](TrackEntry&, const engine::SkeletonEvent& e) {
        events.push_back(e);
        // Read inside the callback on purpose: the bones must already have this frame's pose when
        // events are raised, or code placing effects at a bone would lag by a frame.
        armAtEvent = animation->FindBoneTransform("arm")->localEulerZ();
    };
    Frames(120);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "hit");
    EXPECT_FLOAT_EQ(events[0].time, 0.505f);
    EXPECT_EQ(events[0].intValue, 7);             // from the event's defaults
    EXPECT_FLOAT_EQ(events[0].floatValue, 2.5f);  // given by the key
    EXPECT_EQ(events[0].stringValue, "boom");
    // Frame 31 is 0.5167 s in: the arm has turned 90 × 0.5167 degrees.
    EXPECT_NEAR(armAtEvent, 90 * 31.0f / 60, 1e-3);
}

TEST_F(SkeletonAnimationTest, BonesAreChildTransformsThatMoveWithTheKeys) {
    SkeletonAnimation* animation = Make();
    engine::Transform* hand = animation->FindBoneTransform("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(animation->transform()->Find("root/arm/hand"), hand);
    // The object's 10 plus the arm's 1 and the hand's 2, each offset being relative to its parent.
    EXPECT_TRUE(engine::ApproximatelyEqual(hand->position(), {13, 0, 0}));
    // Something that follows the hand.
    auto* follower = GameObject::Create("Sparkle", hand);
    follower->transform()->SetLocalPosition({1, 0, 0});

    animation->state.SetAnimation(0, "wave", false);
    Frames(30);  // 0.5 s: the arm has turned 45 degrees about (11, 0)
    // Cosine and sine are equal at 45 degrees, so one value serves x and y. The hand is 2 from the
    // arm's pivot and the follower 3, hence the factors below.
    const float c = std::cos(3.14159265f / 4);
    EXPECT_TRUE(engine::ApproximatelyEqual(hand->position(), {11 + 2 * c, 2 * c, 0}, 1e-3f));
    EXPECT_TRUE(engine::ApproximatelyEqual(follower->transform()->position(), {11 + 3 * c, 3 * c, 0}, 1e-3f));

    // A second track keys the root (stepped at 0, then (4, -1) from 0.5 s); the arm keeps its track-0 turn.
    animation->state.GetCurrent(0)->TimeScale = 0;
    animation->state.SetAnimation(1, "slide", false);
    // 0.483 s in, just before the key at 0.5 s. A stepped key holds its value until the next one;
    // blending in a line would have moved the root by nearly 3.9 in x by now.
    Frames(29);
    EXPECT_TRUE(engine::ApproximatelyEqual(hand->position(), {11 + 2 * c, 2 * c, 0}, 1e-3f));
    Frames(2);
    EXPECT_TRUE(engine::ApproximatelyEqual(hand->position(), {15 + 2 * c, 2 * c - 1, 0}, 1e-3f));
    EXPECT_TRUE(
        engine::ApproximatelyEqual(animation->FindBoneTransform("root")->localPosition(), {4, -1, 0}));
}

// The scales that apply to a track, which multiply: with 0.5 on the entry and 3 on the component,
// 30 frames give 0.5 s × 0.5 × 3 = 0.75 s. Unscaled time leaves out only the game's time scale.
struct ScaleCase {
    const char* name;
    float stateScale;
    float entryScale;
    float componentScale;
    float gameTimeScale;
    bool unscaled;
    // Track time after 30 frames.
    float trackTime;
};

TEST_F(SkeletonAnimationTest, TimeScalesStretchOrFreezeTheTracks) {
    const std::vector<ScaleCase> cases = {
        {"all at 1", 1, 1, 1, 1, false, 0.5f},
        {"state time scale 0 freezes", 0, 1, 1, 1, false, 0},
        {"entry time scale 0 freezes", 1, 0, 1, 1, false, 0},
        {"component time scale 0 freezes", 1, 1, 0, 1, false, 0},
        {"game time scale 0 freezes", 1, 1, 1, 0, false, 0},
        {"unscaled time runs at game time scale 0", 1, 1, 1, 0, true, 0.5f},
        {"state time scale 1.5", 1.5f, 1, 1, 1, false, 0.75f},
        {"entry time scale 0.5 with component 3", 1, 0.5f, 3, 1, false, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        engine::Time::SetTimeScale(c.gameTimeScale);
        SkeletonAnimation* animation = Make();
        animation->state.TimeScale = c.stateScale;
        animation->timeScale = c.componentScale;
        animation->unscaledTime = c.unscaled;
        const auto entry = animation->state.SetAnimation(0, "wave", false);
        // Set before the first frame runs, so no time has passed at the entry's default scale.
        entry->TimeScale = c.entryScale;
        Frames(30);
        EXPECT_NEAR(entry->TrackTime(), c.trackTime, 1e-4);
        // The arm turns 90 degrees per second of track time, so the pose confirms that the scaled
        // time also reaches the bones: 0.75 s gives 67.5 degrees.
        EXPECT_NEAR(animation->FindBoneTransform("arm")->localEulerZ(), 90 * c.trackTime, 1e-2);
        // Frozen, the wave's event (at 0.505 s) never comes.
        Frames(60);
        const bool hit = std::any_of(log.begin(), log.end(),
                                     [](const std::string& l) { return l.ends_with(" event hit"); });
        EXPECT_EQ(hit, c.trackTime > 0);
        engine::DestroyImmediate(animation->gameObject());
    }
}

TEST_F(SkeletonAnimationTest, ObjectTreeSetsUpSkeletonSkinAndFirstAnimation) {
    const nlohmann::json tree = {{"name", "Loading"},
                                 {"components",
                                  {{{"type", "SkeletonAnimation"},
                                    {"skeleton", "Spine/loading"},
                                    {"initialSkinName", "gold"},
                                    {"animationName", "idle"},
                                    {"loop", true},
                                    {"timeScale", 2}}}}};
    GameObject* go = engine::ObjectTree::Build(tree);
    ASSERT_NE(go, nullptr);
    auto* animation = go->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(animation->valid());
    ASSERT_NE(animation->skeleton.Skin(), nullptr);
    EXPECT_EQ(animation->skeleton.Skin()->name, "gold");
    // No frame has been run, so the first animation is set while the tree is being built.
    const auto current = animation->state.GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->AnimationName(), "idle");
    EXPECT_TRUE(current->Loop);
    EXPECT_FLOAT_EQ(animation->timeScale, 2);

    console.ExpectError("The skeleton Spine/loading has no skin silver");
    // A failed change returns false and leaves the skin in use as it was.
    EXPECT_FALSE(animation->skeleton.SetSkin("silver"));
    EXPECT_EQ(animation->skeleton.Skin()->name, "gold");
    EXPECT_TRUE(animation->skeleton.SetSkin("default"));
    EXPECT_EQ(console.Errors().size(), 1u);

    // A copy brings its bones along and uses them rather than making more.
    GameObject* copy = engine::Instantiate(*go);
    ASSERT_NE(copy, nullptr);
    // Just the root bone; a copy that made its own bones next to the copied ones would have two
    // children here. The arm's child count below checks the same further down.
    EXPECT_EQ(copy->transform()->childCount(), 1);
    auto* copied = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(copied->FindBoneTransform("hand"), nullptr);
    // The copy must look up bones in its own hierarchy, or animating it would move the original's.
    EXPECT_TRUE(copied->FindBoneTransform("hand")->IsChildOf(copy->transform()));
    EXPECT_EQ(copy->transform()->Find("root/arm")->childCount(), 1);
}

// A skeleton text that must be refused, with a fragment the logged error has to contain so that it
// points to the faulty part.
struct BadSkeletonCase {
    const char* name;
    const char* json;
    const char* errorMentions;
};

TEST_F(SkeletonAnimationTest, MalformedSkeletonsAreRefusedWithTheReason) {
    const std::vector<BadSkeletonCase> cases = {
        {"parent after child", R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})", "arm"},
        {"bone named twice", R"({"bones": [{"name": "root"}, {"name": "root"}]})", "twice"},
        {"keys of an unknown bone",
         R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"leg": {}}}}})", "leg"},
        {"unknown curve",
         R"({"bones": [{"name": "root"}],
             "animations": {"a": {"bones": {"root": {"rotate": [{"time": 0, "curve": "bezier"}]}}}}})",
         "bezier"},
        {"not a number", R"({"bones": [{"name": "root", "x": "left"}]})", "\"x\""},
        {"not JSON", "{bones", "JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the error of the case before, so that the count of one below holds for this case
        // alone.
        console.Clear();
        // The index comes from the element's address, so c must stay a reference into the vector.
        // Each case gets a path of its own and can't meet a skeleton from an earlier one.
        const std::string path = std::string("Spine/bad") + std::to_string(&c - cases.data());
        std::ofstream(resources.path() / (path + ".json")) << c.json;
        auto* go = GameObject::Create("Broken");
        auto* animation = go->AddComponent<SkeletonAnimation>();
        console.ExpectError(c.errorMentions);
        EXPECT_FALSE(animation->LoadSkeleton(path));
        EXPECT_FALSE(animation->valid());
        ASSERT_EQ(console.Errors().size(), 1u);
        EXPECT_NE(console.Errors()[0].find(c.errorMentions), std::string::npos) << console.Errors()[0];
        Frames(1);  // an animation without a skeleton does nothing
        engine::DestroyImmediate(go);
    }
}

}  // namespace
