// Screenshots of canvases: images, texts, controls, groups, fills, masks and the view layers.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTestSupport.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/ViewLayers.h"

namespace {

using engine::Color32;
using engine::Vector2;
using render_test::kBlack;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;

bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A 200 x 200 off-screen target drawn by the frame loop, with a canvas of one unit per pixel:
// canvas offsets are from the target's centre (100, 100).
class UiDrawTest : public ui_test::UiTest {
protected:
    UiDrawTest() {
        renderer = engine::OffscreenRenderer::Create({200, 200});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
        canvas = MakeCanvas();
        canvas->gameObject()->GetComponent<engine::CanvasScaler>()->uiScaleMode =
            engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    }

    void Draw() {
        Frames(1);
        frame = renderer->ReadPixels();
    }
    // The pixel at a screen point (origin bottom-left).
    Color32 At(int x, int y) const { return frame.GetPixel(x, frame.height() - 1 - y); }

    static engine::Color ToColor(Color32 c) { return c.ToColor(); }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
    engine::RectTransform* canvas = nullptr;
    engine::Image frame;
};

TEST_F(UiDrawTest, ACanvasWithAnImageATextAndAButton) {
    ImageBox("Red", canvas, {-50, 50}, {80, 80}, ToColor(kRed));  // x 10..90, y 110..190
    auto* label = Box("Label", canvas, {50, 50}, {80, 80})->gameObject()->AddComponent<engine::Text>();
    label->text = "Hi";
    label->fontSize = 40;
    label->alignment = engine::TextAnchor::MiddleCenter;
    auto* buttonImage =
        ImageBox("Button", canvas, {-50, -50}, {80, 80}, ToColor(kGreen));  // x 10..90, y 10..90
    auto* button = buttonImage->gameObject()->AddComponent<engine::Button>();
    button->colors.disabledColor = {0.5f, 0.5f, 0.5f, 1};
    engine::RectTransform* faded = Box("Faded", canvas, {50, -50}, {80, 80});
    faded->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    ImageBox("Blue", faded, {0, 0}, {80, 80}, ToColor(kBlue));  // x 110..190, y 10..90
    Draw();

    EXPECT_EQ(At(50, 150), kRed);
    EXPECT_EQ(At(50, 50), kGreen);
    EXPECT_TRUE(Near(At(150, 50), {0, 0, 128, 255})) << "half alpha over black";
    EXPECT_EQ(At(100, 100), kBlack);
    EXPECT_EQ(At(5, 5), kBlack);
    // The text is white ink in the middle of its box, nothing at its corners.
    int light = 0;
    for (int y = 120; y < 180; ++y) {
        for (int x = 120; x < 180; ++x) light += At(x, y).r > 200 && At(x, y).g > 200 ? 1 : 0;
    }
    EXPECT_GT(light, 50);
    EXPECT_EQ(At(112, 188), kBlack);

    button->SetInteractable(false);
    Draw();
    EXPECT_TRUE(Near(At(50, 50), {0, 128, 0, 255})) << "the disabled tint";
    EXPECT_EQ(engine::UiRenderPass::lastDrawCount(), 4);
}

TEST_F(UiDrawTest, FillsMasksAndTheGreyMaterial) {
    auto solid = render_test::Solid(kRed, 80, 80);
    auto sprite = engine::Sprite::Create(solid);
    using Image = engine::ui::Image;

    auto* across = ImageBox("Across", canvas, {-50, 50}, {80, 80});  // x 10..90, y 110..190
    across->sprite = sprite;
    across->type = Image::Type::Filled;
    across->fillMethod = Image::FillMethod::Horizontal;
    across->fillAmount = 0.5f;

    auto* pie = ImageBox("Pie", canvas, {50, 50}, {80, 80});  // x 110..190, y 110..190, centre (150, 150)
    pie->sprite = sprite;
    pie->type = Image::Type::Filled;
    pie->fillMethod = Image::FillMethod::Radial360;
    pie->fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
    pie->fillAmount = 0.25f;

    auto* down = ImageBox("Down", canvas, {-50, -50}, {80, 80});  // x 10..90, y 10..90
    down->sprite = sprite;
    down->type = Image::Type::Filled;
    down->fillMethod = Image::FillMethod::Vertical;
    down->fillOrigin = 1;  // from the top
    down->fillAmount = 0.25f;
    down->material = Image::Material::Grey;

    engine::RectTransform* mask = Box("Mask", canvas, {50, -50}, {40, 40});  // x 130..170, y 30..70
    mask->gameObject()->AddComponent<engine::RectMask2D>();
    ImageBox("Big", mask, {0, 0}, {160, 160}, ToColor(kGreen));
    Draw();

    EXPECT_EQ(At(30, 150), kRed);
    EXPECT_EQ(At(70, 150), kBlack);
    EXPECT_EQ(At(170, 170), kRed);
    EXPECT_EQ(At(130, 170), kBlack);
    EXPECT_EQ(At(170, 130), kBlack);
    EXPECT_TRUE(Near(At(50, 85), {76, 76, 76, 255})) << "grey red, top quarter";
    EXPECT_EQ(At(50, 60), kBlack);
    EXPECT_EQ(At(150, 50), kGreen);
    EXPECT_EQ(At(150, 80), kBlack) << "clipped by the mask";
    EXPECT_EQ(At(110, 50), kBlack);
}

TEST_F(UiDrawTest, RawImagesShowTheirUvRectAndSpritesKeepTheirShape) {
    auto split = render_test::Split(kRed, kBlue, 200, 100);
    auto* raw = Box("Raw", canvas, {-50, 50}, {80, 80})->gameObject()->AddComponent<engine::RawImage>();
    raw->texture = split;
    raw->uvRect = {0.5f, 0, 0.5f, 1};                            // the blue half only
    auto* kept = ImageBox("Kept", canvas, {0, -50}, {160, 40});  // x 20..180, y 30..70
    kept->sprite = engine::Sprite::Create(split);
    kept->preserveAspect = true;  // 2:1 in a 4:1 box: 80 x 40 in the middle
    Draw();
    EXPECT_EQ(At(20, 150), kBlue);
    EXPECT_EQ(At(80, 150), kBlue);
    EXPECT_EQ(At(30, 50), kBlack);
    EXPECT_EQ(At(70, 50), kRed);
    EXPECT_EQ(At(130, 50), kBlue);
    EXPECT_EQ(At(170, 50), kBlack);

    kept->SetNativeSize();
    ui_test::ExpectNear(kept->rectTransform()->size(), {200, 100});
}

TEST_F(UiDrawTest, ViewLayersDrawBottomToTopAndTheCacheIsHidden) {
    engine::DestroyImmediate(canvas->gameObject());
    engine::ViewLayers* layers = engine::ViewLayers::Build();
    layers->canvas()->GetComponent<engine::CanvasScaler>()->uiScaleMode =
        engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    std::vector<std::string> names;
    for (int i = 0; i < layers->transform()->childCount(); ++i)
        names.push_back(layers->transform()->GetChild(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"BackgroundRoot", "FixedRoot", "LevelRoot", "PopRoot",
                                               "TipRoot", "TutorialRoot", "TransitionRoot", "CacheRoot"}));
    EXPECT_EQ(engine::ViewLayers::RootName(engine::EViewLayer::TipLayer), "TipRoot");
    EXPECT_EQ(static_cast<int>(engine::EViewLayer::CacheLayer), 7);
    EXPECT_FALSE(layers->Root(engine::EViewLayer::CacheLayer)->gameObject()->activeSelf());

    // Added in the opposite order to their layers: the layers decide.
    ImageBox("Tip", layers->Root(engine::EViewLayer::TipLayer), {0, 0}, {40, 40}, ToColor(kBlue));
    ImageBox("Pop", layers->Root(engine::EViewLayer::PopLayer), {0, 0}, {100, 100}, ToColor(kGreen));
    ImageBox("Back", layers->Root(engine::EViewLayer::BackgroundLayer), {0, 0}, {200, 200}, ToColor(kRed));
    ImageBox("Parked", layers->Root(engine::EViewLayer::CacheLayer), {0, 0}, {200, 200}, ToColor(kBlack));
    Draw();
    EXPECT_EQ(At(100, 100), kBlue);
    EXPECT_EQ(At(100, 140), kGreen);
    EXPECT_EQ(At(5, 5), kRed);
    ui_test::ExpectNear(layers->Root(engine::EViewLayer::PopLayer)->size(), {200, 200});

    // A canvas of a lower sorting order draws below.
    engine::RectTransform* under = MakeCanvas("Under", -1);
    under->gameObject()->GetComponent<engine::CanvasScaler>()->uiScaleMode =
        engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    ImageBox("UnderAll", under, {0, 0}, {200, 200}, ToColor(kBlack));
    Draw();
    EXPECT_EQ(At(5, 5), kRed);
}

}  // namespace

namespace {

struct SpotlightCase {
    const char* name;
    engine::Vector2 centre;  // canvas-local
    float radius;
    int x, y;  // a screen pixel
    bool lit;  // inside the hole: the green below shows as it is
};

class SpotlightTest : public UiDrawTest, public ::testing::WithParamInterface<SpotlightCase> {};

// Green under a black overlay at alpha 0.66 over the whole 200 x 200 canvas (canvas-local (0, 0) is
// screen (100, 100)): outside the hole green x 0.34.
TEST_P(SpotlightTest, TheOverlayIsDarkExceptInsideTheCircle) {
    const SpotlightCase& c = GetParam();
    ImageBox("Under", canvas, {0, 0}, {200, 200}, ToColor(kGreen));
    // The overlay is a child of a moved box, so the canvas-local centre is not its own local one.
    engine::RectTransform* holder = Box("Holder", canvas, {30, -20}, {200, 200});
    auto* overlay = ImageBox("Overlay", holder, {-30, 20}, {200, 200}, {0, 0, 0, 0.66f});
    overlay->sprite = engine::Sprite::Create(render_test::Solid(kRed, 8, 8));  // not drawn
    overlay->material = engine::ui::Image::Material::Spotlight;
    overlay->materialValues().SetVector("_Center", {c.centre.x, c.centre.y, 0, 0});
    overlay->materialValues().SetFloat("_Slider", c.radius);
    Draw();
    const Color32 expected = c.lit ? kGreen : Color32{0, 87, 0, 255};
    EXPECT_TRUE(Near(At(c.x, c.y), expected)) << c.name << ": " << int(At(c.x, c.y).g);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpotlightTest,
    ::testing::Values(SpotlightCase{"centre", {40, 20}, 30, 140, 120, true},
                      SpotlightCase{"just inside the rim above", {40, 20}, 30, 140, 147, true},
                      SpotlightCase{"just outside the rim above", {40, 20}, 30, 140, 153, false},
                      SpotlightCase{"inside at the side", {40, 20}, 30, 113, 120, true},
                      SpotlightCase{"outside at the diagonal", {40, 20}, 30, 163, 143, false},
                      SpotlightCase{"far away", {40, 20}, 30, 20, 20, false},
                      SpotlightCase{"radius 0 covers all", {40, 20}, 0, 140, 120, false},
                      SpotlightCase{"a circle past the edge, inside", {100, 0}, 30, 190, 100, true},
                      SpotlightCase{"a circle past the edge, outside", {100, 0}, 30, 160, 100, false},
                      SpotlightCase{"a circle wholly outside", {300, 0}, 30, 190, 100, false}),
    [](const ::testing::TestParamInfo<SpotlightCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// A sliced sprite keeps its corners at their pixel size and stretches the edges and the centre;
// a rectangle smaller than both borders shrinks them together; without a border it draws whole.
TEST_F(UiDrawTest, SlicedImagesKeepTheirCornersAndStretchTheRest) {
    // A 30 x 30 texture of nine 10 x 10 cells: red corners, green edges, a blue centre.
    engine::Image pixels(30, 30, kRed);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool midX = x >= 10 && x < 20;
            const bool midY = y >= 10 && y < 20;
            if (midX && midY) pixels.SetPixel(x, y, kBlue);
            else if (midX || midY) pixels.SetPixel(x, y, kGreen);
        }
    }
    auto texture = engine::Texture::FromImage(pixels, "nine");
    auto sliced = engine::Sprite::Create(texture);
    sliced->border = {10, 10, 10, 10};
    using Image = engine::ui::Image;

    auto* big = ImageBox("Big", canvas, {-40, 0}, {100, 160});  // x 10..110, y 20..180
    big->sprite = sliced;
    big->type = Image::Type::Sliced;
    auto* small = ImageBox("Small", canvas, {60, 60}, {10, 10});  // x 155..165, y 155..165
    small->sprite = sliced;
    small->type = Image::Type::Sliced;
    auto* whole = ImageBox("Whole", canvas, {60, -40}, {60, 60});  // x 130..190, y 30..90
    whole->sprite = engine::Sprite::Create(texture);
    whole->type = Image::Type::Sliced;
    Draw();

    struct Probe {
        const char* what;
        int x, y;
        Color32 want;
    };
    const Probe probes[] = {
        {"bottom-left corner", 15, 25, kRed},       {"top-right corner", 105, 175, kRed},
        {"just past a corner", 23, 25, kGreen},     {"left edge, stretched up", 15, 100, kGreen},
        {"top edge, stretched across", 60, 175, kGreen}, {"centre", 60, 100, kBlue},
        {"centre next to the edge", 22, 32, kBlue},
        {"small: shrunk corner", 156, 156, kRed},   {"small: other corner", 164, 164, kRed},
        {"no border: a third is a corner", 135, 35, kRed}, {"no border: middle", 160, 60, kBlue},
        {"no border: stretched edge", 160, 35, kGreen},
    };
    for (const Probe& p : probes) EXPECT_EQ(At(p.x, p.y), p.want) << p.what;
}

}  // namespace
