// Playing the first picture through the real start-up, with injected input only: the app's wiring
// opens the splash, a new player lands in "ocean" under the HUD, and then the player drags,
// pinches and rolls the wheel, finds an item, misses on open water and leaves through the HUD's
// back button. Two pictures are drawn headless at 540 x 960 and written to the build folder:
// <build>/journey_zoomed_miss.png (zoomed in, the miss marker at the tap) and
// <build>/journey_home.png (home after leaving); each is checked by its pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StartUpFixture.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/UiRenderPass.h"
#include "framework/audio/MusicManager.h"
#include "play/feedback/ClickedMiss.h"
#include "play/feedback/EliminateManager.h"
#include "play/input/GameTouchManager.h"
#include "play/input/InteractionItem.h"
#include "play/modes/MapLevelFindIt.h"

namespace {

namespace fs = std::filesystem;
using namespace ph;
using engine::TouchPhase;
using engine::Vector2;
using ph::startup_test::StartUpFixture;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class PlayJourneyTest : public StartUpFixture {
protected:
    PlayJourneyTest() {
        renderer_ = engine::OffscreenRenderer::Create({kWidth, kHeight}, {1080, 1920});
        engine::UiRenderPass::Install(render_);
    }

    static GameTouchManager* Touch() { return GameTouchManager::Instance(); }
    static engine::Camera* Camera() { return Touch()->mainCamera.get(); }
    static float Size() { return Camera()->orthographicSize; }
    // The world x of the view's left edge.
    static float ViewLeft() { return Camera()->ScreenToWorldPoint({0, 0, 0}).x; }

    // One finger down at `from`, moved by `step` pixels on each of `frames` frames, then lifted.
    void Drag(Vector2 from, Vector2 step, int frames) {
        engine::Input::InjectTouch(0, TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            engine::Input::InjectTouch(0, TouchPhase::Moved, from + step * static_cast<float>(i));
            Frames(1);
        }
        engine::Input::InjectTouch(0, TouchPhase::Ended, from + step * static_cast<float>(frames));
        Frames(2);
    }
    // Two fingers on a line through `centre`, `gap` pixels apart, whose gap grows by `step` on
    // each of `frames` frames; `sizes` gets the camera size after every frame.
    void Pinch(Vector2 centre, float gap, float step, int frames, std::vector<float>& sizes) {
        auto at = [centre](float g, float side) { return centre + Vector2{side * g / 2, 0}; };
        engine::Input::InjectTouch(0, TouchPhase::Began, at(gap, -1));
        engine::Input::InjectTouch(1, TouchPhase::Began, at(gap, 1));
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            const float g = gap + step * static_cast<float>(i);
            engine::Input::InjectTouch(0, TouchPhase::Moved, at(g, -1));
            engine::Input::InjectTouch(1, TouchPhase::Moved, at(g, 1));
            Frames(1);
            sizes.push_back(Size());
        }
        const float g = gap + step * static_cast<float>(frames);
        engine::Input::InjectTouch(0, TouchPhase::Ended, at(g, -1));
        engine::Input::InjectTouch(1, TouchPhase::Ended, at(g, 1));
        Frames(2);
    }
    // A still tap of three frames.
    void Tap(Vector2 at) {
        engine::Input::InjectTouch(0, TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, TouchPhase::Ended, at);
        Frames(1);
    }

    // The nearest collider under a screen point with the tap's radius, or null.
    static engine::Collider2D* Under(Vector2 screen) {
        return engine::Physics::SphereCast(Camera()->ScreenPointToRay({screen.x, screen.y, 0}), Touch()->radius)
            .collider;
    }
    // The point of the picture nearest the screen's middle, below the HUD's bar, where `want` holds
    // of the collider under it.
    template <typename Want>
    static std::optional<Vector2> FindPoint(Want want) {
        std::vector<Vector2> points;
        for (float y = 200; y < 1600; y += 20) {
            for (float x = 60; x < 1020; x += 20) points.push_back({x, y});
        }
        const Vector2 middle{540, 900};
        std::sort(points.begin(), points.end(),
                  [middle](Vector2 a, Vector2 b) { return (a - middle).magnitude() < (b - middle).magnitude(); });
        for (const Vector2 p : points) {
            if (engine::EventSystem::Current().RaycastAll(p).empty() && want(Under(p))) return p;
        }
        return std::nullopt;
    }

    // Draws one frame and writes it to <build>/journey_<name>.png.
    engine::Image Shoot(const std::string& name) {
        render_.Install(player, *renderer_);
        Frames(1);
        render_.Uninstall();
        engine::Image frame = renderer_->ReadPixels();
        EXPECT_TRUE(frame.SavePng(fs::path(PH_BUILD_DIR) / ("journey_" + name + ".png")));
        return frame;
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer_;
    engine::RenderSystem render_;
};

TEST_F(PlayJourneyTest, OceanIsDraggedZoomedTappedMissedAndLeftWithInjectedInputOnly) {
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    // The new player's guide first.
    ASSERT_TRUE(CloseTheGuide());
    Frames(2);
    ASSERT_TRUE(Touch()->isTouch);
    const float left = Touch()->WorldPointLeftBottom().x;

    // --- A 300 px drag to the right moves the camera left; more drags hold it at the left edge.
    const float startX = Camera()->transform()->position().x;
    const float room = ViewLeft() - left;
    ASSERT_GT(room, 0.5f) << "the start camera leaves room on its left";
    Drag({300, 800}, {30, 0}, 10);
    const float moved = startX - Camera()->transform()->position().x;
    EXPECT_NEAR(moved, std::min(300 / Camera()->pixelsPerUnit(), room), 1e-3f);
    for (int i = 0; i < 12; ++i) Drag({300, 800}, {30, 0}, 10);
    EXPECT_NEAR(ViewLeft(), left, 1e-3f);
    const float held = Camera()->transform()->position().x;
    Drag({300, 800}, {30, 0}, 10);
    EXPECT_FLOAT_EQ(Camera()->transform()->position().x, held);

    // --- Pinching in, then out, then the wheel: the size stays strictly inside (3, 16).
    std::vector<float> sizes;
    Pinch({540, 900}, 200, 12, 40, sizes);   // fingers apart: closer
    const float closest = Size();
    Pinch({540, 900}, 700, -12, 40, sizes);  // fingers together: farther
    const float farthest = Size();
    for (int i = 0; i < 20; ++i) {
        engine::Input::InjectMouseMove({540, 900});
        engine::Input::InjectWheel({0, i < 10 ? -1.0f : 1.0f});
        Frames(1);
        sizes.push_back(Size());
    }
    for (const float s : sizes) {
        EXPECT_GT(s, 3);
        EXPECT_LT(s, 16);
    }
    EXPECT_LT(closest, 4) << "the pinch went close to the closest zoom";
    EXPECT_GT(farthest, 12) << "and out towards the farthest";

    // --- A tap on an item: its find, and the item is gone the frame after. The item nearest the
    // screen's middle, at the middle of its collider; the fingers then spread about that point,
    // which keeps the item under it while the view closes in.
    std::optional<Vector2> onItem;
    engine::Ref<engine::GameObject> item;
    for (engine::Collider2D* collider : runtime.FindObjectsOfType<engine::Collider2D>()) {
        if (collider->GetComponent<Map::InteractionItem>() == nullptr) continue;
        const engine::Vector3 s3 = Camera()->WorldToScreenPoint(collider->bounds().center);
        const Vector2 at{s3.x, s3.y};
        if (at.x < 240 || at.x > 840 || at.y < 300 || at.y > 1500) continue;
        if (Under(at) != collider || !engine::EventSystem::Current().RaycastAll(at).empty()) continue;
        if (!onItem || (at - Vector2{540, 900}).magnitude() < (*onItem - Vector2{540, 900}).magnitude()) {
            onItem = at;
            item = collider->gameObject();
        }
    }
    ASSERT_TRUE(onItem) << "no item near the middle of the screen";
    for (int i = 0; i < 10 && Size() > 5.5f; ++i) Pinch(*onItem, 200, 12, 20, sizes);
    ASSERT_LE(Size(), 5.5f);
    ASSERT_EQ(Under(*onItem)->gameObject(), item.get()) << "the item stays between the fingers";
    auto* level = dynamic_cast<Map::MapLevelFindIt*>(Map::LevelManager::Instance()->currentMapBase.get());
    ASSERT_NE(level, nullptr);
    const std::size_t found = level->FoundItems().size();
    const std::string kind = item->name().substr(0, item->name().find("(Clone)"));
    Tap(*onItem);
    // The find-it level's FindItem recorded it (and, in builds with the log, wrote "found <kind>").
    ASSERT_EQ(level->FoundItems().size(), found + 1);
    EXPECT_EQ(level->FoundItems().back(), kind);
    EXPECT_FALSE(item) << "the item is destroyed";

    // --- A tap on open water: the marker at the tap, "click_error", and (find-it) the star row asked for.
    const std::optional<Vector2> water = FindPoint([](engine::Collider2D* c) { return c == nullptr; });
    ASSERT_TRUE(water) << "no open water on screen";
    auto* hud = Views()->GetView<LevelView>();
    ClickedMiss* marker = hud->ClickedMiss();
    ASSERT_NE(marker, nullptr);
    console.ExpectError("StarTableScreen没有实例");
    Tap(*water);
    ASSERT_TRUE(marker->IsShowing());
    EXPECT_EQ(marker->Rect->anchoredPosition(), (*water - Vector2{540, 960}));
    bool errorSound = false;
    for (const auto& source : MusicManager::Instance()->effectSources) {
        errorSound |= source->isPlaying() && source->clip()->name() == "click_error" && source->volume() == 0.6f;
    }
    EXPECT_TRUE(errorSound);

    // The picture zoomed in, the red marker at the tap.
    const engine::Image zoomed = Shoot("zoomed_miss");
    const int mx = static_cast<int>(water->x / 2);
    const int my = kHeight - static_cast<int>(water->y / 2);
    int red = 0;
    for (int dy = -30; dy <= 30; dy += 2) {
        for (int dx = -30; dx <= 30; dx += 2) {
            const int x = std::clamp(mx + dx, 0, kWidth - 1);
            const int y = std::clamp(my + dy, 0, kHeight - 1);
            const engine::Color32 p = zoomed.GetPixel(x, y);
            red += p.r > 190 && p.g < 90 && p.b < 90 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 40) << "the marker's red around (" << mx << ", " << my << ")";

    // --- The HUD's back button: only "Game" stays, no archive, culling and touch stopped, home shown.
    const engine::Rect button = dynamic_cast<engine::RectTransform*>(hud->_returnBtn->transform())->worldRect();
    Tap({button.x + button.width / 2, button.y + button.height / 2});
    ASSERT_TRUE(RunUntil([] { return HomeShown() && !Map::LevelManager::Instance()->IsBusy(); }, 300));
    Frames(2);
    ASSERT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(engine::SceneManager::GetSceneAt(0)->name(), "Game");
    EXPECT_EQ(AssetBundleMgr::Count(), 0u);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_FALSE(EliminateManager::Instance()->IsEliminate());
    EXPECT_FALSE(Touch()->isTouch);
    EXPECT_FALSE(HudShown());
    const engine::Image home = Shoot("home");
    const engine::Image painting =
        *engine::Image::Load(fs::path(PH_SOURCE_DIR) / "content/resources/UI/home_background.png");
    int matching = 0;
    // Beside the card of the main tab, halfway down, the painting shows between the shell's bars.
    for (int i = 0; i < 10; ++i) {
        const int x = 10 + 12 * i;
        const engine::Color32 a = home.GetPixel(x, 500);
        const engine::Color32 b = painting.GetPixel(x, 500);
        matching += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 8 ? 1 : 0;
    }
    EXPECT_GE(matching, 9) << "the home painting beside the card";
}

}  // namespace
