// The first step of the first-level guide as the player sees it, drawn headless at 540 x 960 over
// the packaged "ocean" picture from the shipped template: the picture dark except the hole over the
// first item, which keeps its colours, the yellow arrow above the hole, the pointing hand and the
// panel with its text. The picture goes to <build>/guide_step1.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/ArchiveSprites.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/UiRenderPass.h"
#include "play/feedback/AripartLine.h"
#include "play/hud/HudFixture.h"
#include "play/input/InteractionItem.h"
#include "play/props/OceanPicture.h"
#include "play/props/UseMagnifier.h"
#include "screens/home/NewUserGuideView.h"

namespace ph::hud_test {
namespace {

using engine::Color32;
using engine::Vector2;

class GuideScreenshotTest : public HudFixture {
protected:
    static void SetUpTestSuite() { NewUserGuideView::Register(); }
    GuideScreenshotTest() {
        Map::InteractionItem::Register();
        AripartLine::Register();
        engine::ArchiveSprites::Install();
        renderer = engine::OffscreenRenderer::Create({540, 960}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
    }
    ~GuideScreenshotTest() override {
        engine::Time::SetTimeScale(1);
        engine::SpriteResolver::Set({});
    }

    engine::Image Shoot() {
        Frames(1);
        return renderer->ReadPixels();
    }
    // The output pixel of a screen point (y up).
    static Color32 At(const engine::Image& frame, Vector2 screen) {
        return frame.GetPixel(static_cast<int>(screen.x / 2), frame.height() - 1 - static_cast<int>(screen.y / 2));
    }
    static int Distance(Color32 a, Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    static Color32 Dark(Color32 c) {
        auto part = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 0.34f + 0.5f); };
        return {part(c.r), part(c.g), part(c.b), 255};
    }

    props_test::OceanPicture ocean;
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

TEST_F(GuideScreenshotTest, TheFirstStepOverOcean) {
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(ocean.Load());
    auto* camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    const Vector2 item = UseMagnifier::GetCenterPoint(*ocean.firstItem);
    camera->transform()->SetPosition({item.x, item.y, -10});
    camera->orthographicSize = 4;
    const engine::Image plain = Shoot();

    mgr->ShowView<NewUserGuideView>();
    ASSERT_TRUE(RunUntil([this] { return mgr->GetView<NewUserGuideView>() != nullptr; }, 10));
    NewUserGuideView* guide = mgr->GetView<NewUserGuideView>();
    guide->firstItemGuide = [](std::function<void()> arrived) {
        arrived();  // the item is in the middle already
        return std::function<void()>([] {});
    };
    guide->ShowItemFindGuide();
    Frames(50);  // the hole is there after 0.5 s; the arrow and hand move
    engine::Time::SetTimeScale(0);
    const engine::Image step1 = Shoot();
    EXPECT_TRUE(renderer->SaveScreenshot((std::filesystem::path(PH_BUILD_DIR) / "guide_step1.png").string()));

    // The hole over the item keeps its colours; the picture away from the guide's parts is dark.
    const Vector2 middle{540, 960};
    for (const Vector2 p : {middle, middle + Vector2{-100, 0}, middle + Vector2{0, -100}}) {
        EXPECT_LE(Distance(At(step1, p), At(plain, p)), 1) << p.x << ", " << p.y;
    }
    for (const Vector2 p : {Vector2{60, 960}, Vector2{1020, 300}, Vector2{540, 100}, Vector2{200, 1800}}) {
        EXPECT_LE(Distance(At(step1, p), Dark(At(plain, p))), 2) << p.x << ", " << p.y;
    }
    // The arrow (yellow), the hand (skin) and the panel (cream, with dark letters).
    EXPECT_LE(Distance(At(step1, guide->rectItemFindGuideArrow->position().xy()), {255, 212, 64, 255}), 12);
    EXPECT_LE(Distance(At(step1, guide->hand->position().xy() + Vector2{0, -40}), {255, 222, 186, 255}), 12);
    const Vector2 panel = guide->txtItemFind->transform()->position().xy();
    EXPECT_LE(Distance(At(step1, panel + Vector2{-425, 0}), {255, 247, 232, 255}), 8);
    int letters = 0;
    for (float x = panel.x - 400; x < panel.x + 400; x += 4) {
        for (float y = panel.y - 40; y < panel.y + 40; y += 4) {
            const Color32 c = At(step1, {x, y});
            letters += c.r < 120 && c.g < 120 ? 1 : 0;
        }
    }
    EXPECT_GT(letters, 40) << "the step's text";
    EXPECT_TRUE(console.Errors().empty()) << console.Errors().front();
}

}  // namespace
}  // namespace ph::hud_test
