// Skeleton animations played as a sequence: one item, a looping last item, callbacks that throw,
// Init's skin and flips, the reset to the setup pose, and the list read from object trees.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonResources.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectTree.h"
#include "engine/objects/GameObject.h"
#include "play/effects/SpineSequence.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::SkeletonAnimation;
using ph::SpineItem;
using ph::SpineSequence;
using Log = std::vector<std::string>;

// Lengths off the 1/60 s frame boundaries: shake (0.255 s) completes in frame 16, open (0.505 s)
// in the 31st frame of its own, glow (0.305 s) in its 19th. An item set from the completion of the
// one before starts at 0 and runs from the next frame.
constexpr const char* kChest = R"({
    "bones": [{"name": "root"}, {"name": "lid", "parent": "root", "y": 1}],
    "skins": ["default", "gold", "silver"],
    "animations": {
        "shake": {"duration": 0.255},
        "open": {"duration": 0.505, "bones": {"lid": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.505, "angle": 60}]}}},
        "glow": {"duration": 0.305}
    }
})";

// Builds chests whose item callbacks write to a log shared by the whole test. Each entry carries
// the frame it was written in, counted from `first`, so comparing the log checks order and timing
// together. A test that plays a sequence more than once has to clear the log and set `first`
// again, or later entries carry the wrong count.
class SpineSequenceTest : public test_support::EngineTest {
protected:
    SpineSequenceTest() { SpineSequence::Register(); }

    // Returns a sequence that is ready but not started, so a test can still change its fields or
    // callbacks before PlaySequence.
    SpineSequence* Make(const std::vector<std::pair<std::string, bool>>& items) {
        GameObject* go = GameObject::Create("Chest");
        auto* skeleton = go->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(skeleton->LoadSkeleton("Spine/chest"));
        auto* sequence = go->AddComponent<SpineSequence>();
        sequence->SpineGraphic = skeleton;
        for (const auto& [name, loop] : items) {
            // The capture copies the name, because the callback runs long after the caller's list
            // may be gone.
            sequence->SequenceAnimList.push_back(
                {name, loop, [this, name = name] { Write("callback " + name); }});
        }
        // Taken last, so the first frame a test runs after this is number 1.
        first = engine::Time::frameCount();
        return sequence;
    }
    void Write(const std::string& what) {
        log.push_back(std::to_string(engine::Time::frameCount() - first) + " " + what);
    }

    test_support::SkeletonResources resources{"chest", kChest};
    std::int64_t first = 0;
    Log log;
};

// The expected frames are sums of the items' own lengths: shake ends in frame 16, open 31 frames
// later in 47, glow another 19 later in 66. With glow straight after shake it is 16 + 19 = 35.
TEST_F(SpineSequenceTest, ItemsPlayInTurnWithOneCallbackEach) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> items;
        Log expected;
        const char* playing;
    };
    const std::vector<Case> cases = {
        {"one item", {{"shake", false}}, {"16 callback shake"}, "shake"},
        {"three items",
         {{"shake", false}, {"open", false}, {"glow", false}},
         {"16 callback shake", "47 callback open", "66 callback glow"},
         "glow"},
        // The last item loops on; its callback runs at the end of its first loop only.
        {"a looping last item",
         {{"shake", false}, {"glow", true}},
         {"16 callback shake", "35 callback glow"},
         "glow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SpineSequence* sequence = Make(c.items);
        sequence->PlaySequence();
        // Long enough for the looping glow to go round again: from frame 16 it has 134 frames,
        // about 2.23 s, or seven full loops of 0.305 s, and still only one callback may be logged.
        Frames(150);
        EXPECT_EQ(log, c.expected);
        // The last item stays the current entry after it has finished, and the index stays on it
        // instead of moving past the end of the list.
        const auto current = sequence->SpineGraphic->state.GetCurrent(0);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->AnimationName(), c.playing);
        EXPECT_EQ(sequence->_trackEntry, current);
        EXPECT_EQ(sequence->_currentSequenceIndex, static_cast<int>(c.items.size()) - 1);
        // Removes this chest before the next case, so that its looping item cannot go on running
        // beside the new one.
        engine::DestroyImmediate(sequence->gameObject());
    }
}

TEST_F(SpineSequenceTest, LoopingLastItemKeepsLooping) {
    SpineSequence* sequence = Make({{"glow", true}});
    sequence->PlaySequence();
    Frames(120);
    const auto current = sequence->SpineGraphic->state.GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->Loop);
    // The track time keeps growing across loops instead of wrapping: 120 frames are about 2 s,
    // well past three lengths of 0.915 s.
    EXPECT_GT(current->TrackTime(), 3 * 0.305f);
    EXPECT_EQ(log, Log{"19 callback glow"});
}

TEST_F(SpineSequenceTest, CallbackThatThrowsIsLoggedAndTheSequenceGoesOn) {
    console.ExpectError("oops");
    SpineSequence* sequence = Make({{"shake", false}, {"open", false}});
    sequence->SequenceAnimList[0].CallBack = [] { throw std::runtime_error("oops"); };
    // The second item has no callback at all. It completes in frame 47, within the 60 frames run,
    // so that case is reached as well.
    sequence->SequenceAnimList[1].CallBack = nullptr;
    sequence->PlaySequence();
    Frames(60);
    EXPECT_EQ(sequence->SpineGraphic->state.GetCurrent(0)->AnimationName(), "open");
}

TEST_F(SpineSequenceTest, InitTakesANewSkinKeepsTheOldForAnEmptyOneAndStartsOver) {
    SpineSequence* sequence = Make({{"shake", false}, {"glow", true}});
    SkeletonAnimation* skeleton = sequence->SpineGraphic.get();
    sequence->Skin = "gold";
    sequence->IsFlipX = true;
    sequence->PlaySequence();
    // Shake completes in frame 16, so after 20 frames the sequence is on its second item and Init
    // has something to undo.
    Frames(20);
    ASSERT_EQ(sequence->_currentSequenceIndex, 1);

    // Init keeps the gold skin, applies the flip flags to the skeleton's scales, goes back to
    // index 0 and empties the track. It does not start playing; that takes another PlaySequence.
    sequence->Init("");
    EXPECT_EQ(sequence->Skin, "gold");
    EXPECT_EQ(skeleton->skeleton.Skin()->name, "gold");
    EXPECT_EQ(skeleton->skeleton.ScaleX, -1);
    EXPECT_EQ(skeleton->skeleton.ScaleY, 1);
    EXPECT_EQ(sequence->_currentSequenceIndex, 0);
    EXPECT_EQ(skeleton->state.GetCurrent(0), nullptr);

    // The scale is set from the flag, not multiplied by it: clearing IsFlipX brings ScaleX from -1
    // back to 1.
    sequence->IsFlipX = false;
    sequence->Init("silver");
    EXPECT_EQ(sequence->Skin, "silver");
    EXPECT_EQ(skeleton->skeleton.Skin()->name, "silver");
    EXPECT_EQ(skeleton->skeleton.ScaleX, 1);

    // It plays from its first item again.
    log.clear();
    // Counts from here again. The 20 frames already run would otherwise make the entry read 36
    // instead of 16.
    first = engine::Time::frameCount();
    sequence->PlaySequence();
    Frames(20);
    EXPECT_EQ(log, Log{"16 callback shake"});
}

TEST_F(SpineSequenceTest, ResetToSetupPosClearsTheTracks) {
    SpineSequence* sequence = Make({{"open", false}, {"glow", true}});
    SkeletonAnimation* skeleton = sequence->SpineGraphic.get();
    sequence->PlaySequence();
    Frames(15);
    // Makes sure the lid has really moved, so that the zero angle at the end means something: 15
    // frames are 0.25 s of 0.505 s, about 29.7 of the 60 degrees.
    ASSERT_GT(skeleton->FindBoneTransform("lid")->localEulerZ(), 20);

    sequence->ResetToSetupPos();
    EXPECT_EQ(skeleton->state.TrackCount(), 0);
    // The sequence lets go of its entry too, so it does not keep one that the state has dropped.
    EXPECT_EQ(sequence->_trackEntry, nullptr);
    // Open would have completed in its 31st frame, so 60 more frames show that the cleared entry
    // neither calls back nor starts glow.
    Frames(60);
    // No callback came, nothing plays, the lid is back in its setup pose.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(skeleton->state.GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->FindBoneTransform("lid")->localEulerZ(), 0);
}

TEST_F(SpineSequenceTest, ListIsReadFromObjectTrees) {
    // In nlohmann's braced lists, a list made up only of pairs that start with a string becomes an
    // object, and any other becomes an array, so the depth of the braces matters here. The first
    // item leaves out IsLoop to show that it then reads as false.
    const nlohmann::json tree = {
        {"name", "Chest"},
        {"components",
         {{{"type", "SkeletonAnimation"}, {"skeleton", "Spine/chest"}},
          {{"type", "SpineSequence"},
           {"Skin", "gold"},
           {"IsFlipY", true},
           {"SpineGraphic", {{"ref", ""}, {"component", "SkeletonAnimation"}}},
           {"SequenceAnimList", {{{"AnimName", "shake"}}, {{"AnimName", "glow"}, {"IsLoop", true}}}}}}}};
    GameObject* go = engine::ObjectTree::Build(tree, nullptr);
    ASSERT_NE(go, nullptr);
    auto* sequence = go->GetComponent<SpineSequence>();
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->Skin, "gold");
    EXPECT_TRUE(sequence->IsFlipY);
    // The reference resolves to the skeleton component on the same object.
    EXPECT_EQ(sequence->SpineGraphic.get(), go->GetComponent<SkeletonAnimation>());
    ASSERT_EQ(sequence->SequenceAnimList.size(), 2u);
    EXPECT_EQ(sequence->SequenceAnimList[0].AnimName, "shake");
    EXPECT_FALSE(sequence->SequenceAnimList[0].IsLoop);
    EXPECT_TRUE(sequence->SequenceAnimList[1].IsLoop);
    const nlohmann::json written = engine::ObjectTree::Write(*go);
    // Writing keeps the order of the components, so the sequence is again at index 1, after the
    // skeleton.
    EXPECT_EQ(written["components"][1]["SequenceAnimList"][1]["IsLoop"], true);
}

}  // namespace
