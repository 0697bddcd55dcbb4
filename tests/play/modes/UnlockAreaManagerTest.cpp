// The covers over closed find-it areas: which template covers which area, the pan region of the
// open areas, the two disappearances on a stepped clock, and covers removed mid-fade.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "play/level/LevelFixture.h"
#include "play/modes/CoverAnimations.h"
#include "play/modes/UnlockAreaManager.h"

namespace ph::level_test {
namespace {

// The expected numbers below come from these two sizes. An area spans 2W by 2H, and the areas form
// a two by two grid: area 1 at (0, 0), 2 at (21, 0), 3 at (0, 34.84) and 4 at (21, 34.84).
constexpr float W = 10.5f;   // the packaged pictures' tile size: areas of 21 x 34.84
constexpr float H = 17.42f;

// Builds a cover template as an object tree: the animation and a sprite on the root, plus an
// optional child with a particle system. The animation is given by its type name, so the string
// must match the class a test later asks for with GetComponent.
std::shared_ptr<const engine::Prefab> Cover(const std::string& name, const char* animation, bool particles) {
    auto prefab = std::make_shared<engine::Prefab>();
    prefab->name = name;
    prefab->tree = {{"name", name},
                    {"components", {{{"type", animation}}, {{"type", "SpriteRenderer"}}}},
                    {"children", nlohmann::json::array()}};
    if (particles) {
        prefab->tree["children"].push_back(
            {{"name", "spray"}, {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}}}}});
    }
    return prefab;
}

// Wires a manager by hand. A test closes areas with UnlockMapInit, opens some with UnlockMapArea
// and then steps the clock with Frames, where 60 frames make one second.
class UnlockAreaManagerTest : public LevelFixture {
protected:
    UnlockAreaManagerTest() {
        Map::UnlockAreaManager::Register();
        covers = engine::GameObject::Create("Covers")->AddComponent<Map::UnlockAreaManager>();
        // Each template has its own name, so the name of a placed clone tells which slot it came
        // from.
        covers->oceanUnlockAnimation1 = Map::TemplateRef(Cover("Wave1", "WaveAnimation", true));
        covers->oceanUnlockAnimation2 = Map::TemplateRef(Cover("Wave2", "WaveAnimation", true));
        covers->oceanUnlockAnimation3 = Map::TemplateRef(Cover("Wave3", "WaveAnimation", true));
        covers->cloudUnlockAnimation1 = Map::TemplateRef(Cover("Cloud", "AnimationVanish", true));
    }
    // The covers under transformPar: name and position.
    std::vector<std::pair<std::string, engine::Vector3>> Placed() const {
        std::vector<std::pair<std::string, engine::Vector3>> out;
        engine::Transform* par = covers->transformPar.get();
        for (int i = 0; par != nullptr && i < par->childCount(); ++i) {
            // A cover already marked for destruction no longer counts, even while it still hangs
            // under the parent.
            if (!par->GetChild(i)->gameObject()->isDestroying())
                out.emplace_back(par->GetChild(i)->name(), par->GetChild(i)->position());
        }
        return out;
    }
    Map::UnlockAreaManager* covers = nullptr;
};

TEST_F(UnlockAreaManagerTest, OceanGetsThreeDifferentWavesInUnlockOrderAndOtherPicturesClouds) {
    using P = std::vector<std::pair<std::string, engine::Vector3>>;
    struct Case {
        const char* name;
        bool isNotOcean;
        // Closed areas in the order they will unlock, which need not be the numeric order. For the
        // ocean, the place in this list picks the template: with {3, 2, 4}, area 3 gets template
        // 3, area 2 template 2 and area 4 template 1.
        std::vector<int> locked;
        P placed;
        // The open region is one rectangle around the open areas. With only area 4 closed it
        // reaches (42, 69.68), so it also spans the area that is still covered.
        engine::Vector2 openLB, openTR;
    };
    for (const Case& c : {
             Case{"ocean, new player", false, {3, 2, 4},
                  P{{"Wave3(Clone)", {0, 34.84f, -5}}, {"Wave2(Clone)", {21, 0, -5}}, {"Wave1(Clone)", {21, 34.84f, -5}}},
                  {0, 0}, {21, 34.84f}},
             Case{"ocean resumed at 55: the first closed area still gets template 3", false, {4},
                  P{{"Wave3(Clone)", {21, 34.84f, -5}}}, {0, 0}, {42, 69.68f}},
             Case{"another picture", true, {2, 3, 4},
                  P{{"Cloud(Clone)", {33.62f, 11.91f, -5}}, {"Cloud(Clone)", {10.59f, 50.95f, -5}},
                    {"Cloud(Clone)", {33.62f, 50.95f, -5}}},
                  {0, 0}, {21, 34.84f}},
         }) {
        SCOPED_TRACE(c.name);
        const MyRect open = covers->UnlockMapInit(c.locked, W, H, {}, c.isNotOcean);
        EXPECT_EQ(Placed(), c.placed);
        EXPECT_EQ(open.LeftBottom(), c.openLB);
        EXPECT_NEAR(open.TopRight().x, c.openTR.x, 1e-4f);
        EXPECT_NEAR(open.TopRight().y, c.openTR.y, 1e-4f);
        // Clouds and waves are kept in separate maps, both keyed by area number.
        EXPECT_EQ((c.isNotOcean ? covers->allVanishes : covers->allWaveAnimationsMap).size(), c.locked.size());
        // The rows share one manager, so each must clear its covers before the next. The maps
        // empty at once, while the objects are checked a frame later.
        covers->ClearUnlockArea();
        EXPECT_TRUE(covers->allVanishes.empty() && covers->allWaveAnimationsMap.empty());
        Frames(1);
        EXPECT_TRUE(Placed().empty());
    }
}

TEST_F(UnlockAreaManagerTest, OpeningRemovesTheCoversOfEveryOpenAreaAndWidensThePanRegion) {
    covers->UnlockMapInit({3, 2, 4}, W, H, {}, false);
    // Area 3 opened earlier and was skipped; now 1, 3 and 2 are open: only area 2's cover goes.
    covers->allWaveAnimationsMap.erase(3);
    // The argument is the full set of open areas, not just the new one. Area 1 never had a cover
    // and the entry of area 3 is gone, so numbers without an entry must be accepted.
    const MyRect open = covers->UnlockMapArea({1, 2, 3}, W, H);
    EXPECT_EQ(covers->allWaveAnimationsMap.size(), 1u);
    EXPECT_TRUE(covers->allWaveAnimationsMap.contains(4));
    EXPECT_NEAR(open.TopRight().x, 42, 1e-4f);
    // The call also hands the new region to the touch control. Area 3 is in the upper row, so the
    // top edge is 4 x 17.42 = 69.68.
    EXPECT_NEAR(touch->WorldPointTopRight().y, 69.68f, 1e-4f);
}

TEST_F(UnlockAreaManagerTest, ACloudFadesFromOnePointFiveAndIsGoneAtOnePointFiveSeconds) {
    for (bool particles : {true, false}) {
        SCOPED_TRACE(particles ? "with mist" : "no particles: only the fade");
        covers->cloudUnlockAnimation1 = Map::TemplateRef(Cover("Cloud", "AnimationVanish", particles));
        // A fixed seed makes the random mist delays the same on each run.
        engine::Random::InitState(5);
        covers->UnlockMapInit({2}, W, H, {}, true);
        // Take the pointers before UnlockMapArea: it drops the map entry at once, while the object
        // lives on until its fade is over. They are last read at 1.25 s, before the cover goes.
        engine::Transform* cloud = covers->allVanishes.at(2).get();
        // Pins one part of the mist's delay, the 0.1 in the sums below.
        cloud->gameObject()->GetComponent<Map::AnimationVanish>()->startFailTime = 0.1f;
        auto* sprite = cloud->gameObject()->GetComponent<engine::SpriteRenderer>();
        auto* mist = cloud->gameObject()->GetComponentInChildren<engine::ParticleSystem>();
        covers->UnlockMapArea({1, 2}, W, H);
        EXPECT_TRUE(covers->allVanishes.empty());
        Frames(30);  // 0.5 s: the fade starts from 1.5
        EXPECT_NEAR(sprite->color.a, 1.5f, 0.05f);
        Frames(21);  // 0.85 s: halfway through 0.7 s, three quarters of the way on the default ease
        // With the quadratic ease-out, 1 - 0.5 x 0.5 = 0.75 of the way is done at half time, which
        // leaves 1.5 x 0.25 = 0.375.
        EXPECT_NEAR(sprite->color.a, 0.375f, 0.05f);
        if (mist != nullptr) EXPECT_EQ(mist->material.GetFloat("_A"), 1);  // no fade before 0.5 + 0.1 + 0.25
        Frames(24);  // 1.25 s: every mist fade has begun (at most 0.5 + 0.1 + 0.6)
        // The sprite's fade ended at 0.5 + 0.7 = 1.2 s, but the object stays longer because the
        // mist is still fading.
        EXPECT_NEAR(sprite->color.a, 0, 1e-4f);
        if (mist != nullptr) {
            EXPECT_LT(mist->material.GetFloat("_A"), 1);
            EXPECT_GT(mist->material.GetFloat("_A"), 0);
        }
        Frames(11);  // 1.43 s: still there
        EXPECT_EQ(Placed().size(), 1u);
        Frames(6);  // 1.53 s: gone
        EXPECT_TRUE(Placed().empty());
    }
}

TEST_F(UnlockAreaManagerTest, AWaveClearsItsSpriteInHalfASecondAndIsGoneAtOnePointTwoSeconds) {
    engine::Random::InitState(3);
    covers->UnlockMapInit({2}, W, H, {}, false);
    engine::Transform* wave = covers->allWaveAnimationsMap.at(2).get();
    auto* sprite = wave->gameObject()->GetComponent<engine::SpriteRenderer>();
    // The template tree gives the component no field values, so the sprite it fades has to be
    // assigned here, before the area opens.
    wave->gameObject()->GetComponent<Map::WaveAnimation>()->spriteRenderer = sprite;
    auto* spray = wave->gameObject()->GetComponentInChildren<engine::ParticleSystem>();
    covers->UnlockMapArea({1, 2}, W, H);
    Frames(30);  // 0.5 s
    EXPECT_NEAR(sprite->color.a, 1, 0.05f);
    Frames(15);  // 0.75 s: halfway, three quarters of the way on the default ease
    // The wave starts from alpha 1, not 1.5, and fades over 0.5 s after a wait of 0.5 s, so a
    // quarter is left at half time.
    EXPECT_NEAR(sprite->color.a, 0.25f, 0.05f);
    EXPECT_EQ(spray->material.GetFloat("_A"), 1);  // no fade before 0.5 + 0.2 + 0.3
    Frames(16);  // 1.02 s: clear white
    EXPECT_EQ(sprite->color, (engine::Color{1, 1, 1, 0}));
    Frames(9);  // 1.17 s: still there
    EXPECT_EQ(Placed().size(), 1u);
    Frames(4);  // 1.23 s: gone
    EXPECT_TRUE(Placed().empty());
}

TEST_F(UnlockAreaManagerTest, AnUnloadMidFadeRemovesTheCoversAtOnce) {
    covers->UnlockMapInit({2, 3}, W, H, {}, true);
    // Area 2 has now left the map but its object is still there, so clearing has to reach covers
    // that the map no longer lists.
    covers->UnlockMapArea({1, 2}, W, H);  // area 2 fading, area 3 still covered
    // 40 frames are about 0.67 s, inside the sprite's fade from 0.5 to 1.2 s.
    Frames(40);
    covers->ClearUnlockArea();
    Frames(1);
    EXPECT_TRUE(Placed().empty());
    EXPECT_TRUE(covers->allVanishes.empty());
    // Another 1.5 s runs past the time the fade would have ended, so a tween still holding a
    // removed renderer would get its chance to run here.
    Frames(90);  // the fade's tweens went with their renderers: nothing runs on after
}

}  // namespace
}  // namespace ph::level_test
