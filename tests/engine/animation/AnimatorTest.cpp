// The Animator over frames: state ends, triggers, moving on to a next state, speed and the time
// scale, jumping into a state, and controllers read from object trees and resources.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectTree.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using engine::Animator;
using engine::GameObject;

// Lengths are chosen off the 1/60 s frame boundaries, so each end falls in one known frame:
// Idle (0.51 s, loops) ends in frames 31, 62, 92; Found (0.26 s) in its 16th frame.
constexpr const char* kController = R"({
    "defaultState": "Idle",
    "states": [
        {"name": "Found", "length": 0.26, "next": "Gone"},
        {"name": "Idle", "length": 0.51, "loop": true},
        {"name": "Gone", "length": 0.1}
    ],
    "transitions": [
        {"from": "Idle", "trigger": "found", "to": "Found"},
        {"trigger": "reset", "to": "Idle"}
    ]
})";

class AnimatorTest : public test_support::EngineTest {
protected:
    AnimatorTest() { engine::Application::SetResourcesPath(resources.path()); }
    ~AnimatorTest() override { engine::Application::SetResourcesPath({}); }

    // An animator built from an object tree, logging "<state>:<normalizedTime>@<frame>" at each end.
    Animator* Build(const nlohmann::json& fields) {
        nlohmann::json component = fields;
        component["type"] = "Animator";
        const nlohmann::json tree = {{"name", "Prop"}, {"components", nlohmann::json::array({component})}};
        GameObject* go = engine::ObjectTree::Build(tree);
        auto* animator = go ? go->GetComponent<Animator>() : nullptr;
        if (animator != nullptr) {
            animator->onStateEnd += [this](const engine::AnimatorStateInfo& info) {
                ends.push_back(info.name + ":" + std::to_string(static_cast<int>(info.normalizedTime)) + "@" +
                               std::to_string(engine::Time::frameCount()));
            };
        }
        return animator;
    }

    test_support::TempFolder resources;
    std::vector<std::string> ends;
};

TEST_F(AnimatorTest, StatesEndOverFramesAndTriggersMoveBetweenThem) {
    Animator* animator = Build({{"controller", nlohmann::json::parse(kController)}});
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");

    Frames(40);
    EXPECT_EQ(ends, (std::vector<std::string>{"Idle:1@31"}));
    const engine::AnimatorStateInfo idle = animator->GetCurrentStateInfo();
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_NEAR(idle.normalizedTime, (40.0f / 60) / 0.51f, 1e-3);
    EXPECT_FLOAT_EQ(idle.length, 0.51f);

    // A trigger no transition of the current state uses stays set.
    animator->SetTrigger("unused");
    animator->SetTrigger("found");
    Frames(1);  // frame 41: Found starts and runs this frame's time
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Found");
    EXPECT_FALSE(animator->IsTriggerSet("found"));
    EXPECT_TRUE(animator->IsTriggerSet("unused"));

    // Found ends in its 16th frame (56) and hands the time left over to Gone, which ends 6 frames on.
    Frames(59);
    EXPECT_EQ(ends, (std::vector<std::string>{"Idle:1@31", "Found:1@56", "Gone:1@62"}));
    // Gone does not loop: it holds at its end and is not announced again.
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Gone");
    EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, 1);

    // "found" leaves only Idle; "reset" leaves any state.
    animator->SetTrigger("found");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Gone");
    animator->ResetTrigger("found");
    animator->SetTrigger("reset");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, (1.0f / 60) / 0.51f, 1e-4);
}

TEST_F(AnimatorTest, EndCallbacksSeeTheNewStateAndMayChangeIt) {
    Animator* animator = Build({{"controller", nlohmann::json::parse(kController)}});
    ASSERT_NE(animator, nullptr);
    animator->Play("Found");
    std::vector<std::string> seen;
    animator->onStateEnd += [&](const engine::AnimatorStateInfo& info) {
        seen.push_back(info.name + " -> " + animator->GetCurrentStateInfo().name);
        if (info.IsName("Gone")) animator->Play("Idle");
    };
    Frames(30);
    EXPECT_EQ(seen, (std::vector<std::string>{"Found -> Gone", "Gone -> Gone"}));
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
}

struct SpeedCase {
    const char* name;
    float speed;
    Animator::UpdateMode mode;
    float timeScale;
    // Frame in which the 0.51 s state ends; 0 when it does not within 120 frames.
    int endFrame;
};

TEST_F(AnimatorTest, SpeedAndTimeScaleStretchTheTimeOfAState) {
    const std::vector<SpeedCase> cases = {
        {"speed 1", 1, Animator::UpdateMode::Normal, 1, 31},
        {"speed 2 halves the time", 2, Animator::UpdateMode::Normal, 1, 16},
        {"speed 0.5 doubles it", 0.5f, Animator::UpdateMode::Normal, 1, 62},
        {"speed 0 stops it", 0, Animator::UpdateMode::Normal, 1, 0},
        {"time scale 2 with speed 1", 1, Animator::UpdateMode::Normal, 2, 16},
        {"time scale 0 stops it", 1, Animator::UpdateMode::Normal, 0, 0},
        {"unscaled time ignores the time scale", 1, Animator::UpdateMode::UnscaledTime, 0, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        auto* go = GameObject::Create("Prop");
        auto* animator = go->AddComponent<Animator>();
        animator->AddState("Pop", 0.51f);
        animator->speed = c.speed;
        animator->updateMode = c.mode;
        int endedIn = 0;
        const std::int64_t first = engine::Time::frameCount();
        animator->onStateEnd += [&](const engine::AnimatorStateInfo&) {
            endedIn = static_cast<int>(engine::Time::frameCount() - first);
        };
        Frames(120);
        EXPECT_EQ(endedIn, c.endFrame);
        engine::DestroyImmediate(go);
    }
}

TEST_F(AnimatorTest, PlayJumpsIntoAStateWithoutAnnouncingSkippedLoops) {
    Animator* animator = Build({{"controller", nlohmann::json::parse(kController)}});
    ASSERT_NE(animator, nullptr);
    animator->Play("Idle", 2.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 2.5f);
    // The third loop ends 0.255 s later, in the 16th frame.
    Frames(20);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends.front(), "Idle:3@16");

    console.ExpectError("has no state Nowhere");
    animator->Play("Nowhere");
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
    EXPECT_EQ(console.Errors().size(), 1u);
}

TEST_F(AnimatorTest, ControllerComesFromAResourcesPathOrIsRefused) {
    std::filesystem::create_directories(resources.path() / "Animators");
    std::ofstream(resources.path() / "Animators" / "coin.json") << kController;
    std::ofstream(resources.path() / "Animators" / "broken.json")
        << R"({"states": [{"name": "A", "next": "Missing"}]})";

    Animator* animator = Build({{"controller", "Animators/coin"}, {"speed", 2}});
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controllerPath(), "Animators/coin");
    EXPECT_EQ(animator->controller().states.size(), 3u);
    EXPECT_FLOAT_EQ(animator->speed, 2);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
    // Written back as the path it came from.
    EXPECT_EQ(engine::ObjectTree::Write(*animator->gameObject())["components"][0]["controller"],
              "Animators/coin");

    console.ExpectError("Animators/broken is malformed");
    Animator* broken = Build({{"controller", "Animators/broken"}});
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetCurrentStateInfo().name, "");
    ASSERT_EQ(console.Errors().size(), 1u);
    EXPECT_NE(console.Errors().front().find("Missing"), std::string::npos) << console.Errors().front();
}

}  // namespace
