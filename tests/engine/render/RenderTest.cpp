/*
 * Draws small scenes through the shared RenderTest fixture and reads pixels back to check
 * placement, order, blending, culling, cameras, overlays and texture uploads. A test usually makes
 * sprites with SpriteObject, calls Draw, then compares At(x, y) or the counters of system and
 * renderer. One world unit is 20 pixels and world (0, 0) is pixel (100, 100) of a 200 x 200
 * picture; At counts rows from the bottom, Image::GetPixel from the top. The last tests leave the
 * fixture and create off-screen or hidden-window renderers of their own, which share the static
 * Screen and SDL state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include <nlohmann/json.hpp>
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Screen.h"

#include "engine/render/SdlContext.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/WindowRenderer.h"

namespace {

using engine::Color32;
using engine::Vector3;
using namespace render_test;

// Whether two colours are within `tolerance` on each channel (blending rounds).
bool Near(Color32 a, Color32 b, int tolerance = 2) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

std::string Show(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

TEST_F(RenderTest, SpriteCoversItsWorldRectangleOnScreen) {
    // 100 x 100 texels at 100 per unit: one unit, 20 pixels, centred on world (1, 2) = screen (120, 140).
    SpriteObject(Solid(kRed), {1, 2, 0});
    Draw();
    // The sprite fills x 110 to 130 and y 130 to 150. The probes sit one or two pixels inside or
    // outside those edges, so a shift or a wrong size of a few pixels is caught.
    EXPECT_EQ(At(111, 131), kRed);
    EXPECT_EQ(At(128, 148), kRed);
    EXPECT_EQ(At(108, 140), kBlack);
    EXPECT_EQ(At(131, 140), kBlack);
    EXPECT_EQ(At(120, 128), kBlack);
    EXPECT_EQ(At(120, 151), kBlack);
    EXPECT_EQ(system.lastFrame().drawn, 1);
}

// One row of the order test: red and blue overlap completely, and onTop is the colour left at the
// centre.
struct OrderCase {
    const char* name;
    int redLayer, redOrder;
    float redZ;
    int blueLayer, blueOrder;
    float blueZ;
    bool blueMadeFirst;
    Color32 onTop;
};

TEST_F(RenderTest, OverlappingSpritesDrawInLayerOrderZAndCreationOrder) {
    // The keys count in this order: layer, order, z, creation. In the row "order before z" red is
    // nearer at z = -5, but blue has order 1 against 0 and wins. With the first three keys equal,
    // the sprite made last is on top.
    const std::vector<OrderCase> cases = {
        {"higher order on top", 0, 1, 0, 0, 0, 0, false, kRed},
        {"layer before order", 1, 0, 0, 0, 5, 0, false, kRed},
        {"lower layer below whatever its order", 0, 9, 0, 1, -9, 0, false, kBlue},
        {"nearer z on top", 0, 0, 0, 0, 0, 5, false, kRed},
        {"order before z", 0, 0, -5, 0, 1, 5, false, kBlue},
        {"later creation on top", 0, 0, 0, 0, 0, 0, false, kBlue},
        {"earlier creation below", 0, 0, 0, 0, 0, 0, true, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes blue before or after red, because creation order settles a tie; nullptr marks that
        // it still has to be made.
        engine::SpriteRenderer* blue =
            c.blueMadeFirst ? SpriteObject(Solid(kBlue), {0, 0, c.blueZ}) : nullptr;
        engine::SpriteRenderer* red = SpriteObject(Solid(kRed), {0, 0, c.redZ});
        if (blue == nullptr) blue = SpriteObject(Solid(kBlue), {0, 0, c.blueZ});
        red->sortingLayer = c.redLayer;
        red->sortingOrder = c.redOrder;
        blue->sortingLayer = c.blueLayer;
        blue->sortingOrder = c.blueOrder;
        Draw();
        EXPECT_EQ(At(100, 100), c.onTop) << Show(At(100, 100));
        // Both sprites go before the next row, or they would still lie at the centre and could
        // hide its result.
        engine::DestroyImmediate(red->gameObject());
        engine::DestroyImmediate(blue->gameObject());
    }
}

TEST_F(RenderTest, ColourTintsAndAlphaBlendsOverWhatIsBelow) {
    auto* tinted = SpriteObject(Solid(kWhite), {-2, 0, 0});
    tinted->color = {1, 0, 0, 1};
    auto* below = SpriteObject(Solid(kBlue), {2, 0, 0});
    // Made after below at the same z, so it is drawn over it. Half white on blue gives 0.5 * 255 =
    // 127.5 for red and green, hence 128 within Near's tolerance, and 255 for blue.
    auto* faded = SpriteObject(Solid(kWhite), {2, 0, 0});
    faded->color = {1, 1, 1, 0.5f};
    (void)below;
    Draw();
    EXPECT_EQ(At(60, 100), kRed);
    EXPECT_TRUE(Near(At(140, 100), {128, 128, 255, 255})) << Show(At(140, 100));
}

TEST_F(RenderTest, OpaqueTexturesAtFullAlphaAreCopiedAndEverythingElseBlends) {
    // A PNG with an alpha channel counts as transparent even when every pixel is opaque.
    const std::filesystem::path file = dataDir.path() / "opaque-rgba.png";
    WritePng(file, kGreen, 100, 100);
    engine::Image holed(100, 100, kRed);
    // One texel of alpha 200 in a corner is enough to lose the opaque flag, while the pixel probed
    // at the centre stays plain red.
    holed.SetPixel(99, 99, {255, 0, 0, 200});
    struct Case {
        const char* what;
        std::shared_ptr<engine::Texture> texture;
        float alpha;
        bool opaque;
        // Differs from the texture's flag in the faded row: the texture is opaque, but a sprite
        // alpha of 0.5 still needs blending.
        bool blended;
        Color32 seen;
    };
    const std::vector<Case> cases{
        {"opaque", Solid(kRed), 1, true, false, kRed},
        {"opaque, faded", Solid(kRed), 0.5f, true, true, {128, 0, 128, 255}},
        {"one pixel not opaque", engine::Texture::FromImage(holed, "holed"), 1, false, true, kRed},
        {"a PNG with alpha", engine::Texture::Load(file), 1, false, true, kGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.texture, nullptr);
        EXPECT_EQ(c.texture->opaque(), c.opaque);
        // Lies behind at z = 1, so a blended draw has something to mix with: red at 0.5 over blue
        // gives about (128, 0, 128).
        auto* below = SpriteObject(Solid(kBlue), {0, 0, 1});
        auto* sprite = SpriteObject(c.texture, {0, 0, 0});
        sprite->color.a = c.alpha;
        Draw();
        EXPECT_TRUE(Near(At(100, 100), c.seen)) << Show(At(100, 100));
        EXPECT_EQ(renderer->lastFrameDrawCount(), 2);
        // The blue one below is opaque too.
        EXPECT_EQ(renderer->lastFrameBlendedDrawCount(), c.blended ? 1 : 0);
        engine::DestroyImmediate(below->gameObject());
        engine::DestroyImmediate(sprite->gameObject());
    }
}

TEST_F(RenderTest, InactiveDisabledAndInvisibleSpritesAreNotDrawn) {
    // Four separate reasons not to draw: inactive object, disabled component, zero alpha, no
    // sprite. Each sprite has a place of its own, so a failing probe tells which reason was
    // missed.
    auto* inactive = SpriteObject(Solid(kRed), {-3, 0, 0});
    inactive->gameObject()->SetActive(false);
    auto* disabled = SpriteObject(Solid(kRed), {0, 0, 0});
    disabled->SetEnabled(false);
    auto* clear = SpriteObject(Solid(kRed), {3, 0, 0});
    clear->color.a = 0;
    auto* noSprite = SpriteObject(Solid(kRed), {0, 3, 0});
    noSprite->sprite = nullptr;
    Draw();
    EXPECT_EQ(At(40, 100), kBlack);
    EXPECT_EQ(At(100, 100), kBlack);
    EXPECT_EQ(At(160, 100), kBlack);
    EXPECT_EQ(At(100, 160), kBlack);
    EXPECT_EQ(system.lastFrame().drawn, 0);
}

TEST_F(RenderTest, AtlasSpriteDrawsOnlyItsRectangleOfTheTexture) {
    const auto description = nlohmann::json::parse(R"({"sprites": [
        {"name": "right", "x": 100, "y": 0, "w": 100, "h": 100},
        {"name": "left", "x": 0, "y": 0, "w": 100, "h": 100}]})");
    auto atlas = engine::SpriteAtlas::Create(description, Split(kRed, kBlue), "in memory");
    ASSERT_NE(atlas, nullptr);
    // Replaces the white sprites before anything is drawn, so the atlas picture is the one texture
    // to be uploaded.
    SpriteObject(Solid(kWhite), {-2, 0, 0})->sprite = atlas->GetSprite("right");
    SpriteObject(Solid(kWhite), {2, 0, 0})->sprite = atlas->GetSprite("left");
    Draw();
    // The sprite at x = -2 covers pixels 50 to 70. Probes at 51 and 69 would show red if the
    // neighbouring half leaked in at an edge.
    for (const int x : {51, 60, 69}) EXPECT_EQ(At(x, 100), kBlue) << x;
    for (const int x : {131, 140, 149}) EXPECT_EQ(At(x, 100), kRed) << x;
    EXPECT_EQ(renderer->cachedTextureCount(), 1u);
}

TEST_F(RenderTest, RotationTurnsCounterClockwiseAboutThePivot) {
    // Two units wide, half a unit high, pivot at the bottom-left corner, turned a quarter:
    // it now reaches up from the pivot and to its left.
    engine::SpriteRenderer* bar = SpriteObject(Solid(kGreen, 200, 50), {0, 0, 0}, {0, 0});
    // The bar is 40 x 10 pixels. A quarter turn counter-clockwise about pixel (100, 100) takes it
    // from x 100..140, y 100..110 to x 90..100, y 100..140, which the probes and the bounds below
    // follow.
    bar->transform()->SetLocalEulerZ(90);
    Draw();
    EXPECT_EQ(At(95, 130), kGreen);
    EXPECT_EQ(At(95, 101), kGreen);
    EXPECT_EQ(At(95, 138), kGreen);
    EXPECT_EQ(At(105, 130), kBlack);
    EXPECT_EQ(At(130, 95), kBlack);
    EXPECT_EQ(At(95, 142), kBlack);

    const engine::Bounds b = bar->bounds();
    EXPECT_TRUE(engine::ApproximatelyEqual(b.min(), {-0.5f, 0, 0})) << b.min().x << "," << b.min().y;
    EXPECT_TRUE(engine::ApproximatelyEqual(b.max(), {0, 2, 0})) << b.max().x << "," << b.max().y;
}

// Expected colours half a unit either side of the origin, where the probes at x = 90 and x = 110
// look.
struct OrientationCase {
    const char* name;
    bool flipX;
    bool flipY;
    Vector3 scale;
    float angle;
    Color32 left;   // at world (-0.5, 0)
    Color32 right;  // at world (0.5, 0)
};

TEST_F(RenderTest, FlipsNegativeScaleAndHalfTurnsMirrorThePicture) {
    // Red on the left half, blue on the right; two units by one, centred.
    const std::vector<OrientationCase> cases = {
        {"as it is", false, false, {1, 1, 1}, 0, kRed, kBlue},
        {"flipX", true, false, {1, 1, 1}, 0, kBlue, kRed},
        {"negative x scale", false, false, {-1, 1, 1}, 0, kBlue, kRed},
        {"flipX undoes negative scale", true, false, {-1, 1, 1}, 0, kRed, kBlue},
        {"flipY keeps left and right", false, true, {1, 1, 1}, 0, kRed, kBlue},
        {"half turn", false, false, {1, 1, 1}, 180, kBlue, kRed},
        {"double size", false, false, {2, 2, 1}, 0, kRed, kBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* r = SpriteObject(Split(kRed, kBlue), {0, 0, 0});
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        r->transform()->SetLocalScale(c.scale);
        r->transform()->SetLocalEulerZ(c.angle);
        Draw();
        EXPECT_EQ(At(90, 100), c.left) << Show(At(90, 100));
        EXPECT_EQ(At(110, 100), c.right) << Show(At(110, 100));
        engine::DestroyImmediate(r->gameObject());
    }
}

TEST_F(RenderTest, FlipsMirrorAboutThePivot) {
    // Pivot at the left edge: unflipped the picture reaches right of the object, flipped (by the
    // flag or by a negative scale) it reaches left, red still next to the pivot.
    for (const bool byScale : {false, true}) {
        SCOPED_TRACE(byScale ? "negative scale" : "flipX");
        auto* r = SpriteObject(Split(kRed, kBlue), {0, 0, 0}, {0, 0.5f});
        if (byScale) {
            r->transform()->SetLocalScale({-1, 1, 1});
        } else {
            r->flipX = true;
        }
        Draw();
        // The picture is 40 pixels wide and now covers x 60 to 100: red from 80 to 100, blue from
        // 60 to 80, nothing right of the pivot.
        EXPECT_EQ(At(90, 100), kRed);
        EXPECT_EQ(At(70, 100), kBlue);
        EXPECT_EQ(At(110, 100), kBlack);
        const engine::Bounds b = r->bounds();
        EXPECT_TRUE(engine::ApproximatelyEqual(b.min(), {-2, -0.5f, 0}));
        EXPECT_TRUE(engine::ApproximatelyEqual(b.max(), {0, 0.5f, 0}));
        engine::DestroyImmediate(r->gameObject());
    }
}

TEST_F(RenderTest, SpritesOutsideTheViewAreSkippedWithoutChangingThePicture) {
    // Some far away, some across the edge, one whose turned box reaches into view.
    SpriteObject(Solid(kRed), {20, 0, 0});
    SpriteObject(Solid(kRed), {0, -30, 0});
    // One unit wide about x = 5.3, it starts at 4.8, inside the view's edge at 5, so a strip of 4
    // pixels shows.
    SpriteObject(Solid(kBlue), {5.3f, 0, 0});
    SpriteObject(Solid(kGreen), {0, 0, 0});
    // 4 units long from a pivot at x = 6.9. Unturned it would lie wholly outside; the half turn
    // lets it reach from 6.9 back to 2.9, so culling has to use the turned box.
    auto* turned = SpriteObject(Solid(kWhite, 400, 20), {6.9f, 4, 0}, {0, 0});
    turned->transform()->SetLocalEulerZ(180);
    Draw();
    const engine::Image culled = renderer->ReadPixels();
    EXPECT_EQ(system.lastFrame().culled, 2);
    EXPECT_EQ(system.lastFrame().drawn, 3);
    EXPECT_EQ(At(199, 100), kBlue);
    EXPECT_EQ(At(199, 178), kWhite);

    // Drawing all five must give the same bytes as the culled frame, which shows that the two
    // skipped sprites had nothing to add.
    system.SetCulling(false);
    Draw();
    EXPECT_EQ(system.lastFrame().culled, 0);
    EXPECT_EQ(system.lastFrame().drawn, 5);
    const engine::Image all = renderer->ReadPixels();
    EXPECT_TRUE(std::ranges::equal(culled.bytes(), all.bytes()));
}

TEST_F(RenderTest, CullingMaskLeavesOutOtherLayers) {
    auto* ui = SpriteObject(Solid(kRed), {0, 0, 0});
    ui->gameObject()->SetLayer(5);
    // cullingMask has one bit per layer: ~(1 << 5) leaves out layer 5 alone, and 1 << 5 below lets
    // nothing else through.
    camera->cullingMask = ~(1 << 5);
    Draw();
    EXPECT_EQ(At(100, 100), kBlack);
    camera->cullingMask = 1 << 5;
    Draw();
    EXPECT_EQ(At(100, 100), kRed);
}

TEST_F(RenderTest, CamerasDrawInDepthOrderInsideTheirRects) {
    auto* go = engine::GameObject::Create("Left Camera");
    go->transform()->SetPosition({100, 0, -10});  // looks at nothing
    auto* left = go->AddComponent<engine::Camera>();
    left->rect = {0, 0, 0.5f, 1};
    left->backgroundColor = {0, 1, 0, 1};
    SpriteObject(Solid(kRed), {0, 0, 0});

    struct Case {
        float leftDepth;
        Color32 leftHalf;
    };
    // At depth 1 the left camera draws after the main one and its green background covers the left
    // half; at -1 the main camera draws later and paints black over it.
    for (const Case& c : {Case{1, kGreen}, Case{-1, kBlack}}) {
        left->depth = c.leftDepth;
        Draw();
        EXPECT_EQ(At(20, 20), c.leftHalf);
        EXPECT_EQ(At(180, 20), kBlack);  // the main camera's background
        EXPECT_EQ(At(105, 100), kRed);   // right of the split, only the main camera draws
    }
}

TEST_F(RenderTest, OverlayPassesDrawOverTheWorldInOrder) {
    SpriteObject(Solid(kRed), {0, 0, 0});
    std::vector<int> ran;
    // Passes fill rectangles in screen pixels: the first covers 90 to 110, the second 100 to 120.
    // Where both overlap, as at (105, 105), the later one shows.
    const int first = system.AddOverlayPass([&](engine::Renderer& r) {
        ran.push_back(1);
        r.FillRect({90, 90, 20, 20}, {0, 0, 1, 1});
    });
    system.AddOverlayPass([&](engine::Renderer& r) {
        ran.push_back(2);
        r.FillRect({100, 100, 20, 20}, {0, 1, 0, 1});
    });
    Draw();
    EXPECT_EQ(At(95, 95), kBlue);
    EXPECT_EQ(At(105, 105), kGreen);
    EXPECT_EQ(At(109, 92), kBlue);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    // Takes the id that AddOverlayPass returned. Without the first pass the red sprite, which
    // covers 90 to 110, is visible again.
    system.RemoveOverlayPass(first);
    Draw();
    EXPECT_EQ(At(95, 95), kRed);
}

TEST_F(RenderTest, EachFrameShowsWhereObjectsAreNow) {
    auto* r = SpriteObject(Solid(kRed), {-3, 0, 0});
    Draw();
    EXPECT_EQ(At(40, 100), kRed);
    r->transform()->SetPosition({3, 0, 0});
    Draw();
    EXPECT_EQ(At(40, 100), kBlack);
    EXPECT_EQ(At(160, 100), kRed);
}

TEST_F(RenderTest, ScreenshotRoundTripsThroughPng) {
    SpriteObject(Split(kRed, kBlue), {-1, 2, 0});
    auto* faded = SpriteObject(Solid(kGreen), {1, -1, 0});
    faded->color.a = 0.25f;
    Draw();
    const std::filesystem::path file = dataDir.path() / "shot.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    // Taken from the same frame as the saved file. Comparing all bytes shows that neither writing
    // nor the two ways of loading change a value.
    const engine::Image live = renderer->ReadPixels();
    const auto saved = engine::Image::Load(file);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->width(), 200);
    EXPECT_EQ(saved->height(), 200);
    EXPECT_TRUE(std::ranges::equal(saved->bytes(), live.bytes()));
    auto texture = engine::Texture::Load(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(std::ranges::equal(texture->ReadPixels().bytes(), live.bytes()));
}

TEST_F(RenderTest, AFrameReadBackIsOpaqueUnderTranslucentLayers) {
    // A dimming layer over the picture, as a spotlight draws it: blending leaves the target's
    // alpha a little under full, which a picture viewer would show through.
    Draw();
    renderer->Clear({0.2f, 0.4f, 0.6f, 1});
    const engine::Color dim{0, 0, 0, 0.66f};
    // Two triangles that together cover the 200 x 200 picture. Without a texture the vertex colour
    // is what gets blended: blue falls from 153 to about 153 * 0.34 = 52, below the 100 asked for.
    const std::vector<engine::Renderer::Vertex> band{
        {{0, 0}, {0.5f, 0.5f}, dim},   {{200, 0}, {0.5f, 0.5f}, dim}, {{200, 200}, {0.5f, 0.5f}, dim},
        {{0, 0}, {0.5f, 0.5f}, dim},   {{200, 200}, {0.5f, 0.5f}, dim}, {{0, 200}, {0.5f, 0.5f}, dim}};
    renderer->DrawTriangles(nullptr, band);
    renderer->Present();
    const engine::Image frame = renderer->ReadPixels();
    EXPECT_LT(frame.GetPixel(100, 100).b, 100) << "the layer darkens";
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) ASSERT_EQ(frame.GetPixel(x, y).a, 255) << x << ", " << y;
}

TEST_F(RenderTest, ScreenshotToAnUnwritablePlaceFailsWithTheName) {
    Draw();
    console.ExpectError("Cannot save a picture to " + (dataDir.path() / "no-such-folder" / "shot.png").string());
    EXPECT_FALSE(renderer->SaveScreenshot(dataDir.path() / "no-such-folder" / "shot.png"));
    ASSERT_FALSE(console.Errors().empty());
    EXPECT_NE(console.Errors().back().find("no-such-folder"), std::string::npos);
}

TEST_F(RenderTest, UploadsFollowTheTexturesTheyCameFrom) {
    auto* a = SpriteObject(Solid(kRed), {-2, 0, 0});
    auto* b = SpriteObject(Solid(kBlue), {2, 0, 0});
    // Takes over b's sprite, so three objects use two textures.
    SpriteObject(Solid(kBlue), {2, 3, 0})->sprite = b->sprite;
    Draw();
    EXPECT_EQ(renderer->cachedTextureCount(), 2u);
    // The red texture goes with the object that used it, and by the end of the next Draw its
    // upload has to be gone too.
    engine::DestroyImmediate(a->gameObject());
    Draw();
    EXPECT_EQ(renderer->cachedTextureCount(), 1u);
}

TEST_F(RenderTest, ATextureFreesItsPixelsOnceUploadedAndDecodesThemAgainForWhatNeedsThem) {
    const std::filesystem::path file = dataDir.path() / "split.png";
    {
        // The same picture as Split(kRed, kBlue), but from a file. That is the difference under
        // test: a texture with a PNG behind it can be decoded again, one made in memory cannot.
        engine::Image image(200, 100, kRed);
        for (int y = 0; y < 100; ++y) {
            for (int x = 100; x < 200; ++x) image.SetPixel(x, y, kBlue);
        }
        ASSERT_TRUE(image.SavePng(file));
    }
    const auto expected = engine::Image::Load(file);
    ASSERT_TRUE(expected.has_value());
    auto decoded = engine::Texture::Load(file);
    ASSERT_NE(decoded, nullptr);
    auto inMemory = Split(kRed, kBlue);
    EXPECT_TRUE(decoded->hasPixels());
    EXPECT_TRUE(decoded->canReleasePixels());
    EXPECT_FALSE(inMemory->canReleasePixels());
    SpriteObject(decoded, {-2, 2, 0});
    SpriteObject(inMemory, {2, -2, 0});
    Draw();
    // The renderer's upload is the only copy of the PNG's pixels; pixels made in memory stay.
    EXPECT_FALSE(decoded->hasPixels());
    EXPECT_TRUE(inMemory->hasPixels());
    EXPECT_EQ(At(50, 140), kRed);
    EXPECT_EQ(At(70, 140), kBlue);
    EXPECT_EQ(At(130, 60), kRed);

    // Reading the pixels decodes the PNG again, without keeping them.
    EXPECT_TRUE(std::ranges::equal(decoded->ReadPixels().bytes(), expected->bytes()));
    EXPECT_FALSE(decoded->hasPixels());
    Draw();
    EXPECT_EQ(At(70, 140), kBlue);

    // A renderer that has not uploaded it yet decodes it again for its own upload.
    auto other = engine::OffscreenRenderer::Create({200, 100});
    ASSERT_NE(other, nullptr);
    other->Clear({0, 0, 0, 1});
    engine::Renderer::Quad quad;
    // A plain pointer: decoded has to stay alive while the quad is in use. Centred at (100, 50)
    // and 200 x 100 in size, the quad fills the whole output.
    quad.texture = decoded.get();
    quad.position = {100, 50};
    quad.size = {200, 100};
    other->Draw(quad);
    other->Present();
    EXPECT_EQ(other->ReadPixels().GetPixel(10, 50), kRed);
    EXPECT_EQ(other->ReadPixels().GetPixel(190, 50), kBlue);
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(RenderTest, PreparedTexturesAreUploadedToEveryRendererBeforeAFrameDrawsThem) {
    const std::filesystem::path file = dataDir.path() / "green.png";
    WritePng(file, kGreen, 100, 100);
    auto texture = engine::Texture::Load(file);
    ASSERT_NE(texture, nullptr);
    // (Of the fixture's size: a new renderer sets the screen's size.)
    auto other = engine::OffscreenRenderer::Create({200, 200});
    ASSERT_NE(other, nullptr);
    // Uploads at once, without a frame: both renderers count one texture although nothing has been
    // drawn. The pixels are free afterwards, though each renderer needed them for its upload.
    engine::Renderer::PrepareEverywhere(*texture);
    EXPECT_EQ(renderer->cachedTextureCount(), 1u);
    EXPECT_EQ(other->cachedTextureCount(), 1u);
    EXPECT_FALSE(texture->hasPixels());
    SpriteObject(texture, {0, 0, 0});
    Draw();
    EXPECT_EQ(At(100, 100), kGreen);
    EXPECT_EQ(renderer->cachedTextureCount(), 1u);

    // Pixels made in memory are uploaded too, and kept.
    auto solid = Solid(kRed);
    engine::Renderer::PrepareEverywhere(*solid);
    EXPECT_EQ(renderer->cachedTextureCount(), 2u);
    EXPECT_TRUE(solid->hasPixels());
}

TEST_F(RenderTest, ALostDeviceUploadsTheTexturesAgainFromTheirPngs) {
    const std::filesystem::path file = dataDir.path() / "green.png";
    WritePng(file, kGreen, 100, 100);
    auto texture = engine::Texture::Load(file);
    ASSERT_NE(texture, nullptr);
    SpriteObject(texture, {0, 0, 0});
    Draw();
    ASSERT_EQ(renderer->cachedTextureCount(), 1u);
    ASSERT_FALSE(texture->hasPixels());

    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    // SDL_PushEvent shows the event to event watchers before it is queued. The flush then takes it
    // off the queue, so the renderer has to have learned of the reset during the push.
    ASSERT_EQ(SDL_PushEvent(&reset), 1) << SDL_GetError();
    SDL_FlushEvent(SDL_RENDER_DEVICE_RESET);
    // The uploads are given up by this frame, so the count falls to 0. The pixels had been freed,
    // so the next Draw has to decode the PNG again.
    renderer->Present();
    EXPECT_EQ(renderer->cachedTextureCount(), 0u);
    Draw();
    EXPECT_EQ(renderer->cachedTextureCount(), 1u);
    EXPECT_EQ(At(100, 100), kGreen);
    EXPECT_FALSE(texture->hasPixels());
}

TEST_F(RenderTest, TextureDecodedOnAWorkerThreadDrawsOnTheMainThread) {
    const std::filesystem::path file = dataDir.path() / "green.png";
    WritePng(file, kGreen, 100, 100);
    std::shared_ptr<engine::Texture> decoded;
    // The worker only loads; the upload happens in Draw on this thread. decoded is written through
    // a reference, so join has to come before it is read.
    std::thread worker([&] { decoded = engine::Texture::Load(file); });
    worker.join();
    ASSERT_NE(decoded, nullptr);
    SpriteObject(decoded, {0, 0, 0});
    Draw();
    EXPECT_EQ(At(100, 100), kGreen);
}

TEST(OffscreenRendererTest, LogicalSizeIsScaledToTheOutput) {
    // First the output size, then the logical size, here twice as large, so drawing shrinks by
    // half. Screen reports the logical one.
    auto renderer = engine::OffscreenRenderer::Create({100, 200}, {200, 400});
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->outputSize(), (engine::Vector2Int{100, 200}));
    EXPECT_EQ(renderer->logicalSize(), (engine::Vector2Int{200, 400}));
    EXPECT_EQ(engine::Screen::size(), (engine::Vector2Int{200, 400}));
    renderer->Clear({0, 0, 0, 1});
    // 40 x 40 logical pixels at the bottom-left: 20 x 20 output pixels, bottom rows.
    renderer->FillRect({0, 0, 40, 40}, {1, 0, 0, 1});
    renderer->Present();
    const engine::Image image = renderer->ReadPixels();
    ASSERT_EQ(image.width(), 100);
    // FillRect counts y from the bottom, the image from the top: the rectangle is in columns 0 to
    // 19 and rows 180 to 199.
    EXPECT_EQ(image.GetPixel(10, 190), kRed);
    EXPECT_EQ(image.GetPixel(19, 199), kRed);
    EXPECT_EQ(image.GetPixel(21, 190), kBlack);
    EXPECT_EQ(image.GetPixel(10, 178), kBlack);
}

TEST(OffscreenRendererTest, RenderersComeAndGoAndKeepSdlUpOnlyWhileNeeded) {
    const int before = engine::SdlContext::holders();
    // a and b are released at the end of each round, and SDL may then shut down; the next round
    // has to bring it up again and still draw.
    for (int round = 0; round < 3; ++round) {
        auto a = engine::OffscreenRenderer::Create({8, 8});
        auto b = engine::OffscreenRenderer::Create({8, 8});
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(engine::SdlContext::holders(), before + 2);
        b->Clear({0, 0, 1, 1});
        b->Present();
        EXPECT_EQ(b->ReadPixels().GetPixel(3, 3), kBlue);
    }
    EXPECT_EQ(engine::SdlContext::holders(), before);
    test_support::ExpectError("An off-screen renderer needs a positive size, not 0 x 8");
    EXPECT_EQ(engine::OffscreenRenderer::Create({0, 8}), nullptr);
}

// A hidden window without vsync; null when no video driver can open one.
std::unique_ptr<engine::WindowRenderer> HiddenWindow(engine::Vector2Int windowSize,
                                                     engine::Vector2Int logicalSize) {
    engine::WindowRenderer::Options options;
    options.windowSize = windowSize;
    options.logicalSize = logicalSize;
    options.hidden = true;
    // Lets Present return without waiting for the display's refresh.
    options.vsync = false;
    return engine::WindowRenderer::Create(options);
}

TEST(WindowRendererTest, WindowScalesTheLogicalSizeAndKeepsTheLastFrame) {
    auto window = HiddenWindow({54, 96}, {108, 192});
    if (window == nullptr) GTEST_SKIP() << "no video driver can open a window here";
    EXPECT_EQ(window->backendName(), "window");
    EXPECT_EQ(window->logicalSize(), (engine::Vector2Int{108, 192}));
    // Set before drawing: after Present a window's back buffer has no defined content, and
    // ReadPixels is called after it.
    window->SetKeepLastFrame(true);
    window->Clear({0, 0, 1, 1});
    window->FillRect({0, 0, 54, 96}, {1, 0, 0, 1});
    window->Present();
    const engine::Image frame = window->ReadPixels();
    ASSERT_EQ(frame.width(), 54);
    ASSERT_EQ(frame.height(), 96);
    // Logical 54 x 96 is 27 x 48 window pixels, so red takes columns 0 to 26 and rows 48 to 95 of
    // the frame.
    EXPECT_EQ(frame.GetPixel(5, 90), kRed);    // bottom-left quarter
    EXPECT_EQ(frame.GetPixel(40, 10), kBlue);  // top-right
}

TEST(WindowRendererTest, TheSleepTimeoutSwitchesTheScreenSaverAtTheNextFrame) {
    auto window = HiddenWindow({8, 8}, {8, 8});
    if (window == nullptr) GTEST_SKIP() << "no video driver can open a window here";
    // Screen is static, so this holds only if earlier tests leave the setting at its default, as
    // the end of this one does.
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    window->Present();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the system decides by default";

    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "applied by the window's next frame, not at once";
    window->Present();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    window->Present();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    // The Present matters as well: without it SDL would stay with the screen saver off for later
    // tests.
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    window->Present();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
