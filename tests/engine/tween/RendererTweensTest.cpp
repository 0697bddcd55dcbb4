// Material floats: "_A" as the drawn opacity, and the tweens of a material float and of a sprite
// renderer's colour.

#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TweenFixture.h"

namespace {

TEST(MaterialTest, OpacityIsTheClampedAOrOne) {
    struct Case {
        bool set;
        float a, opacity;
    };
    for (const Case& c : {Case{false, 0, 1}, Case{true, 0.25f, 0.25f}, Case{true, 1.5f, 1}, Case{true, -1, 0}}) {
        engine::Material m;
        m.SetFloat("_B", 0.1f);  // another property changes nothing
        if (c.set) m.SetFloat("_A", c.a);
        EXPECT_EQ(m.Opacity(), c.opacity) << c.a;
    }
}

class RendererTweensTest : public tween_test::TweenFixture {};

TEST_F(RendererTweensTest, AMaterialFloatAndASpriteColourReachTheirEndAndDieWithTheirRenderer) {
    auto* go = engine::GameObject::Create("cover");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* spray = go->AddComponent<engine::ParticleSystem>();
    spray->material.SetFloat("_A", 1);
    engine::tween::MaterialFloat(spray, "_A", 0, 0.5f);
    engine::tween::ColorTo(sprite, {1, 1, 1, 0}, 0.5f);
    Frames(15);
    EXPECT_GT(spray->material.GetFloat("_A"), 0);
    EXPECT_LT(spray->material.GetFloat("_A"), 1);
    Frames(20);
    EXPECT_EQ(spray->material.GetFloat("_A"), 0);
    EXPECT_EQ(sprite->color, (engine::Color{1, 1, 1, 0}));

    // Destroyed mid-tween: the tween goes with it.
    engine::tween::MaterialFloat(spray, "_A", 1, 1);
    Frames(10);
    engine::Destroy(go);
    Frames(60);
}

}  // namespace
