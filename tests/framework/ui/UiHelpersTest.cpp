/*
 * Tests the UI helpers against a fixed screen of 1000 x 2000 pixels, so that expected anchors,
 * points and scales can be worked out by hand. Components are added to objects, frames are run to
 * let adapters and tweens act, and the resulting transforms are compared. Screen, banner height,
 * player data and configuration are shared static state, which the fixture sets before each test
 * and resets afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/UpdateBannerHeightEvent.h"
#include "framework/ui/AdapterSafeArea.h"
#include "framework/ui/ButtonAnimation.h"
#include "framework/ui/ExtensionFounction.h"
#include "framework/ui/RectTransformTool.h"
#include "framework/views/CurveUtil.h"
#include "framework/views/ViewMgr.h"
#include "game/config/InterstitialConfig.h"
#include "game/state/PlayerDataMgr.h"
#include "sdk/ads/AdBanner.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

class UiHelpersTest : public test_support::EngineTest {
protected:
    UiHelpersTest() {
        // Tweens move only while a manager is installed in the player that runs the frames; the
        // button and parabola tests depend on it.
        engine::TweenManager::Install(player);
        engine::Screen::SetSize(1000, 2000);
        engine::Screen::SetDpi(320);
        engine::Screen::SetSafeArea(std::nullopt);
        sdk::ads::SetAdaptiveBannerHeightForTests(50);
        AdapterBannerSafeArea::ResetForTests();
        PlayerDataMgr::Instance().ResetForTests();
        GameConfig::Clear();
        // The configuration is registered afresh after Clear, so nothing an earlier test
        // registered can decide whether banners show.
        GameConfig::RegisterConfig(std::make_shared<InterstitialConfig>());
    }
    ~UiHelpersTest() override {
        // Later fixtures may count on the usual screen, so the size and density changed above are
        // put back.
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetDpi(160);
        engine::Screen::SetSafeArea(std::nullopt);
        AdapterBannerSafeArea::ResetForTests();
        PlayerDataMgr::Instance().ResetForTests();
        GameConfig::Clear();
    }
    // Anchors are fractions of the screen; the tolerance of 1e-4 is 0.2 pixels on a height of
    // 2000.
    static void ExpectAnchors(const engine::RectTransform* panel, engine::Vector2 min, engine::Vector2 max) {
        EXPECT_NEAR(panel->anchorMin().x, min.x, 1e-4f);
        EXPECT_NEAR(panel->anchorMin().y, min.y, 1e-4f);
        EXPECT_NEAR(panel->anchorMax().x, max.x, 1e-4f);
        EXPECT_NEAR(panel->anchorMax().y, max.y, 1e-4f);
    }
};

TEST_F(UiHelpersTest, SafeAreaAnchorsFollowTheSafeAreaAndTheBanner) {
    struct Case {
        const char* name;
        std::optional<engine::Rect> safeArea;
        bool bannerRemoved;
        engine::Vector2 min, max;              // AdapterSafeArea
        engine::Vector2 bannerMin, bannerMax;  // AdapterBannerSafeArea: 50 dp at 320 dpi = 100 px
    };
    // Each anchor is an edge divided by the screen size. For the notch, the bottom is 60 / 2000 =
    // 0.03 and the top (60 + 1860) / 2000 = 0.96; a banner adds 100 / 2000 = 0.05 to the bottom,
    // giving 0.08. The banner sits on top of the safe area's lower inset instead of overlapping
    // it, and the other three edges match the plain adapter.
    const std::vector<Case> cases{
        {"whole screen", std::nullopt, false, {0, 0}, {1, 1}, {0, 0.05f}, {1, 1}},
        {"notch and home bar",
         engine::Rect{0, 60, 1000, 1860},
         false,
         {0, 0.03f},
         {1, 0.96f},
         {0, 0.08f},
         {1, 0.96f}},
        {"landscape insets",
         engine::Rect{100, 0, 800, 2000},
         false,
         {0.1f, 0},
         {0.9f, 1},
         {0.1f, 0.05f},
         {0.9f, 1}},
        {"banners removed",
         engine::Rect{0, 60, 1000, 1860},
         true,
         {0, 0.03f},
         {1, 0.96f},
         {0, 0.03f},
         {1, 0.96f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The safe area and the removal flag are set before the panels exist, so one frame is
        // enough for both adapters to apply them.
        engine::Screen::SetSafeArea(c.safeArea);
        // Banners go with the player's removal of advertisements (the section's switch is on).
        PlayerDataMgr::Instance().playerData.IsNoAd = c.bannerRemoved;
        auto* plain = engine::RectTransform::Create("Plain");
        plain->gameObject()->AddComponent<AdapterSafeArea>();
        auto* banner = engine::RectTransform::Create("Banner");
        banner->gameObject()->AddComponent<AdapterBannerSafeArea>();
        Frames(1);
        ExpectAnchors(plain, c.min, c.max);
        ExpectAnchors(banner, c.bannerMin, c.bannerMax);
        EXPECT_FLOAT_EQ(AdapterBannerSafeArea::BannerHeight(), c.bannerRemoved ? 0.0f : 100.0f);
        // The panels go, with a frame for it to take effect, before the next case changes the
        // shared screen state.
        engine::Destroy(plain->gameObject());
        engine::Destroy(banner->gameObject());
        Frames(1);
    }
}

TEST_F(UiHelpersTest, AdaptersApplyAgainAfterARotationAndABannerChange) {
    auto* plain = engine::RectTransform::Create("Plain");
    plain->gameObject()->AddComponent<AdapterSafeArea>();
    auto* banner = engine::RectTransform::Create("Banner");
    banner->gameObject()->AddComponent<AdapterBannerSafeArea>();
    Frames(1);
    // After the turn the width is 2000 and the height 1000: the sides become 100 / 2000 = 0.05 and
    // 1900 / 2000 = 0.95, while the same 100 pixel banner now takes 100 / 1000 = 0.1 of the
    // height.
    engine::Screen::SetSize(2000, 1000);
    engine::Screen::SetSafeArea(engine::Rect{100, 0, 1800, 1000});
    Frames(1);
    ExpectAnchors(plain, {0.05f, 0}, {0.95f, 1});
    ExpectAnchors(banner, {0.05f, 0.1f}, {0.95f, 1});

    // Banners switched off remotely: the event carries 0 and the panel reaches down at once.
    EventMgr::Instance().Raise(UpdateBannerHeightEvent(0));
    // No frame runs between the event and this check, so the adapter must apply the height inside
    // its event handler and not wait for an update.
    ExpectAnchors(banner, {0.05f, 0}, {0.95f, 1});
    EXPECT_EQ(AdapterBannerSafeArea::BannerHeight(), 0.0f);
    engine::Destroy(banner->gameObject());
    Frames(1);
    // The destroyed adapter stopped listening: nothing takes the new height.
    EventMgr::Instance().Raise(UpdateBannerHeightEvent(150));
    EXPECT_EQ(AdapterBannerSafeArea::BannerHeight(), 0.0f);
}

TEST_F(UiHelpersTest, APressShrinksOnlyAnInteractableButtonAndAReleaseAlwaysScalesBack) {
    struct Case {
        const char* name;
        bool interactable;
        float pressedScale;
    };
    for (const Case& c :
         std::vector<Case>{{"interactable", true, 0.85f}, {"not interactable", false, 1.0f}}) {
        SCOPED_TRACE(c.name);
        auto* rt = engine::RectTransform::Create("Button");
        // The scale starts at 2, not 1, to show that a press multiplies the button's own scale: 2
        // * 0.85 = 1.7. It is set before ButtonAnimation is added, and it is the value a release
        // returns to.
        rt->SetLocalScale({2, 2, 1});
        rt->gameObject()->AddComponent<engine::ui::Image>();
        // The button comes before the animation because MyButton is checked straight after the
        // animation is added, with no frame in between.
        auto* button = rt->gameObject()->AddComponent<engine::Button>();
        auto* anim = rt->gameObject()->AddComponent<ButtonAnimation>();
        EXPECT_EQ(anim->MyButton.get(), button);
        // Opaque white as the disabled colour means a disabled button is not tinted.
        EXPECT_EQ(button->colors.disabledColor, (engine::Color{1, 1, 1, 1}));
        button->SetInteractable(c.interactable);
        engine::PointerEventData data;
        // The handlers are called directly, so the press reaches the animation even when the
        // button is not interactable; the animation itself has to check that.
        anim->OnPointerDown(data);
        Frames(12);  // past the 0.15 s press
        EXPECT_NEAR(rt->localScale().x, 2 * c.pressedScale, 1e-4f);
        EXPECT_NEAR(rt->localScale().y, 2 * c.pressedScale, 1e-4f);

        rt->SetLocalScale({1.5f, 1.5f, 1});  // moved by something else: the release still goes back
        anim->OnPointerUp(data);
        // The release runs in both cases: a button that ignored the press is still brought from
        // 1.5 back to 2.
        Frames(18);  // past the 0.25 s release
        EXPECT_NEAR(rt->localScale().x, 2, 1e-4f);
        EXPECT_NEAR(rt->localScale().z, 1, 1e-4f);
        engine::Destroy(rt->gameObject());
        Frames(1);
    }
}

TEST_F(UiHelpersTest, AParabolicMoveEndsOnTheTargetAndRefusesDegenerateArcs) {
    auto* go = engine::GameObject::Create("Coin");
    int done = 0;
    engine::Tween move =
        CurveUtil::DoParabolaMove(go->transform(), {0, 0, 0}, {10, 0, 0}, 60, 0.5f, [&] { ++done; });
    ASSERT_TRUE(move.IsActive());
    // 15 frames fall inside the 0.5 s move and the next 20 carry it past its end.
    Frames(15);
    EXPECT_GT(go->transform()->position().y, 1.0f);  // halfway, the arc is above the line
    Frames(20);
    EXPECT_NEAR(go->transform()->position().x, 10, 1e-3f);
    EXPECT_NEAR(go->transform()->position().y, 0, 1e-3f);
    EXPECT_EQ(done, 1);

    // A refused move is logged and hands over to its callback at once, so a caller that carries
    // on there is never left waiting; without a callback it is only logged.
    struct Refused {
        const char* name;
        bool hasTransform;
        float angle;
        int points;
    };
    // 270 and -90 degrees are the same direction, so both spellings must be caught. Straight down
    // is vertical and has no arc that could reach a target to the side, and a single point makes
    // no path.
    const std::vector<Refused> refused{{"straight down", true, 270, 10},
                                       {"straight down, negative", true, -90, 10},
                                       {"one point", true, 30, 1},
                                       {"no transform", false, 30, 10}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        engine::Transform* target = r.hasTransform ? go->transform() : nullptr;
        // The object is parked away from both the start (0, 0, 0) and the target, so even a single
        // jump to the start of the path would be noticed.
        go->transform()->SetPosition({3, 4, 0});
        console.Clear();
        console.ExpectErrors(2);  // one for each of the two refused moves below
        int calls = 0;
        engine::Tween refusedMove =
            CurveUtil::DoParabolaMove(target, {0, 0, 0}, {10, 0, 0}, r.angle, 0.5f, [&] { ++calls; }, r.points);
        EXPECT_FALSE(refusedMove.IsActive());
        EXPECT_EQ(calls, 1) << "the callback runs when the move is refused";
        EXPECT_EQ(console.Errors().size(), 1u);
        // 40 frames outlast the 0.5 s duration, so a tween left running by mistake would call back
        // a second time or move the object.
        Frames(40);
        EXPECT_EQ(calls, 1) << "and only then";
        EXPECT_EQ(go->transform()->position(), (engine::Vector3{3, 4, 0})) << "nothing moves";
        // Clearing lets the second refusal be counted from zero, and shows that a null callback
        // still logs exactly one error.
        console.Clear();
        EXPECT_FALSE(CurveUtil::DoParabolaMove(target, {0, 0, 0}, {10, 0, 0}, r.angle, 0.5f, nullptr, r.points)
                         .IsActive());
        EXPECT_EQ(console.Errors().size(), 1u);
    }
}

TEST_F(UiHelpersTest, ScreenPointsReachARectangleThroughTheCameraGiven) {
    // A world camera 10 units above and below its centre on the 1000 x 2000 screen: 100 pixels
    // per world unit, the world origin at the screen's centre (500, 1000).
    auto* cameraObject = engine::GameObject::Create("WorldCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    // A marker in the world: 2 x 2 units around (2, 3), so screen pixels 600..800 by 1200..1400.
    auto* marker = engine::RectTransform::Create("Marker");
    marker->SetSizeDelta({2, 2});
    marker->SetPosition({2, 3, 0});
    // A 100 x 100 box in the middle of a screen-space canvas: pixels 450..550 by 950..1050.
    auto* canvas = engine::RectTransform::Create("Canvas");
    // UpdateRect gives the canvas its size at once, since no frame runs in this test before the
    // box is measured.
    canvas->gameObject()->AddComponent<engine::Canvas>()->UpdateRect();
    auto* box = engine::RectTransform::Create("Box", canvas);
    box->SetSizeDelta({100, 100});

    struct Case {
        const char* name;
        const engine::RectTransform* rect;
        engine::Vector2 screen;
        const engine::Camera* camera;
        bool inside;
    };
    // Through the camera a pixel (px, py) becomes ((px - 500) / 100, (py - 1000) / 100). So (610,
    // 1210) is (1.1, 2.1), inside the marker's 1..3 by 2..4, and (850, 1300) is (3.5, 3), outside.
    // Without a camera the point is taken as it stands, which is why (2, 3) then hits the marker.
    // A rectangle on the screen-space canvas ignores the camera, and a null rectangle contains
    // nothing.
    const std::vector<Case> cases{
        {"marker's centre through the camera", marker, {700, 1300}, camera, true},
        {"marker's corner through the camera", marker, {610, 1210}, camera, true},
        {"beside the marker through the camera", marker, {850, 1300}, camera, false},
        {"marker's centre as screen-space", marker, {700, 1300}, nullptr, false},
        {"world units read as pixels through the camera", marker, {2, 3}, camera, false},
        {"world units read as pixels without a camera", marker, {2, 3}, nullptr, true},
        {"canvas box without a camera", box, {500, 1000}, nullptr, true},
        {"canvas box with the camera: still pixels", box, {540, 1040}, camera, true},
        {"beside the canvas box with the camera", box, {600, 1000}, camera, false},
        {"no rectangle", nullptr, {0, 0}, camera, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectTransformTool::RectangleContainsScreenPoint(c.rect, c.screen, c.camera), c.inside) << c.name;
    }

    // The view camera carries screen points into the world's rectangles the same way.
    auto* mgr = engine::GameObject::Create("ViewRoot")->AddComponent<ViewMgr>();
    // These helpers take no camera argument: they use the one held by the ViewMgr, so it must be
    // set before the calls below.
    mgr->ViewCamera = camera;
    ASSERT_EQ(RectTransformTool::viewCamera(), camera);
    EXPECT_TRUE(engine::ApproximatelyEqual(RectTransformTool::GetScreenPointToWorldPoint(marker, {750, 1250}),
                                           {2.5f, 2.5f, 0}, 1e-4f));
    // The world point is (2.5, 2.5) and the marker's centre (2, 3), which leaves (0.5, -0.5) in
    // local units.
    const engine::Vector2 local = RectTransformTool::GetScreenPointToLocalPoint(marker, {750, 1250});
    EXPECT_NEAR(local.x, 0.5f, 1e-4f);
    EXPECT_NEAR(local.y, -0.5f, 1e-4f);
    EXPECT_TRUE(engine::ApproximatelyEqual(RectTransformTool::GetScreenPointToWorldPoint(box, {750, 1250}),
                                           {750, 1250, 0}, 1e-4f));
    // With no view camera even the marker's point passes through as plain pixels.
    mgr->ViewCamera = nullptr;
    EXPECT_TRUE(engine::ApproximatelyEqual(RectTransformTool::GetScreenPointToWorldPoint(marker, {750, 1250}),
                                           {750, 1250, 0}, 1e-4f));
}

TEST_F(UiHelpersTest, ExtensionsAndLayoutFlips) {
    auto* parent = engine::RectTransform::Create("Parent");
    for (const char* name : {"a", "b"}) engine::RectTransform::Create(name, parent);
    std::vector<std::string> names;
    // The size check adds the extra child once; adding one at each step would keep the loop going
    // for ever.
    for (engine::Transform* child : ExtensionFounction::GetChildrens(parent)) {
        names.push_back(child->gameObject()->name());
        if (names.size() == 1)
            engine::RectTransform::Create("added", parent);  // seen: the count is read each step
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "added"}));

    auto sprite =
        ExtensionFounction::GetSprite(engine::Texture::FromImage(engine::Image(10, 8, {0, 0, 0, 255}), "t"));
    // One pixel is trimmed from each side: 10 x 8 becomes 8 x 6, starting at (1, 1).
    EXPECT_EQ(sprite->rect, (engine::Rect{1, 1, 8, 6}));

    // 0.5 * 255 = 127.5 is rounded up to 128, hex 80; alpha does not appear in the tag.
    EXPECT_EQ(ExtensionFounction::ColorTag("hi", {1, 0.5f, 0, 1}), "<color=#FF8000>hi</color>");
    console.Clear();
    ExtensionFounction::LogColor("w", {1, 0, 0, 1}, LogType::Warning);
    // A warning leaves no console line at all, whereas an error is logged and the Assert type
    // throws.
    EXPECT_TRUE(console.Lines().empty());
    console.ExpectError("> <color=#FF0000>e</color>");
    ExtensionFounction::LogColor("e", {1, 0, 0, 1}, LogType::Error);
    EXPECT_EQ(console.Errors().size(), 1u);
    EXPECT_THROW(ExtensionFounction::LogColor("x", {1, 0, 0, 1}, LogType::Assert), std::out_of_range);

    auto* rt = engine::RectTransform::Create("Flip", parent);
    rt->SetAnchors({0, 0.2f}, {0.3f, 0.4f});
    rt->SetPivot({0.25f, 0.5f});
    rt->SetAnchoredPosition({40, 10});
    // Mirroring turns x into 1 - x and swaps the two anchors so that min stays below max: 0..0.3
    // becomes 0.7..1. The pivot goes from 0.25 to 0.75 and the offset from 40 to -40, while the
    // vertical anchors keep their values.
    RectTransformTool::FlipLayoutOnAxis(rt, RectTransformTool::Axis::Horizontal, false, false);
    ExpectAnchors(rt, {0.7f, 0.2f}, {1, 0.4f});
    EXPECT_NEAR(rt->pivot().x, 0.75f, 1e-5f);
    EXPECT_NEAR(rt->anchoredPosition().x, -40, 1e-4f);
}

}  // namespace
}  // namespace ph
