// The props as the player sees them, drawn headless at 540 x 960 over the packaged "ocean" picture:
// the shipped magnifier circle (the "MagnifierCircle" object of the game scene) pulsing over the
// first find-it item, a HUD canvas with the magnifier button holding 3, one with none (the plus
// badge) and the hourglass button holding 2, all with the shipped icons, and a granted magnifier
// half-way through its flight onto the first button. With time stopped the same frame is drawn
// again under the spotlight over a 200 x 100 button: inside the hole every pixel keeps its colour,
// outside it is the colour x 0.34; and once more without the circle, to show what the circle adds.
// The pictures go to <build>/props_play.png and <build>/props_spotlight.png.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/content/ArchiveSprites.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectTree.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "game/content/PictureContent.h"
#include "game/state/PlayerDataMgr.h"
#include "play/feedback/AripartLine.h"
#include "play/hud/HudFixture.h"
#include "play/input/InteractionItem.h"
#include "play/props/OceanPicture.h"
#include "play/props/PropButtons.h"
#include "play/props/RewardControl.h"
#include "play/props/TipShaderController.h"
#include "play/props/UseMagnifier.h"

namespace {

using namespace ph;
using namespace picture_content;
using engine::Color32;
using engine::Vector2;


class PropsScreenshotTest : public hud_test::HudFixture {
protected:
    PropsScreenshotTest() {
        Map::InteractionItem::Register();
        AripartLine::Register();
        UseMagnifier::Register();
        engine::ArchiveSprites::Install();
        renderer = engine::OffscreenRenderer::Create({540, 960}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
        camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    }
    ~PropsScreenshotTest() override {
        engine::Time::SetTimeScale(1);
        engine::SpriteResolver::Set({});
        PlayerDataMgr::Instance().ResetForTests();
    }

    // The game scene's magnifier circle, built from the shipped scene file.
    static UseMagnifier* ShippedCircle() {
        const auto scene = nlohmann::json::parse(ReadFile(kContent / "resources/Scenes/Game.json"));
        const nlohmann::json* node = nullptr;
        std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& n) {
            if (n.value("name", "") == "MagnifierCircle") node = &n;
            if (const auto children = n.find("children"); children != n.end()) {
                for (const auto& child : *children) find(child);
            }
        };
        for (const auto& root : scene.at("roots")) find(root);
        if (node == nullptr) return nullptr;
        engine::GameObject* built = engine::ObjectTree::Build(*node);
        return built ? built->GetComponent<UseMagnifier>() : nullptr;
    }

    static engine::ui::Image* Sprite(engine::ui::Image* image, const char* key) {
        image->sprite = engine::SpriteResolver::Resolve(key);
        image->raycastTarget = false;
        return image;
    }

    // A prop button as a HUD lays it out: the plate, the icon, the plus badge and the count badge
    // with its number at the upper right.
    template <typename Prop>
    Prop* PropButton(const std::string& name, Vector2 at, const char* plate) {
        engine::RectTransform* rt = Box(name, canvas, at, {160, 160});
        Sprite(rt->gameObject()->template AddComponent<engine::ui::Image>(), plate);
        auto* prop = rt->gameObject()->template AddComponent<Prop>();
        prop->propBtn = rt->gameObject()->template AddComponent<engine::Button>();
        prop->propIcon = Sprite(Box("Icon", rt, {0, 0}, {100, 100})->gameObject()->template AddComponent<engine::ui::Image>(), "");
        prop->addIcon = Box("Add", rt, {58, 58}, {64, 64});
        Sprite(prop->addIcon->gameObject()->template AddComponent<engine::ui::Image>(), "UI/prop_plus_badge");
        prop->countIcon = Box("Count", rt, {58, 58}, {64, 64});
        Sprite(prop->countIcon->gameObject()->template AddComponent<engine::ui::Image>(), "UI/prop_count_badge");
        auto* number = Box("Number", prop->countIcon.get(), {0, 0}, {64, 64})->gameObject()->template AddComponent<engine::Text>();
        number->fontSize = 40;
        number->color = {1, 1, 1, 1};
        number->alignment = engine::TextAnchor::MiddleCenter;
        number->raycastTarget = false;
        prop->count = number;
        prop->InitPropPanel();
        return prop;
    }

    static engine::RectTransform* Box(const std::string& name, engine::Transform* parent, Vector2 offset, Vector2 size) {
        engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        return rt;
    }

    engine::Image Shoot() {
        Frames(1);
        return renderer->ReadPixels();
    }
    // The output pixel of a screen point (y up).
    static Color32 At(const engine::Image& frame, Vector2 screen) {
        const int x = static_cast<int>(screen.x / 2);
        const int y = static_cast<int>(screen.y / 2);
        return frame.GetPixel(x, frame.height() - 1 - y);
    }
    Vector2 OnScreen(engine::Vector3 world) const { return camera->WorldToScreenPoint(world).xy(); }
    static int Distance(Color32 a, Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }

    props_test::OceanPicture ocean;
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
    engine::Camera* camera = nullptr;
    engine::RectTransform* canvas = nullptr;
};

TEST_F(PropsScreenshotTest, ButtonsAFlightTheCircleOverOceanAndTheSpotlight) {
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(ocean.Load());
    engine::Transform* item = ocean.firstItem;
    const Vector2 centre = UseMagnifier::GetCenterPoint(*item);
    camera->transform()->SetPosition({centre.x, centre.y, -10});
    camera->orthographicSize = 4;
    UseMagnifier* circle = ShippedCircle();
    ASSERT_NE(circle, nullptr);
    circle->ShowCircle(item);

    // The HUD canvas over the picture: the buttons along the bottom, the button under the spotlight.
    canvas = engine::RectTransform::Create("HudCanvas");
    canvas->gameObject()->AddComponent<engine::Canvas>()->sortingOrder = 10;
    canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    canvas->GetComponent<engine::Canvas>()->UpdateRect();
    PlayerDataMgr::Instance().playerData.MagnifierCount = 3;
    PlayerDataMgr::Instance().playerData.TimerCount = 2;
    auto* three = PropButton<MagnifiersProp>("Magnifiers3", {-300, -760}, "UI/prop_magnifier_button");
    auto* hourglasses = PropButton<HourglassesProp>("Hourglasses2", {300, -760}, "UI/prop_hourglass_button");
    PlayerDataMgr::Instance().playerData.MagnifierCount = 0;
    auto* none = PropButton<MagnifiersProp>("Magnifiers0", {0, -760}, "UI/prop_magnifier_button");
    ASSERT_TRUE(RunUntil([&] { return three->propIcon->sprite && none->propIcon->sprite && hourglasses->propIcon->sprite; }));
    EXPECT_TRUE(three->countIcon->gameObject()->activeSelf());
    EXPECT_EQ(three->count->text, "3");
    EXPECT_TRUE(none->addIcon->gameObject()->activeSelf());
    EXPECT_EQ(hourglasses->count->text, "2");

    // The granted magnifier: from the middle of the screen along a curve onto the first button.
    auto* flying = Sprite(Box("Reward", canvas, {200, 0}, {120, 120})->gameObject()->AddComponent<engine::ui::Image>(), "");
    flying->sprite = three->propIcon->sprite;
    engine::RectTransform* control = Box("Control", canvas, {-400, -200}, {0, 0});
    three->gameObject()->AddComponent<engine::Animator>()->AddState("idle", 1, true);
    auto* reward = canvas->gameObject()->AddComponent<RewardControl>();
    reward->startPoint = flying->transform();
    reward->controlPoint = control;
    reward->endPoint = three->transform();
    reward->InitRewardControl();
    const Vector2 start = flying->transform()->position().xy();
    const Vector2 end = three->transform()->position().xy();
    bool landed = false;
    reward->PlayRewardAni([&] { landed = true; });

    // The spotlight's parts, hidden until it shows; the 200 x 100 green button it lights.
    engine::RectTransform* target = Box("PlayButton", canvas, {0, 300}, {200, 100});
    auto* targetImage = target->gameObject()->AddComponent<engine::ui::Image>();
    targetImage->color = {0.2f, 0.8f, 0.3f, 1};
    target->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* guide = Box("Guide", canvas, {0, 0}, {1080, 1920});
    auto* overlay = guide->gameObject()->AddComponent<engine::ui::Image>();
    auto* spotlight = guide->gameObject()->AddComponent<GamePlay::TipShaderController>();
    spotlight->_img = overlay;
    spotlight->_parent = guide->gameObject();
    spotlight->_noviceGuidanceHighLight = Box("HoleButton", guide, {0, 300}, {200, 100})->gameObject()->AddComponent<engine::Button>();
    spotlight->levelViewRect = canvas;
    spotlight->CloseTip();

    // Half-way through the flight (pop-up 0.5 s, flight 0.6 s), then time stops.
    Frames(48);
    engine::Time::SetTimeScale(0);
    const engine::Image play = Shoot();
    EXPECT_TRUE(renderer->SaveScreenshot((fs::path(PH_BUILD_DIR) / "props_play.png").string()));
    EXPECT_FALSE(landed);
    const Vector2 now = flying->transform()->position().xy();
    EXPECT_GT(std::hypot(now.x - start.x, now.y - start.y), 100) << "it left";
    EXPECT_GT(std::hypot(now.x - end.x, now.y - end.y), 100) << "it has not arrived";

    // The icons: the lens glass of "Props/hint" in the middle of the flying icon and of the buttons.
    const Color32 glass{150, 210, 240, 255};
    EXPECT_LE(Distance(At(play, now), glass), 12);
    EXPECT_LE(Distance(At(play, three->transform()->position().xy()), glass), 12);
    // The badges: red with a white "3", green for none; the violet plate of the hourglass button.
    const Vector2 badge3 = three->countIcon->position().xy();
    EXPECT_LE(Distance(At(play, badge3 + Vector2{-20, 0}), {230, 72, 60, 255}), 12);
    int white = 0;
    for (int dx = -12; dx <= 12; dx += 2) {
        for (int dy = -16; dy <= 16; dy += 2) {
            const Color32 c = At(play, badge3 + Vector2{static_cast<float>(dx), static_cast<float>(dy)});
            white += c.r > 220 && c.g > 220 && c.b > 220 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 4) << "the digit";
    const Color32 plus = At(play, none->addIcon->position().xy() + Vector2{-14, -14});
    EXPECT_LE(Distance(plus, {84, 190, 80, 255}), 12);
    const Color32 violet = At(play, hourglasses->transform()->position().xy() + Vector2{-52, 0});
    EXPECT_GT(violet.b, violet.g + 40);

    // The spotlight over the frozen frame.
    spotlight->ShowNoviceGuidanceHighLight(target, canvas);
    const engine::Image lit = Shoot();
    EXPECT_TRUE(renderer->SaveScreenshot((fs::path(PH_BUILD_DIR) / "props_spotlight.png").string()));
    const Vector2 hole = target->position().xy();
    const float radius = spotlight->_img->materialValues().GetFloat("_Slider");
    EXPECT_NEAR(radius, 110, 0.01f);
    int inside = 0;
    int outside = 0;
    for (float x = 8; x < 1080; x += 40) {
        for (float y = 8; y < 1920; y += 40) {
            const float d = std::hypot(x - hole.x, y - hole.y);
            const Color32 before = At(play, {x, y});
            const Color32 after = At(lit, {x, y});
            if (d < radius - 4) {
                ++inside;
                EXPECT_LE(Distance(after, before), 1) << x << ", " << y << " inside the hole";
            } else if (d > radius + 4) {
                ++outside;
                const Color32 dark{static_cast<std::uint8_t>(std::lround(before.r * 0.34)),
                                   static_cast<std::uint8_t>(std::lround(before.g * 0.34)),
                                   static_cast<std::uint8_t>(std::lround(before.b * 0.34)), 255};
                ASSERT_LE(Distance(after, dark), 2) << x << ", " << y << " outside the hole";
            }
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_GT(outside, 1000);
    EXPECT_LE(Distance(At(lit, hole), At(play, hole)), 1);

    // Without the circle: its bright ring lies around the item; the item shows through its middle.
    spotlight->CloseTip();
    circle->gameObject()->SetActive(false);
    const engine::Image plain = Shoot();
    const float ring = 1.13f * circle->transform()->localScale().x;  // the ring's middle, in units
    const engine::Vector3 at = circle->transform()->position();
    int brighter = 0;
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 0.785f;
        const Vector2 p = OnScreen({at.x + ring * std::cos(a), at.y + ring * std::sin(a), 0});
        const Color32 with = At(play, p);
        const Color32 without = At(plain, p);
        brighter += with.r > 230 && with.g > 170 && with.r + with.g > without.r + without.g + 40 ? 1 : 0;
    }
    EXPECT_GE(brighter, 7) << "the ring all round";
    EXPECT_LE(Distance(At(play, OnScreen(at)), At(plain, OnScreen(at))), 48) << "only a faint light in the middle";
    EXPECT_TRUE(console.Errors().empty()) << console.Errors().front();
}

}  // namespace
