// Particle systems over frames: a system that does not loop stops playing after its duration
// plus the particles' lifetime; looping, Stop, emission and drawing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderTestSupport.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectTree.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleSystemTest : public test_support::EngineTest {
protected:
    // A system built from an object tree with the given fields.
    static ParticleSystem* Build(const nlohmann::json& fields) {
        nlohmann::json component = fields;
        component["type"] = "ParticleSystem";
        const nlohmann::json tree = {{"name", "Sparkles"},
                                     {"components", nlohmann::json::array({component})}};
        GameObject* go = engine::ObjectTree::Build(tree);
        // Null when the tree yields no object, so callers assert the result before using it.
        return go ? go->GetComponent<ParticleSystem>() : nullptr;
    }
};

// One system that does not loop, and when it should stop. The first case runs 1 + 0.505 = 1.505 s,
// which is 90.3 frames at 60 a second, so it stops in frame 91. At double speed the same span
// takes 45.15 frames, so frame 46. The sums lie off the frame boundaries to keep rounding from
// moving a stop by one frame.
struct EndCase {
    const char* name;
    nlohmann::json fields;
    float timeScale;
    // The frame in which it stops playing (the first whose end is at or past duration + lifetime).
    int stopFrame;
};

TEST_F(ParticleSystemTest, SystemThatDoesNotLoopStopsAfterDurationPlusLifetime) {
    const std::vector<EndCase> cases = {
        {"duration 1 + lifetime 0.505", {{"duration", 1}, {"startLifetime", 0.505}}, 1, 91},
        {"lifetime multiplier 2",
         {{"duration", 1}, {"startLifetime", 0.2525}, {"lifetimeMultiplier", 2}},
         1,
         91},
        {"lifetime multiplier 0.5",
         {{"duration", 0.5}, {"startLifetime", 1.01}, {"lifetimeMultiplier", 0.5}},
         1,
         61},
        {"simulation speed 2", {{"duration", 1}, {"startLifetime", 0.505}, {"simulationSpeed", 2}}, 1, 46},
        {"time scale 2", {{"duration", 1}, {"startLifetime", 0.505}}, 2, 46},
        {"unscaled time at time scale 0.5",
         {{"duration", 1}, {"startLifetime", 0.505}, {"useUnscaledTime", true}},
         0.5f,
         91},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        nlohmann::json fields = c.fields;
        fields["loop"] = false;
        fields["rateOverTime"] = 30;
        ParticleSystem* system = Build(fields);
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(system->isPlaying());  // played on waking
        int stoppedIn = 0;
        int stops = 0;
        // Frames are counted from here, since the frame counter runs on from one case to the next.
        const std::int64_t first = engine::Time::frameCount();
        system->onStopped += [&](ParticleSystem&) {
            stoppedIn = static_cast<int>(engine::Time::frameCount() - first);
            ++stops;
        };
        // One frame short of the stop the duration has already passed, so emission is over and
        // only the remaining lifetime keeps the system playing.
        Frames(c.stopFrame - 1);
        EXPECT_TRUE(system->isPlaying());
        EXPECT_FALSE(system->isEmitting());
        Frames(1);
        EXPECT_FALSE(system->isPlaying());
        EXPECT_EQ(stoppedIn, c.stopFrame);
        // Every particle it emitted has lived its lifetime by then.
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_TRUE(system->isStopped());
        // Half a second more shows that onStopped is not raised again once the system has stopped.
        Frames(30);
        EXPECT_EQ(stops, 1);
        engine::DestroyImmediate(system->gameObject());
    }
}

TEST_F(ParticleSystemTest, LoopingSystemPlaysUntilStoppedAndItsParticlesLiveOn) {
    engine::Random::InitState(7);
    ParticleSystem* system = Build({{"duration", 0.5},
                                    {"startLifetime", 0.25},
                                    {"rateOverTime", 60},
                                    {"startColor", {{"r", 1}, {"g", 0.5}, {"b", 0}, {"a", 1}}}});
    ASSERT_NE(system, nullptr);
    Frames(120);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->isEmitting());
    // 60 a second, each living 0.25 s: about 15 alive at a time.
    EXPECT_GE(system->particleCount(), 14);
    EXPECT_LE(system->particleCount(), 16);
    // A particle that reaches its 0.25 s lifetime is gone by the end of that frame, so the ages
    // seen here stay below it.
    for (const engine::Particle& p : system->particles()) {
        EXPECT_EQ(p.color, (engine::Color{1, 0.5f, 0, 1}));
        EXPECT_LT(p.age, 0.25f);
    }

    // Stop without arguments only ends emission. The system is then neither playing nor stopped
    // until its last particle dies: after 13 frames (0.217 s) the youngest still live, after 16
    // (0.267 s) none can.
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isStopped());
    Frames(13);
    EXPECT_GT(system->particleCount(), 0);
    Frames(3);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());

    // Play starts a new cycle; stopping with a clear removes the particles at once.
    system->Play();
    Frames(10);
    EXPECT_TRUE(system->isPlaying());
    // Only the 10 frames since Play count; the 2 s run before the stop are not carried over.
    EXPECT_NEAR(system->time(), 10.0f / 60, 1e-4);
    system->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    // Deactivated, a system stops; activated again, it plays from the start.
    system->Play();
    system->gameObject()->SetActive(false);
    EXPECT_FALSE(system->isPlaying());
    system->gameObject()->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FLOAT_EQ(system->time(), 0);
}

// The rate would give 100 × 0.5 = 50 particles within the duration, so the limit of 40 is what
// holds the count down. The 10 s lifetime keeps any from dying during the test and freeing a
// place.
TEST_F(ParticleSystemTest, EmissionRespectsTheLimitAndStopsWithTheDuration) {
    ParticleSystem* system = Build({{"loop", false},
                                    {"duration", 0.5},
                                    {"startLifetime", 10},
                                    {"rateOverTime", 100},
                                    {"maxParticles", 40}});
    ASSERT_NE(system, nullptr);
    Frames(12);  // 0.2 s: 20 particles
    EXPECT_NEAR(system->particleCount(), 20, 1);
    Frames(60);
    EXPECT_EQ(system->particleCount(), 40);
    system->Clear();
    Frames(60);  // past the duration: nothing more is emitted
    EXPECT_EQ(system->particleCount(), 0);
    // Playing follows time and not the particle count: the system is empty, but only 2.2 s of its
    // 0.5 + 10 s have passed.
    EXPECT_TRUE(system->isPlaying());
    // Emit adds particles directly, so it works even after the duration has ended the timed
    // emission.
    system->Emit(3);
    EXPECT_EQ(system->particleCount(), 3);
}

class ParticleDrawTest : public render_test::RenderTest {};

TEST_F(ParticleDrawTest, ParticlesDrawAsSquaresOfTheirColourInAnOverlayPass) {
    system.AddOverlayPass(&ParticleSystem::DrawAll);
    auto* go = GameObject::Create("Sparkle");
    go->transform()->SetPosition({2, 1, 0});
    auto* particles = go->AddComponent<ParticleSystem>();
    // With playback off and no speed, the single particle from Emit stays at the object's
    // position, which makes the pixel positions below exact.
    particles->playOnAwake = false;
    particles->startSpeed = 0;
    particles->startSize = 1;  // 20 pixels
    particles->startColor = render_test::kRed.ToColor();
    particles->Emit(1);
    Draw();
    // World (2, 1) is screen (140, 120); the square covers 130..150 by 110..130.
    EXPECT_EQ(At(140, 120), render_test::kRed);
    EXPECT_EQ(At(131, 111), render_test::kRed);
    // Two pixels beyond the right edge at 150, so a square drawn too large would show here.
    EXPECT_EQ(At(152, 120), render_test::kBlack);
    EXPECT_EQ(At(100, 100), render_test::kBlack);

    // Clears bit 4 and leaves the other layers visible. Once the object is on layer 4 its particle
    // must vanish, which shows that the overlay pass respects the camera's mask.
    camera->cullingMask = ~(1 << 4);
    go->SetLayer(4);
    Draw();
    EXPECT_EQ(At(140, 120), render_test::kBlack);
}

}  // namespace
