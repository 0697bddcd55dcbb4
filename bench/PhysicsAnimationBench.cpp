// The tap test over a level's worth of colliders, and one frame of many skeleton animations.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"

namespace {

// Colliders spread over a 20 x 40 unit picture, half boxes turned by a few degrees, half circles,
// at depths 0..9; the cast goes down +z through the middle with the game's tap radius.
void BM_SphereCast(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    // Columns repeat every 20 and rows every 800, so i = 410 lands at (0, 0) with depth 0. With
    // 500 colliders only the rows from y = -20 to 4 are filled. With 2000 the grid wraps, and i, i
    // + 800 and i + 1600 share the same position, depth and shape.
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Prop" + std::to_string(i));
        go->transform()->SetPosition({static_cast<float>(i % 20) - 10, static_cast<float>((i / 20) % 40) - 20,
                                      static_cast<float>(i % 10)});
        if (i % 2 == 0) {
            // Only even i gets here, so the angles are the even degrees from 0 to 28.
            go->transform()->SetLocalEulerZ(static_cast<float>(i % 30));
            go->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.6f};
        } else {
            go->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
        }
    }
    // Starting at z = -10 puts every depth from 0 to 9 ahead of the ray. The point (0.3, 0.2) lies
    // within the box of i = 410, so both collider counts give the cast something to hit.
    const engine::Ray ray({0.3f, 0.2f, -10}, {0, 0, 1});
    for (auto _ : state) {
        engine::RaycastHit hit = engine::Physics::SphereCast(ray, 0.5f);
        benchmark::DoNotOptimize(hit);
    }
    // Items are colliders times casts, so the reported rate can be compared between the two
    // counts.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SphereCast)->Arg(500)->Arg(2000);

// Each track ends on the value it starts with, so the pose does not jump when the loop restarts.
constexpr const char* kSkeleton = R"({
    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1},
              {"name": "armL", "parent": "body", "x": -0.5}, {"name": "armR", "parent": "body", "x": 0.5},
              {"name": "head", "parent": "body", "y": 1}],
    "animations": {"idle": {"duration": 1.2,
        "bones": {"armL": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 30}, {"time": 1.2, "angle": 0}]},
                  "armR": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": -30}, {"time": 1.2, "angle": 0}]},
                  "head": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 0.1}]}},
        "events": [{"time": 0.6, "name": "blink"}]}}
})";

// One update of each of many looping skeleton animations: advance, pose, bone transforms, events.
void BM_SkeletonFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    // One parsed skeleton is shared by all the animations, and parsing stays outside the timed
    // loop.
    const std::shared_ptr<const engine::SkeletonData> data =
        engine::SkeletonData::FromJson(nlohmann::json::parse(kSkeleton));
    std::vector<engine::SkeletonAnimation*> animations;
    int events = 0;
    for (int i = 0; i < count; ++i) {
        auto* a = engine::GameObject::Create("Character")->AddComponent<engine::SkeletonAnimation>();
        a->SetSkeletonData(data);
        a->state.SetAnimation(0, "idle", true);
        a->state.Event += [&events](engine::TrackEntry&, const engine::SkeletonEvent&) { ++events; };
        animations.push_back(a);
    }
    // Time carries over between iterations. A 1.2 second loop takes about 72 steps, and since all
    // animations start together, their events fall in the same iteration.
    for (auto _ : state) {
        for (engine::SkeletonAnimation* a : animations) a->Advance(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(events);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SkeletonFrame)->Arg(100);

}  // namespace
