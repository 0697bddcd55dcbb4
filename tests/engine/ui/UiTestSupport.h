#pragma once
// Helpers of the user-interface tests: a fixture with input injection and the event system on the
// frame loop, a 1080 x 1920 screen, and builders of canvases and boxes.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace ui_test {

// Vectors within a hundredth of a unit.
inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
// The same for 3D vectors (positions, scales), naming what was compared.
inline void ExpectNear3(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f,
                       const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class UiTest : public test_support::EngineTest {
protected:
    UiTest() {
        engine::Screen::SetSize(1080, 1920);
        input.Install(player, false);
        engine::EventSystem::Install(player);
    }
    ~UiTest() override { engine::Screen::SetSize(1080, 1920); }

    // A root canvas (scaled from 1080 x 1920) that takes pointer hits.
    engine::RectTransform* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::RectTransform* rt = engine::RectTransform::Create(name);
        auto* canvas = rt->gameObject()->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        rt->gameObject()->AddComponent<engine::CanvasScaler>();
        rt->gameObject()->AddComponent<engine::GraphicRaycaster>();
        canvas->UpdateRect();
        return rt;
    }

    // A box of `size` centred `offset` from the parent's centre.
    static engine::RectTransform* Box(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 offset, engine::Vector2 size) {
        engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        return rt;
    }

    // A box with an Image (a raycast target).
    static engine::ui::Image* ImageBox(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 offset, engine::Vector2 size,
                                       engine::Color color = {1, 1, 1, 1}) {
        auto* image = Box(name, parent, offset, size)->gameObject()->AddComponent<engine::ui::Image>();
        image->color = color;
        return image;
    }

    // A finger going down at `from`, moving through `path`, then lifting at the last point; one frame each.
    void Gesture(engine::Vector2 from, std::initializer_list<engine::Vector2> path = {}) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(1);
        engine::Vector2 last = from;
        for (engine::Vector2 p : path) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, p);
            Frames(1);
            last = p;
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, last);
        Frames(2);
    }
    void Tap(engine::Vector2 at) { Gesture(at); }

    engine::InputSystem input;
};

}  // namespace ui_test
