// What the picture effects look like, drawn headless at 540 x 960 (a 1080 x 1920 screen):
//   - the packaged "ocean" opened by the level manager, 20 s of fixed 1/30 s frames later: its shoal
//     of fish swims on its path, drawn where the walkers stand;
//   - the balloon burst in a test scene: a spray of its colour around where it was shown, gone
//     once it is back in its pool.
// Every picture is also written to <build>/effects_<name>.png for a look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "play/feedback/AripartLine.h"
#include "play/feedback/BalloonEffect.h"
#include "play/feedback/GameSceneBalloon.h"
#include "play/level/LevelFixture.h"
#include "play/level/TemplateRef.h"

namespace ph::level_test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class PictureEffectsScreenshotTest : public LevelFixture {
protected:
    PictureEffectsScreenshotTest() {
        BalloonEffect::Register();
        renderer = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        BalloonEffect::usableBalloonEffects.clear();
    }
    ~PictureEffectsScreenshotTest() override {
        BalloonEffect::templateSource = {};
        BalloonEffect::usableBalloonEffects.clear();
    }

    // Draws one frame. Drawing starts with the first shot, so the frames before it run undrawn.
    engine::Image Shoot(const std::string& name) {
        if (!drawing) {
            system.Install(player, *renderer);
            system.AddOverlayPass(&engine::ParticleSystem::DrawAll);
            drawing = true;
        }
        Frames(1);
        engine::Image frame = renderer->ReadPixels();
        frame.SavePng(std::filesystem::path(PH_BUILD_DIR) / ("effects_" + name + ".png"));
        return frame;
    }

    // The frame pixel a world point is drawn at (the frame is half the screen, y down).
    engine::Vector2 PixelOf(engine::Vector3 world) const { return HalfFramePixelOf(world, kHeight); }

    // Pixels of the frame within `radius` of `centre` (frame pixels) that `match`.
    static int Count(const engine::Image& frame, engine::Vector2 centre, int radius,
                     const std::function<bool(engine::Color32)>& match) {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(centre.y) - radius);
             y <= std::min(frame.height() - 1, static_cast<int>(centre.y) + radius); ++y) {
            for (int x = std::max(0, static_cast<int>(centre.x) - radius);
                 x <= std::min(frame.width() - 1, static_cast<int>(centre.x) + radius); ++x) {
                n += match(frame.GetPixel(x, y)) ? 1 : 0;
            }
        }
        return n;
    }

    // How far a point is from the polyline through `points`.
    static float DistanceToPath(engine::Vector2 p, const std::vector<engine::Vector2>& points) {
        float best = 1e9f;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const engine::Vector2 a = points[i], d = points[i + 1] - points[i];
            const float t =
                std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0f, 1.0f);
            best = std::min(best, (p - (a + d * t)).magnitude());
        }
        return best;
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
    // Whether the render system is installed.
    bool drawing = false;
};

TEST_F(PictureEffectsScreenshotTest, OceansShoalSwimsOnItsPath) {
    engine::Random::InitState(23);
    bool loaded = false;
    levels->LoadLevel(PackagedOcean(), [&loaded] { loaded = true; }, {});
    ASSERT_TRUE(Settle(600));
    ASSERT_TRUE(loaded);
    engine::GameObject* lineObject = engine::GameObject::Find("Swimmers/shoal");
    ASSERT_NE(lineObject, nullptr);
    auto* line = lineObject->GetComponent<AripartLine>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->points.size(), 5u);
    std::vector<engine::Vector2> path;
    for (const auto& p : line->points) path.push_back(p->position().xy());
    // Into the picture from the left edge and out at the right, with a turn at each inner point.
    EXPECT_LT(path.front().x, 0);
    EXPECT_GT(path.back().x, 42);
    ASSERT_EQ(line->aripartAngle.size(), 3u);
    for (float turn : line->aripartAngle) EXPECT_GT(std::fabs(turn), 5) << turn;

    for (int i = 0; i < 600; ++i) player.Step(1.0 / 30.0);
    ASSERT_GE(line->actions.Count(), 1) << "no shoal is swimming after 20 s";
    std::vector<engine::GameObject*> shoals;
    for (engine::GameObject* child : lineObject->children()) {
        if (child->name() == "template(Clone)") shoals.push_back(child);
    }
    ASSERT_EQ(static_cast<int>(shoals.size()), line->actions.Count());
    for (engine::GameObject* shoal : shoals) {
        EXPECT_LT(DistanceToPath(shoal->transform()->position().xy(), path), 0.3f) << "a shoal left the path";
    }

    // The camera close on the leading shoal, inside the picture.
    engine::GameObject* lead = *std::max_element(shoals.begin(), shoals.end(), [](auto* a, auto* b) {
        return a->transform()->position().x < b->transform()->position().x;
    });
    const engine::Vector3 at = lead->transform()->position();
    ASSERT_GT(at.x, 3) << "the leading shoal is not in the picture yet";
    camera->orthographicSize = 3;
    camera->transform()->SetPosition({at.x, at.y, -10});
    // The fish's pale body: no colour of the water around them.
    const auto pale = [](engine::Color32 c) { return c.r > 130 && c.g > 185 && c.b > 215; };
    const engine::Image with = Shoot("ocean_shoal");
    for (engine::GameObject* s : shoals) s->SetActive(false);
    const engine::Image without = Shoot("ocean_without_shoal");

    // Each fish of the leading shoal is drawn at its place: its pale body shows there, and not
    // without the shoal.
    ASSERT_EQ(lead->transform()->childCount(), 5);
    for (int i = 0; i < lead->transform()->childCount(); ++i) {
        engine::Transform* fish = lead->transform()->GetChild(i);
        const engine::Vector2 pixel = PixelOf(fish->position());
        SCOPED_TRACE(fish->name());
        EXPECT_GE(Count(with, pixel, 12, pale), 20);
        EXPECT_LE(Count(without, pixel, 12, pale), 2);
    }
    // Away from the shoal the picture is the same.
    const engine::Vector2 far = PixelOf({at.x, at.y + 2.5f, 0});
    EXPECT_EQ(Count(with, far, 10, pale), Count(without, far, 10, pale));
}

// The burst template the game scene's root names, shown on an empty scene of a dark clear colour.
TEST_F(PictureEffectsScreenshotTest, BalloonBurstSpraysItsColourAroundItsPlace) {
    Map::TemplateRef burst(balloon_test::GameRootBalloonEffectPath());
    ASSERT_FALSE(burst.path.empty());
    BalloonEffect::templateSource = [&burst] { return &burst; };

    camera->transform()->SetPosition({0, 0, -10});
    camera->orthographicSize = 2;
    camera->backgroundColor = {0.05f, 0.05f, 0.1f, 1};
    const engine::Color32 red{230, 40, 60, 255};
    const engine::Color32 green{40, 200, 90, 255};
    const auto is = [](engine::Color32 c) {
        return [c](engine::Color32 p) {
            return std::abs(p.r - c.r) <= 2 && std::abs(p.g - c.g) <= 2 && std::abs(p.b - c.b) <= 2;
        };
    };
    const auto colour = [](engine::Color32 c) {
        return engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
    };

    engine::Random::InitState(5);
    BalloonEffect::ShowEffect({-0.6f, 0.4f, 0}, colour(red));
    for (int i = 0; i < 9; ++i) player.Step(1.0 / 60.0);
    const engine::Image burstFrame = Shoot("balloon_burst");
    const engine::Vector2 centre = PixelOf({-0.6f, 0.4f, 0});
    // 240 frame pixels a unit. A spray around the place: most of the colour within a unit, all of it
    // within one and a half (the fastest sparks have gone about a unit).
    const int near = Count(burstFrame, centre, 360, is(red));
    EXPECT_GT(Count(burstFrame, centre, 240, is(red)), near * 9 / 10);
    EXPECT_GT(near, 1500);
    EXPECT_EQ(Count(burstFrame, {kWidth / 2.0f, kHeight / 2.0f}, 1000, is(red)), near);
    EXPECT_GT(Count(burstFrame, centre, 40, is(red)), 200);

    // A second balloon elsewhere, in its own colour, while the first is still out.
    BalloonEffect::ShowEffect({0.8f, -1.0f, 0}, colour(green));
    for (int i = 0; i < 9; ++i) player.Step(1.0 / 60.0);
    const engine::Image both = Shoot("balloon_two_bursts");
    EXPECT_GT(Count(both, PixelOf({0.8f, -1.0f, 0}), 240, is(green)), 1000);
    EXPECT_EQ(Count(both, centre, 40, is(green)), 0);
    EXPECT_GT(Count(both, centre, 240, is(red)), 0);

    // Four seconds on both are back in the pool and nothing of them shows.
    for (int i = 0; i < 250; ++i) player.Step(1.0 / 60.0);
    ASSERT_EQ(BalloonEffect::usableBalloonEffects.size(), 2u);
    const engine::Image after = Shoot("balloon_after");
    const auto anyBurst = [&](engine::Color32 p) { return is(red)(p) || is(green)(p); };
    EXPECT_EQ(Count(after, {kWidth / 2.0f, kHeight / 2.0f}, 1000, anyBurst), 0);
}

}  // namespace
}  // namespace ph::level_test
