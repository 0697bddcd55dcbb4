#pragma once
// A fresh engine with the tween manager in its frame loop, and a float to animate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace tween_test {

// Frames of 1/60 s: 30 frames are half a second.
inline constexpr int kHalfSecond = 30;
inline constexpr int kSecond = 60;

class TweenFixture : public test_support::EngineTest {
protected:
    TweenFixture() { engine::TweenManager::Install(player); }

    // A linear tween of `value` to `end` over `seconds` that counts its setter calls.
    engine::Tween Animate(float end, float seconds) {
        return engine::tween::To([this] { return value; },
                                 [this](float v) {
                                     value = v;
                                     ++sets;
                                 },
                                 end, seconds)
            .SetEase(engine::Ease::Linear);
    }

    // Callbacks append their name here, in the order they run.
    std::function<void()> Note(std::string name) {
        return [this, name] { events.push_back(name); };
    }

    float value = 0;
    int sets = 0;
    std::vector<std::string> events;
};

}  // namespace tween_test
