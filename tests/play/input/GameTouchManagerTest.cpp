// The touch layer on a small scene driven by injected input, frame by frame: a 1080 x 1920
// screen, an orthographic camera of size 6 (160 pixels a unit) over a playable rectangle from
// (0, 0) to (20, 40), two items and a cloud cover with colliders, the game root with its tap
// handler, the music manager with "click_error", and the find-it HUD shown over the picture (its
// back button at the top left, its miss marker parked).
//
//     screen (540, 960)  = world (10, 20): the shell
//     screen (860, 960)  = world (12, 20): a cloud cover, with the crab right under it
//     screen (220, 960)  = world (8, 20):  open water

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Delegate.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/EventTouchScale.h"
#include "framework/core/events/ResetLevelBottomItemTip.h"
#include "framework/core/events/ResetSuccessLabelEvent.h"
#include "framework/views/ViewsFixture.h"
#include "game/startup/GameManager.h"
#include "game/state/GameQuality.h"
#include "play/feedback/ClickedMiss.h"
#include "play/feedback/StarTableScreen.h"
#include "play/hud/LevelView.h"
#include "play/input/GameTouchManager.h"
#include "play/level/LevelManager.h"
#include "play/level/LevelStatisticsData.h"
#include "services/analytics/Analytics.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using ph::GameTouchManager;

constexpr Vector2 kShell{540, 960};
constexpr Vector2 kCloud{860, 960};
constexpr Vector2 kWater{220, 960};
// Half the view's width at size 6 on a 1080 x 1920 screen.
constexpr float kHalfWidth = 6.0f * 1080 / 1920;

void ExpectNear3(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class GameTouchManagerTest : public ph::views_test::ViewsFixture {
protected:
    GameTouchManagerTest() {
        ph::LevelView::Register();
        ph::GameQuality::SetQuality(ph::EGameQuality::HIGH);
        ph::Analytics::ClearRecordedCalls();
        ph::GameManager::ResetForTests();

        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 6;
        LookAt({10, 20});

        // The game scene's managers, the root last: it adds its tap handler as it is created.
        engine::GameObject* game = engine::GameObject::Create("Game");
        game->AddComponent<ph::CommonPool>();
        levels = game->AddComponent<ph::Map::LevelManager>();
        music = game->AddComponent<ph::MusicManager>();
        music->clips.push_back(engine::AudioClip::LoadNamed("click_error"));
        touch = game->AddComponent<GameTouchManager>();
        touch->mainCamera = camera;
        root = game->AddComponent<ph::GameManager>();
        touch->OnClickCollider.Add(engine::Delegate<void(engine::Collider2D*)>::Make(
            this, [this](engine::Collider2D* collider) { hits.push_back(collider->name()); }));
        levels->currentGameType = ph::GameType::FindIt;

        Item("shell", {10, 20}, 0);
        Item("cloud", {12, 20}, -1, {2, 2})->SetTag("CloudMask");
        Item("crab", {12, 20}, 0);

        mgr->ShowView<ph::LevelView>();
        Frames(2);
        hud = mgr->GetView<ph::LevelView>();
        // With no touch the touch manager reads the mouse: it rests over the picture, away from
        // the HUD's bars.
        engine::Input::InjectMouseMove({540, 960});
        // The level's rectangle: (0, 0) to (20, 40) once the cloud band is added below the picture.
        touch->StartTouch({0, touch->bottomSpace}, {20, 40});
        Frames(1);
    }
    ~GameTouchManagerTest() override {
        GameTouchManager::IsScaleOPRaiseEvent = false;
        GameTouchManager::IsTouchScaleOPRaiseEvent = false;
        ph::Map::LevelStatisticsData::Reset();
        ph::GameManager::ResetForTests();
        engine::Screen::SetDpi(160);
    }

    static engine::GameObject* Item(const std::string& name, Vector2 at, float z, Vector2 size = {1, 1}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, z});
        go->AddComponent<engine::BoxCollider2D>()->size = size;
        return go;
    }

    void LookAt(Vector2 centre) { camera->transform()->SetPosition({centre.x, centre.y, -10}); }
    Vector3 CameraAt() const { return camera->transform()->position(); }
    Vector3 WorldOf(Vector2 screen) const { return camera->ScreenToWorldPoint({screen.x, screen.y, 0}); }
    // The HUD's back button's centre on the screen.
    Vector2 Button() const {
        const engine::Rect r = dynamic_cast<engine::RectTransform*>(hud->_returnBtn->transform())->worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    ph::ClickedMiss* Marker() const { return hud->ClickedMiss(); }
    // Whether "click_error" plays at 0.6 on an effect player.
    bool ErrorSoundPlays() const {
        for (const auto& source : music->effectSources) {
            if (source->isPlaying() && source->clip()->name() == "click_error" && source->volume() == 0.6f) return true;
        }
        return false;
    }

    // A still press of `seconds` (its first and last frame included) at `at`.
    void Press(Vector2 at, float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        engine::Input::InjectTouch(0, TouchPhase::Began, at);
        Frames(frames - 1);
        engine::Input::InjectTouch(0, TouchPhase::Ended, at);
        Frames(2);
    }
    // A touch that began while touch handling was stopped: the touch update sees only its release.
    void ReleaseFrameOnly(Vector2 at) {
        touch->StopTouch();
        engine::Input::InjectTouch(0, TouchPhase::Began, at);
        Frames(1);
        touch->StartTouch();
        engine::Input::InjectTouch(0, TouchPhase::Ended, at);
        Frames(2);
    }
    // A finger from `from` moving by `by` in `steps` frames, then lifted there.
    void Drag(Vector2 from, Vector2 by, int steps = 1) {
        engine::Input::InjectTouch(0, TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouch(0, TouchPhase::Moved, from + by * (static_cast<float>(i) / steps));
            Frames(1);
        }
        engine::Input::InjectTouch(0, TouchPhase::Ended, from + by);
        Frames(2);
    }
    // Two fingers down at a0 and b0, moved to a1 and b1 on the next frame, then lifted there.
    void Pinch(Vector2 a0, Vector2 b0, Vector2 a1, Vector2 b1) {
        engine::Input::InjectTouch(0, TouchPhase::Began, a0);
        engine::Input::InjectTouch(1, TouchPhase::Began, b0);
        Frames(1);
        engine::Input::InjectTouch(0, TouchPhase::Moved, a1);
        engine::Input::InjectTouch(1, TouchPhase::Moved, b1);
        Frames(1);
        engine::Input::InjectTouch(0, TouchPhase::Ended, a1);
        engine::Input::InjectTouch(1, TouchPhase::Ended, b1);
        Frames(2);
    }

    int Count(const std::string& operation) const {
        int n = 0;
        for (const auto& call : ph::Analytics::RecordedCalls()) n += call.name == operation ? 1 : 0;
        return n;
    }

    engine::AudioSystem audio;
    engine::Camera* camera = nullptr;
    ph::Map::LevelManager* levels = nullptr;
    ph::MusicManager* music = nullptr;
    GameTouchManager* touch = nullptr;
    ph::GameManager* root = nullptr;
    ph::LevelView* hud = nullptr;
    // Names of the colliders handed to OnClickCollider, in order.
    std::vector<std::string> hits;
};

// --- Taps ---

TEST_F(GameTouchManagerTest, StillTouchesSelectOrMissByTheirLengthTheirPlaceAndWhereTheyBegan) {
    struct Case {
        const char* name;
        std::function<void()> gesture;
        std::vector<std::string> selected;
        bool miss;
    };
    const std::vector<Case> cases = {
        {"a 0.2 s tap on an item", [this] { Press(kShell, 0.2f); }, {"shell"}, false},
        {"a 1 s press on an item", [this] { Press(kShell, 1.0f); }, {"shell"}, false},
        {"a touch seen on its release frame only, on an item", [this] { ReleaseFrameOnly(kShell); }, {"shell"}, false},
        {"the same on open water", [this] { ReleaseFrameOnly(kWater); }, {}, false},
        {"a 0.2 s tap on open water", [this] { Press(kWater, 0.2f); }, {}, true},
        {"a 0.4 s press on open water", [this] { Press(kWater, 0.4f); }, {}, false},
        {"a 1 s press on open water", [this] { Press(kWater, 1.0f); }, {}, false},
        // The cover is nearer the camera than the crab under it: neither is taken.
        {"a tap on a cloud cover over an item", [this] { Press(kCloud, 0.2f); }, {}, false},
        {"a tap on an item under the tutorial overlay",
         [this] {
             touch->HaveUIMask = true;
             Press(kShell, 0.2f);
         },
         {}, false},
        {"a tap on open water under the tutorial overlay",
         [this] {
             touch->HaveUIMask = true;
             Press(kWater, 0.2f);
         },
         {}, false},
        {"a touch begun on the button and released over an item",
         [this] { Drag(Button(), kShell - Button(), 3); }, {}, false},
        // Its time counts from leaving the button: a quick release over water is a miss.
        {"a touch begun on the button and released quickly over water",
         [this] { Drag(Button(), kWater - Button(), 3); }, {}, true},
        {"a touch that dragged and came back over the item",
         [this] {
             engine::Input::InjectTouch(0, TouchPhase::Began, kShell);
             Frames(1);
             engine::Input::InjectTouch(0, TouchPhase::Moved, kShell + Vector2{40, 0});
             Frames(1);
             engine::Input::InjectTouch(0, TouchPhase::Moved, kShell);
             Frames(1);
             engine::Input::InjectTouch(0, TouchPhase::Ended, kShell);
             Frames(2);
         },
         {}, false},
        {"a pinch whose fingers lift over the item",
         [this] { Pinch(kShell, kShell + Vector2{100, 0}, kShell, kShell + Vector2{110, 0}); }, {}, false},
        {"a pinch whose fingers lift over water",
         [this] { Pinch(kWater, kWater + Vector2{100, 0}, kWater, kWater + Vector2{110, 0}); }, {}, false},
    };
    for (const Case& c : cases) {
        hits.clear();
        touch->HaveUIMask = false;
        LookAt({10, 20});
        camera->orthographicSize = 6;
        Marker()->ResetMiss();
        music->StopEffectMuisc("click_error");
        // A miss in a find-it level asks for the star row, which this HUD has none of.
        if (c.miss) console.ExpectError("StarTableScreen没有实例");
        c.gesture();
        EXPECT_EQ(hits, c.selected) << c.name;
        EXPECT_EQ(Marker()->IsShowing(), c.miss) << c.name;
        EXPECT_EQ(ErrorSoundPlays(), c.miss) << c.name;
    }
}

TEST_F(GameTouchManagerTest, AMissShowsTheMarkerAtTheTapAndTakesAStarInFindItLevelsWithAStarRow) {
    // The HUD covers the screen around its centre: a screen point's HUD position is its offset from (540, 960).
    Press(kWater, 0.2f);
    console.ExpectError("StarTableScreen没有实例");
    EXPECT_EQ(Marker()->Rect->anchoredPosition(), (kWater - Vector2{540, 960}));
    EXPECT_TRUE(ErrorSoundPlays());
    Frames(55);  // the marker's 0.9 s pulse
    EXPECT_EQ(Marker()->Rect->anchoredPosition(), ph::ClickedMiss::kParked);

    auto* stars = hud->gameObject()->AddComponent<ph::StarTableScreen>();
    struct Case {
        ph::GameType type;
        int taken;
    };
    for (const Case c : {Case{ph::GameType::FindIt, 1}, Case{ph::GameType::Match, 0}, Case{ph::GameType::Events, 0},
                         Case{ph::GameType::Challenge, 0}}) {
        levels->currentGameType = c.type;
        const int before = stars->Subtracted();
        Press({300, 500}, 0.2f);
        EXPECT_EQ(stars->Subtracted() - before, c.taken) << static_cast<int>(c.type);
        EXPECT_TRUE(Marker()->IsShowing()) << static_cast<int>(c.type);
        EXPECT_EQ(Marker()->Rect->anchoredPosition(), Vector2(300 - 540, 500 - 960));
    }
}

TEST_F(GameTouchManagerTest, TheRootsHandlerIsAddedAtItsCreationAndIgnoresAColliderWithoutAnItem) {
    EXPECT_EQ(touch->OnClickCollider.Count({root, &ph::GameManager::OnClickCollider}), 1u);
    Press(kShell, 0.2f);
    EXPECT_EQ(hits, std::vector<std::string>{"shell"});
    EXPECT_FALSE(engine::GameObject::Find("shell")->isDestroying());
}

// A HUD whose miss marker cannot be reached.
class BrokenHud : public ph::LevelViewBase {
public:
    ph::ClickedMiss* ClickedMiss() const override { throw std::runtime_error(" the marker is gone"); }
};

TEST_F(GameTouchManagerTest, AFailingMissTestIsLoggedAndTheFrameGoesOn) {
    root->LevelViewBase = engine::GameObject::Create("Broken HUD")->AddComponent<BrokenHud>();
    console.ExpectError("点击判断出错 the marker is gone");
    Press(kWater, 0.2f);
    EXPECT_FALSE(ErrorSoundPlays()) << "the rest of the miss is skipped";
    // The touch handling goes on: the next drag pans.
    Drag({540, 700}, {160, 0});
    ExpectNear3(CameraAt(), {9, 20, -10}, "a drag after the failure");
}

TEST_F(GameTouchManagerTest, ATouchBegunOnAButtonWaitsForEveryFingerToLift) {
    const Vector3 before = CameraAt();
    const Vector2 button = Button();
    engine::Input::InjectTouch(0, TouchPhase::Began, button);
    Frames(1);
    // Slides onto the picture and drags across it: the picture stays put.
    for (int i = 1; i <= 4; ++i) {
        engine::Input::InjectTouch(0, TouchPhase::Moved, button + (kShell - button) * (static_cast<float>(i) / 4));
        Frames(1);
    }
    ExpectNear3(CameraAt(), before, "while the touch that began on the button is down");
    EXPECT_TRUE(touch->isDowUI);
    engine::Input::InjectTouch(0, TouchPhase::Ended, kShell);
    Frames(2);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(touch->isDowUI);

    // The next touch is the picture's again.
    Press(kShell, 0.2f);
    EXPECT_EQ(hits, std::vector<std::string>{"shell"});
    Drag({540, 1400}, {160, 0});
    ExpectNear3(CameraAt(), before - Vector3{1, 0, 0}, "a drag after the finger lifted");
}

TEST_F(GameTouchManagerTest, TheDragThresholdComesFromTheScreensDensity) {
    struct Case {
        float dpi;
        float threshold;
    };
    for (const Case c : {Case{0, 264 * 0.05f / 2.54f}, Case{160, 160 * 0.05f / 2.54f}, Case{480, 480 * 0.05f / 2.54f}}) {
        engine::Screen::SetDpi(c.dpi);
        touch->StartTouch({0, touch->bottomSpace}, {20, 40});
        EXPECT_NEAR(touch->moveMinimumDistanceResult, c.threshold, 1e-4f) << "dpi " << c.dpi;
    }

    // With no density reported (about 5.2 pixels): a 5 pixel slip is still a tap, 6 pixels a drag.
    engine::Screen::SetDpi(0);
    touch->StartTouch({0, touch->bottomSpace}, {20, 40});
    Drag(kShell, {5, 0});
    EXPECT_EQ(hits, std::vector<std::string>{"shell"});
    hits.clear();
    LookAt({10, 20});
    Drag(kShell, {6, 0});
    EXPECT_TRUE(hits.empty());
}

// --- Pan ---

TEST_F(GameTouchManagerTest, DraggingPansUntilTheViewMeetsTheRectangle) {
    struct Case {
        const char* name;
        Vector2 cameraAt;
        Vector2 fingerBy;  // pixels
        Vector2 expected;  // the camera afterwards
    };
    const float h = kHalfWidth;
    const std::vector<Case> cases = {
        {"free", {10, 20}, {160, 320}, {9, 18}},
        {"left edge half a unit away", {h + 0.5f, 20}, {160, 0}, {h, 20}},
        {"already at the left edge", {h, 20}, {160, 0}, {h, 20}},
        {"right edge half a unit away", {20 - h - 0.5f, 20}, {-160, 0}, {20 - h, 20}},
        {"bottom edge half a unit away", {10, 6.5f}, {0, 320}, {10, 6}},
        {"top edge half a unit away", {10, 33.5f}, {0, -320}, {10, 34}},
        {"a corner", {h + 0.25f, 6.25f}, {160, 160}, {h, 6}},
    };
    for (const Case& c : cases) {
        LookAt(c.cameraAt);
        Drag({540, 700}, c.fingerBy);
        ExpectNear3(CameraAt(), {c.expected.x, c.expected.y, -10}, c.name);
    }

    // A view larger than the rectangle: its right and top edges are kept on the rectangle's.
    touch->SetArea({0, touch->bottomSpace}, {5, 4});
    for (Vector2 by : {Vector2{160, 160}, Vector2{-160, -160}}) {
        LookAt({10, 20});
        Drag({540, 700}, by);
        ExpectNear3(CameraAt(), {5 - h, 4 - 6, -10}, "view larger than the rectangle");
    }
}

// --- Pinch ---

TEST_F(GameTouchManagerTest, SpreadingFingersZoomsInAboutTheirMidpoint) {
    touch->scaleSensitivity = 20;
    const Vector2 a0{200, 400}, b0{300, 400}, a1{175, 400}, b1{325, 400};
    const Vector2 mid{250, 400};
    const Vector3 under = WorldOf(mid);
    // The first two-finger frame only records the fingers; the second zooms by 50 px x 20 / 1000.
    engine::Input::InjectTouch(0, TouchPhase::Began, a0);
    engine::Input::InjectTouch(1, TouchPhase::Began, b0);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6);
    engine::Input::InjectTouch(0, TouchPhase::Moved, a1);
    engine::Input::InjectTouch(1, TouchPhase::Moved, b1);
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 5, 1e-4f);
    ExpectNear3(WorldOf(mid), under, "the picture point between the fingers");
    engine::Input::InjectTouch(0, TouchPhase::Ended, a1);
    engine::Input::InjectTouch(1, TouchPhase::Ended, b1);
    Frames(2);
    EXPECT_NEAR(camera->orthographicSize, 5, 1e-4f);
}

TEST_F(GameTouchManagerTest, SizesStayStrictlyBetweenTheMinimumAndTheTiersMaximum) {
    struct Case {
        const char* name;
        ph::EGameQuality tier;
        float from;
        float fingers;  // change of the fingers' distance, pixels
        float expected;
    };
    const std::vector<Case> cases = {
        {"down to the minimum exactly", ph::EGameQuality::HIGH, 3.5f, 50, 3.5f},
        {"just above the minimum", ph::EGameQuality::HIGH, 3.5f, 40, 3.1f},
        {"up to the maximum exactly", ph::EGameQuality::HIGH, 15.5f, -50, 15.5f},
        {"just below the maximum", ph::EGameQuality::HIGH, 15.5f, -40, 15.9f},
        {"up to the low tier's maximum", ph::EGameQuality::LOW, 11.5f, -50, 11.5f},
        {"just below the low tier's maximum", ph::EGameQuality::LOW, 11.5f, -40, 11.9f},
    };
    // A rectangle far larger than any view, so no zoom-out is undone.
    touch->SetArea({0, touch->bottomSpace}, {400, 400});
    touch->scaleSensitivity = 10;
    for (const Case& c : cases) {
        ph::GameQuality::SetQuality(c.tier);
        LookAt({200, 200});
        camera->orthographicSize = c.from;
        const float half = 200;
        touch->ScaleTouch({540 - half - c.fingers / 2, 960}, {540 + half + c.fingers / 2, 960}, {540 - half, 960},
                          {540 + half, 960});
        EXPECT_NEAR(camera->orthographicSize, c.expected, 1e-4f) << c.name;
    }
    ph::GameQuality::SetQuality(ph::EGameQuality::HIGH);
    EXPECT_FLOAT_EQ(touch->GetMaxScale(), 16);
    ph::GameQuality::SetQuality(ph::EGameQuality::LOW);
    EXPECT_FLOAT_EQ(touch->GetMaxScale(), 12);
}

TEST_F(GameTouchManagerTest, ZoomingOutKeepsTheScreenPointOfTheEdgesTheViewTouches) {
    // Rectangle (0, 0) to (40, 60); at size 6 the view is 6.75 x 12 units.
    touch->SetArea({0, touch->bottomSpace}, {40, 60});
    touch->scaleSensitivity = 10;
    const float h = kHalfWidth;
    const float w = 1080, ht = 1920;
    const Vector2 mid{300, 500};
    struct Case {
        const char* name;
        Vector2 cameraAt;
        Vector2 anchor;  // the screen point whose picture point stays
    };
    const std::vector<Case> cases = {
        {"none", {20, 30}, mid},
        {"bottom", {20, 6}, {w / 2, 0}},
        {"left", {h, 30}, {0, ht / 2}},
        {"left, 0.15 inside", {h + 0.15f, 30}, {0, ht / 2}},
        {"top", {20, 54}, {w / 2, ht}},
        {"right", {40 - h, 30}, {w, ht / 2}},
        {"left and top", {h, 54}, {0, ht}},
        {"top and right", {40 - h, 54}, {w, ht}},
        {"bottom and left", {h, 6}, {0, 0}},
        {"right and bottom", {40 - h, 6}, {w, 0}},
    };
    for (const Case& c : cases) {
        LookAt(c.cameraAt);
        camera->orthographicSize = 6;
        const Vector3 kept = WorldOf(c.anchor);
        // Fingers 50 px closer about `mid`: 0.5 units farther.
        touch->ScaleTouch(mid - Vector2{75, 0}, mid + Vector2{75, 0}, mid - Vector2{100, 0}, mid + Vector2{100, 0});
        EXPECT_NEAR(camera->orthographicSize, 6.5f, 1e-4f) << c.name;
        ExpectNear3(WorldOf(c.anchor), kept, c.name);
    }
}

TEST_F(GameTouchManagerTest, AZoomOutThatWouldShowOutsideTheRectangleIsUndoneInTheSameFrame) {
    // The left edge 0.3 units inside the rectangle: not touching, so the fingers' midpoint (the
    // screen's centre) is kept, and 1 unit more of size would show 0.26 units beyond the edge.
    touch->scaleSensitivity = 10;
    LookAt({kHalfWidth + 0.3f, 20});
    const Vector3 before = CameraAt();
    engine::Input::InjectTouch(0, TouchPhase::Began, {340, 960});
    engine::Input::InjectTouch(1, TouchPhase::Began, {740, 960});
    Frames(1);
    engine::Input::InjectTouch(0, TouchPhase::Moved, {390, 960});
    engine::Input::InjectTouch(1, TouchPhase::Moved, {690, 960});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6);
    ExpectNear3(CameraAt(), before, "the camera after the undone zoom-out", 1e-5f);

    // Half a unit more shows nothing outside: taken.
    engine::Input::InjectTouch(0, TouchPhase::Moved, {415, 960});
    engine::Input::InjectTouch(1, TouchPhase::Moved, {665, 960});
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 6.5f, 1e-4f);
    engine::Input::InjectTouch(0, TouchPhase::Ended, {415, 960});
    engine::Input::InjectTouch(1, TouchPhase::Ended, {665, 960});
    Frames(2);
}

TEST_F(GameTouchManagerTest, AWheelNotchIsAPinchOfPinchDeltaAboutThePointer) {
    touch->scaleSensitivity = 20;
    const Vector2 pointer{300, 700};
    engine::Input::InjectMouseMove(pointer);
    Frames(1);
    const Vector3 under = WorldOf(pointer);
    // Away from the user: the fingers spread by 40 px, 0.8 units closer.
    engine::Input::InjectWheel({0, 1});
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 6 - 40 * 20 / 1000.0f, 1e-4f);
    ExpectNear3(WorldOf(pointer), under, "the picture point under the pointer");
    // Back: farther again, under the same bounds as fingers.
    engine::Input::InjectWheel({0, -1});
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 6, 1e-4f);
    camera->orthographicSize = 3.5f;
    engine::Input::InjectWheel({0, 1});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.5f);
}

// --- Focusing a point ---

TEST_F(GameTouchManagerTest, JudgeWhetherCameraIsOutCentresThePointAtTheClosestZoomInsideTheRectangle) {
    touch->SetArea({0, touch->bottomSpace}, {40, 60});
    touch->minScale = 3;
    // At size 3 the view is 3.375 x 6 units.
    const float h = 3.0f * 1080 / 1920;
    struct Case {
        const char* name;
        Vector3 point;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {"inside", {10, 20, 5}, {10, 20, 5}},
        {"near the left edge", {1, 20, 0}, {h, 20, 0}},
        {"near the right edge", {39.5f, 20, 0}, {40 - h, 20, 0}},
        {"near the bottom", {10, 1, 0}, {10, 3, 0}},
        {"near the top", {10, 59, 0}, {10, 57, 0}},
        {"the lower-left corner", {0, 0, -10}, {h, 3, -10}},
    };
    LookAt({20, 30});
    camera->orthographicSize = 6;
    for (const Case& c : cases) {
        ExpectNear3(touch->JudgeWhetherCameraIsOut(c.point), c.expected, c.name);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 6) << c.name;
        ExpectNear3(CameraAt(), {20, 30, -10}, c.name);
    }
}

// --- Events, reports and deferred actions ---

TEST_F(GameTouchManagerTest, EventsOfTouchesAndPinchesFollowTheStaticSwitches) {
    int tips = 0, labels = 0, scales = 0;
    auto& bus = ph::EventMgr::Instance();
    const auto onTip = ph::EventMgr::EventDelegate<ph::ResetLevelBottomItemTip>::Make(
        this, [&tips](const ph::ResetLevelBottomItemTip&) { ++tips; });
    const auto onLabel = ph::EventMgr::EventDelegate<ph::ResetSuccessLabelEvent>::Make(
        this, [&labels](const ph::ResetSuccessLabelEvent&) { ++labels; });
    const auto onScale =
        ph::EventMgr::EventDelegate<ph::EventTouchScale>::Make(this, [&scales](const ph::EventTouchScale&) { ++scales; });
    bus.AddListener(onTip);
    bus.AddListener(onLabel);
    bus.AddListener(onScale);

    struct Case {
        const char* name;
        bool scaleSwitch, touchSwitch;
        bool pinch;
        int tips, labels, scales;
    };
    // A still touch is 3 frames (began, still, ended): the label hides on the first and on every
    // one-finger frame. A pinch raises the tip and the label once, as it begins, and zooms on
    // its second and third two-finger frames.
    const std::vector<Case> cases = {
        {"touch, no switch", false, false, false, 1, 4, 0},
        {"touch, pinch switch only", true, false, false, 1, 4, 0},
        {"touch, both switches", true, true, false, 1, 4, 4},
        {"pinch, no switch", false, false, true, 1, 1, 0},
        {"pinch, pinch switch", true, false, true, 1, 1, 2},
        {"pinch, both switches", true, true, true, 1, 1, 3},
    };
    for (const Case& c : cases) {
        GameTouchManager::IsScaleOPRaiseEvent = c.scaleSwitch;
        GameTouchManager::IsTouchScaleOPRaiseEvent = c.touchSwitch;
        tips = labels = scales = 0;
        LookAt({10, 20});
        camera->orthographicSize = 6;
        if (c.pinch) {
            Pinch(kWater, kWater + Vector2{100, 0}, kWater, kWater + Vector2{110, 0});
        } else {
            Press(kShell, 3 / 60.0f);
        }
        EXPECT_EQ(tips, c.tips) << c.name;
        EXPECT_EQ(labels, c.labels) << c.name;
        EXPECT_EQ(scales, c.scales) << c.name;
    }
    bus.RemoveListener(onTip);
    bus.RemoveListener(onLabel);
    bus.RemoveListener(onScale);
}

TEST_F(GameTouchManagerTest, TheFirstDragAndTheFirstZoomAreReportedOnceOutsideChallenges) {
    levels->currentMapID = "ocean";
    ph::Map::LevelStatisticsData::mapTime = 1.5f;

    levels->currentGameType = ph::GameType::Challenge;
    Drag({540, 1400}, {40, 0});
    Pinch(kWater, kWater + Vector2{100, 0}, kWater, kWater + Vector2{110, 0});
    EXPECT_EQ(Count("FirstDrag") + Count("FirstZoom"), 0);
    EXPECT_TRUE(ph::Analytics::IS_FIRST_DRAG());
    EXPECT_TRUE(ph::Analytics::IS_FIRST_ZOOM());

    levels->currentGameType = ph::GameType::FindIt;
    for (int i = 0; i < 3; ++i) {
        Drag({540, 1400}, {40, 0}, 2);
        Pinch(kWater, kWater + Vector2{100, 0}, kWater, kWater + Vector2{110, 0});
        engine::Input::InjectWheel({0, 1});
        Frames(1);
    }
    ASSERT_EQ(Count("FirstDrag"), 1);
    ASSERT_EQ(Count("FirstZoom"), 1);
    for (const auto& call : ph::Analytics::RecordedCalls()) {
        if (call.name == "FirstDrag" || call.name == "FirstZoom") {
            EXPECT_EQ(call.args, (std::vector<std::string>{"1", "ocean", "1500"})) << call.name;
        }
    }
    EXPECT_FALSE(ph::Analytics::IS_FIRST_DRAG());
    EXPECT_FALSE(ph::Analytics::IS_FIRST_ZOOM());
}

TEST_F(GameTouchManagerTest, DeferredActionsRunAtTheNextTouchUpdateOnly) {
    std::vector<int> ran;
    touch->NextFunction<int>([&](int value) {
        ran.push_back(value);
        // Deferred from inside a deferred action: the update after.
        touch->NextFunction<int>([&ran](int later) { ran.push_back(later); }, value + 1);
    }, 7);
    EXPECT_TRUE(ran.empty());
    touch->StopTouch();
    Frames(2);
    EXPECT_TRUE(ran.empty()) << "no touch update while touch handling is stopped";
    touch->StartTouch();
    Frames(1);
    EXPECT_EQ(ran, std::vector<int>{7});
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{7, 8}));
    Frames(3);
    EXPECT_EQ(ran, (std::vector<int>{7, 8}));
}

}  // namespace
