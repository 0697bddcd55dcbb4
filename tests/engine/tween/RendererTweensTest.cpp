// Material floats: "_A" as the drawn opacity, and the tweens of a material float and of a sprite
// renderer's colour.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/data/ObjectTree.h"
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

// Templates set material floats on both renderers; a copy of a live object keeps them (the fade
// of a cover made from a template starts from the template's "_A"), and a renderer whose material
// has none writes no "material" at all.
TEST_F(RendererTweensTest, MaterialFloatsAreReadFromObjectTreesAndKeptByCopies) {
    const nlohmann::json tree = {
        {"name", "cover"},
        {"components",
         {{{"type", "SpriteRenderer"}, {"material", {{"_A", 0.25}}}},
          {{"type", "ParticleSystem"}, {"playOnAwake", false}, {"material", {{"_A", 0.5}, {"_Speed", 2}}}}}},
        {"children", {{{"name", "plain"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}};
    engine::GameObject* cover = engine::ObjectTree::Build(tree);
    ASSERT_NE(cover, nullptr);
    engine::GameObject* copy = engine::Instantiate(*cover);
    for (engine::GameObject* go : {cover, copy}) {
        EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>()->material.Opacity(), 0.25f);
        const auto& spray = go->GetComponent<engine::ParticleSystem>()->material;
        EXPECT_EQ(spray.GetFloat("_A"), 0.5f);
        EXPECT_EQ(spray.GetFloat("_Speed"), 2.0f);
    }
    const nlohmann::json written = engine::ObjectTree::Write(*copy);
    EXPECT_EQ(written["children"][0]["components"][0].count("material"), 0u) << written.dump();

    // A value that is not a number is reported and the others are still taken.
    console.ExpectError("Field material._B");
    engine::GameObject* bad = engine::ObjectTree::Build(
        {{"name", "bad"}, {"components", {{{"type", "SpriteRenderer"}, {"material", {{"_A", 0.75}, {"_B", "dim"}}}}}}});
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->GetComponent<engine::SpriteRenderer>()->material.GetFloat("_A"), 0.75f);
    EXPECT_FALSE(bad->GetComponent<engine::SpriteRenderer>()->material.HasProperty("_B"));
}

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
