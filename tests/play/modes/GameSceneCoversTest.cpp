// The covers the shipped game scene makes: its UnlockAreaManager (built from
// content/resources/Scenes/Game.json) covering the closed areas of a picture with the packaged
// tile size, from the fixed cover positions. Each cover must hide its whole area, stop the taps on
// it and on nothing beyond it, draw over the picture's items and carry particles whose material
// has "_A" (what the disappearances fade).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/data/ObjectTree.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "play/modes/CoverAnimations.h"
#include "play/modes/UnlockAreaManager.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

constexpr float W = 10.5f;  // the packaged pictures' tiles: areas of 21 x 34.8 units
constexpr float H = 17.4f;
constexpr int kFrontDecoyOrder = 30;  // the highest sorting order of a picture's own sprites

// The UnlockAreaManager node of the shipped game scene; null when it has none.
nlohmann::json GameSceneCoversNode() {
    std::ifstream in(engine::Application::resourcesPath() + "/Scenes/Game.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    nlohmann::json found;
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        for (const auto& c : node.value("components", nlohmann::json::array())) {
            if (c.value("type", "") == "UnlockAreaManager") found = node;
        }
        for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
    };
    if (scene.is_object() && scene.contains("roots")) {
        for (const auto& root : scene["roots"]) walk(root);
    }
    return found;
}

// The lower-left corner of area 1 to 4.
engine::Vector2 AreaMin(int area) {
    return {(area == 2 || area == 4) ? 2 * W : 0, (area == 3 || area == 4) ? 2 * H : 0};
}

class GameSceneCoversTest : public test_support::EngineTest {
protected:
    GameSceneCoversTest() {
        Map::UnlockAreaManager::Register();
        const nlohmann::json node = GameSceneCoversNode();
        EXPECT_FALSE(node.is_null()) << "the game scene has no UnlockAreaManager";
        if (node.is_null()) return;
        engine::GameObject* go = engine::ObjectTree::Build(node);
        covers = go != nullptr ? go->GetComponent<Map::UnlockAreaManager>() : nullptr;
    }

    // Whether a tap straight down onto (x, y) first hits a collider tagged "CloudMask".
    static bool Masked(float x, float y) {
        const engine::RaycastHit hit = engine::Physics::SphereCast({x, y, -10}, {0, 0, 1}, 0.05f);
        return hit && hit.collider->CompareTag("CloudMask");
    }

    // Checks the cover of `area`: drawn over all of it and above the picture, taps stopped inside
    // and not half a unit into the next area, particles with "_A". Gives the keys of its sprites.
    static std::set<std::string> CheckCover(engine::Transform* cover, int area) {
        SCOPED_TRACE("area " + std::to_string(area));
        std::set<std::string> keys;
        if (cover == nullptr) {
            ADD_FAILURE() << "no cover";
            return keys;
        }
        const engine::Vector2 lo = AreaMin(area);
        const engine::Vector2 hi{lo.x + 2 * W, lo.y + 2 * H};
        bool hidden = false;
        for (engine::SpriteRenderer* s : cover->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
            EXPECT_NE(s->sprite, nullptr);
            if (s->sprite == nullptr) continue;
            keys.insert(s->sprite->key);
            EXPECT_GT(s->sortingOrder, kFrontDecoyOrder) << s->gameObject()->name();
            const engine::Bounds b = s->bounds();
            if (b.min().x <= lo.x + 0.01f && b.min().y <= lo.y + 0.01f && b.max().x >= hi.x - 0.01f &&
                b.max().y >= hi.y - 0.01f)
                hidden = true;
        }
        EXPECT_TRUE(hidden) << "no sprite covers the whole area";
        const float inset = 0.2f;
        for (const engine::Vector2 p : {engine::Vector2{lo.x + inset, lo.y + inset}, engine::Vector2{hi.x - inset, lo.y + inset},
                                        engine::Vector2{lo.x + inset, hi.y - inset}, engine::Vector2{hi.x - inset, hi.y - inset},
                                        engine::Vector2{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}}) {
            EXPECT_TRUE(Masked(p.x, p.y)) << p.x << ", " << p.y;
        }
        for (const engine::Vector2 p : {engine::Vector2{lo.x - 0.5f, (lo.y + hi.y) / 2}, engine::Vector2{hi.x + 0.5f, (lo.y + hi.y) / 2},
                                        engine::Vector2{(lo.x + hi.x) / 2, lo.y - 0.5f}, engine::Vector2{(lo.x + hi.x) / 2, hi.y + 0.5f}}) {
            // Past the picture's own edges a cover may reach out (the clouds do); not into another area.
            if (p.x < 0 || p.y < 0 || p.x > 4 * W || p.y > 4 * H) continue;
            EXPECT_FALSE(Masked(p.x, p.y)) << "in the next area: " << p.x << ", " << p.y;
        }
        const auto particles = cover->gameObject()->GetComponentsInChildren<engine::ParticleSystem>();
        EXPECT_FALSE(particles.empty());
        for (engine::ParticleSystem* p : particles) EXPECT_EQ(p->material.GetFloat("_A", -1), 1.0f);
        return keys;
    }

    // Checks each cover of `table` with the others set aside (neighbours touch or overlap by a
    // hair, and the tap test looks at the area's own cover only).
    template <typename Table>
    static void CheckEach(Table& table) {
        for (auto& [area, cover] : table) {
            ASSERT_TRUE(cover);
            for (auto& [other, o] : table) o->gameObject()->SetActive(other == area);
            CheckCover(cover.get(), area);
        }
        for (auto& entry : table) entry.second->gameObject()->SetActive(true);
    }
    void Clear() {
        covers->ClearUnlockArea();
        Frames(1);
    }

    Map::UnlockAreaManager* covers = nullptr;
};

// A new player's ocean: waves over areas 2 to 4 from the three templates, three different sheets,
// area 1 open. Then the closed lists turned round, so that each wave template lands on each area;
// and clouds over every area of another picture.
TEST_F(GameSceneCoversTest, EachCoverHidesItsAreaStopsItsTapsAndCarriesFadingParticles) {
    ASSERT_NE(covers, nullptr);
    covers->UnlockMapInit({2, 3, 4}, W, H, {}, false);
    ASSERT_EQ(covers->allWaveAnimationsMap.size(), 3u);
    EXPECT_FALSE(Masked(W, H)) << "area 1 is open";
    std::set<std::string> sheets;
    for (auto& [area, cover] : covers->allWaveAnimationsMap) {
        auto* wave = cover->gameObject()->GetComponentInChildren<Map::WaveAnimation>();
        ASSERT_NE(wave, nullptr);
        ASSERT_TRUE(wave->spriteRenderer) << "the wave names its sheet";
        ASSERT_NE(wave->spriteRenderer->sprite, nullptr);
        sheets.insert(wave->spriteRenderer->sprite->key);
    }
    EXPECT_EQ(sheets.size(), 3u) << "three different wave sheets";
    CheckEach(covers->allWaveAnimationsMap);

    for (const std::vector<int>& locked : {std::vector<int>{1, 2, 3}, {3, 4, 1}, {4, 1, 2}}) {
        Clear();
        covers->UnlockMapInit(locked, W, H, {}, false);
        ASSERT_EQ(covers->allWaveAnimationsMap.size(), 3u);
        CheckEach(covers->allWaveAnimationsMap);
    }

    Clear();
    covers->UnlockMapInit({1, 2, 3, 4}, W, H, {}, true);
    ASSERT_EQ(covers->allVanishes.size(), 4u);
    for (auto& [area, cover] : covers->allVanishes)
        EXPECT_NE(cover->gameObject()->GetComponentInChildren<Map::AnimationVanish>(), nullptr) << area;
    CheckEach(covers->allVanishes);
}

}  // namespace
}  // namespace ph
