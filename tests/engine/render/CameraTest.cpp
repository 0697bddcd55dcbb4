/*
 * Tests how engine::Camera maps points between world, screen and viewport, how its pixel rectangle
 * is clipped, and which cameras main() and allCameras() return. Results depend on the static
 * screen size as well as on the camera's own fields, so the tests that check coordinates set
 * Screen first and then build a camera through the fixture. The other tests change enabling, tags
 * and depth and look at the selection after each change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Rect;
using engine::Vector3;

class CameraTest : public test_support::EngineTest {
protected:
    // The screen size is static and outlives a test, so it goes back to 1080 x 1920 for whichever
    // test runs next.
    ~CameraTest() override { engine::Screen::SetSize(1080, 1920); }

    Camera* MakeCamera(Vector3 position, float size, const std::string& tag = "Untagged") {
        auto* go = engine::GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(position);
        auto* c = go->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
};

// One row is checked in both directions: world must give screen, and screen must give world back.
struct ConversionCase {
    const char* name;
    int screenWidth, screenHeight;
    Vector3 cameraPosition;
    float orthographicSize;
    Rect viewport;
    Vector3 world;
    Vector3 screen;  // z: distance in front of the camera
};

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    // A camera shows 2 * orthographicSize units over the viewport's height. In the moved-camera
    // row that is 960 / 20 = 48 pixels per unit, so x = 4 is one unit right of the camera at 3 and
    // lands on 270 + 48 = 318.
    const std::vector<ConversionCase> cases = {
        {"reference portrait, centre", 1080, 1920, {0, 0, -10}, 5, {0, 0, 1, 1}, {0, 0, 0}, {540, 960, 10}},
        {"reference portrait, 192 px per unit",
         1080,
         1920,
         {0, 0, -10},
         5,
         {0, 0, 1, 1},
         {1, 2, 0},
         {732, 1344, 10}},
        {"top-right corner", 1080, 1920, {0, 0, -10}, 5, {0, 0, 1, 1}, {2.8125f, 5, 0}, {1080, 1920, 10}},
        {"half-size window, moved camera",
         540,
         960,
         {3, -2, -10},
         10,
         {0, 0, 1, 1},
         {4, 0, 0},
         {318, 576, 10}},
        {"point behind the sprites", 540, 960, {3, -2, -10}, 10, {0, 0, 1, 1}, {3, -2, 5}, {270, 480, 15}},
        {"right-half viewport",
         1000,
         1000,
         {0, 0, -10},
         5,
         {0.5f, 0, 0.5f, 1},
         {-2.5f, 5, 0},
         {500, 1000, 10}},
        {"viewport centre", 1000, 1000, {0, 0, -10}, 5, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {750, 500, 10}},
        {"landscape", 1920, 1080, {0, 0, -10}, 2.7f, {0, 0, 1, 1}, {-4.8f, -2.7f, 0}, {0, 0, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(c.screenWidth, c.screenHeight);
        Camera* camera = MakeCamera(c.cameraPosition, c.orthographicSize);
        camera->rect = c.viewport;
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_TRUE(engine::ApproximatelyEqual(screen, c.screen, 1e-3f))
            << screen.x << ", " << screen.y << ", " << screen.z;
        const Vector3 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_TRUE(engine::ApproximatelyEqual(world, c.world, 1e-4f))
            << world.x << ", " << world.y << ", " << world.z;
        engine::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, ViewportCornersAreTheCornersOfTheView) {
    // 960 / 16 gives 60 pixels per unit, so the view is 540 / 60 = 9 units wide and 16 high about
    // (1, 1): x from -3.5 to 5.5, y from -7 to 9.
    engine::Screen::SetSize(540, 960);
    Camera* camera = MakeCamera({1, 1, -10}, 8);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    EXPECT_EQ(camera->pixelRect(), (Rect{0, 0, 540, 960}));
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 60);
    EXPECT_TRUE(engine::ApproximatelyEqual(camera->ViewportToWorldPoint({0, 0, 10}), {-3.5f, -7, 0}));
    EXPECT_TRUE(engine::ApproximatelyEqual(camera->ViewportToWorldPoint({1, 1, 10}), {5.5f, 9, 0}));
    EXPECT_TRUE(engine::ApproximatelyEqual(camera->WorldToViewportPoint({1, 1, 0}), {0.5f, 0.5f, 10}));
    const Rect view = camera->viewRect();
    EXPECT_FLOAT_EQ(view.x, -3.5f);
    EXPECT_FLOAT_EQ(view.yMax(), 9);

    // A viewport partly off the screen is clipped to it.
    camera->rect = {0.75f, -0.5f, 0.5f, 1};
    // x runs from 0.75 to 1.25 and is cut at 1, leaving 0.25 * 540 = 135; y runs from -0.5 to 0.5
    // and is cut at 0, leaving 480.
    EXPECT_EQ(camera->pixelRect(), (Rect{405, 0, 135, 480}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera({}, 5);
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = MakeCamera({}, 5, "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    // The tagged camera is still inactive here, so disabling the plain one leaves no candidate.
    plain->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasComeInDepthOrder) {
    Camera* a = MakeCamera({}, 5);
    Camera* b = MakeCamera({}, 5);
    Camera* c = MakeCamera({}, 5);
    a->depth = 2;
    b->depth = -1;
    c->depth = 2;
    // a and c tie at depth 2 and keep the order they were made in.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
}

}  // namespace
