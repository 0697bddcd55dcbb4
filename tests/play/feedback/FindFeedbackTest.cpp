// The find feedback widgets: the flying icon's two flights (curve side, samples, timing, parking,
// one action per flight, and a copy given back mid-flight running nothing stale), the miss
// marker's pulse, the find label's counter or tick, move-in, early and timed hiding, the
// challenge HUD's one-shot fly and the level effect's copies.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventMgr.h"
#include "play/feedback/ClickedMiss.h"
#include "play/feedback/ClickedSuccess.h"
#include "play/feedback/ClickedSuccessLabel.h"
#include "play/feedback/EffecrManager.h"
#include "play/feedback/FeedbackParts.h"
#include "play/feedback/SuccessEffect.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Compares within 0.001, since tweened positions and scales carry rounding from many small float
// steps.
void ExpectAt(Vector3 actual, Vector3 expected, const char* what = "") {
    ui_test::ExpectNear3(actual, expected, 1e-3f, what);
}

// Shared set-up for the widgets: a player whose steps drive the tweens, two sprites of different
// proportions, and builders that wire up by hand the parts each widget refers to.
class FindFeedbackTest : public test_support::EngineTest {
protected:
    FindFeedbackTest() {
        // The tweens advance with this player's frames, so time in these tests moves just when
        // `Step` is called.
        engine::TweenManager::Install(player);
        ph::feedback::RegisterComponents();
        // A 40 x 20 sprite: aspect 2.
        sprite = engine::Sprite::Create(engine::Texture::FromImage(engine::Image(40, 20, {255, 0, 0, 255}), "wide"));
        other = engine::Sprite::Create(engine::Texture::FromImage(engine::Image(10, 20, {0, 0, 255, 255}), "tall"));
    }

    // Runs `seconds` of game time in frames of at most 0.1 s (the frame loop caps a frame's time).
    void Step(float seconds) {
        // `Step(0.25f)` runs frames of 0.1, 0.1 and 0.05. The comparison is strict, so 0.1 itself
        // is one full frame and not a frame followed by an empty one.
        for (; seconds > 0.1f; seconds -= 0.1f) player.Step(0.1f);
        player.Step(seconds);
    }

    // A flying icon with its parts; _right at (5, 0), _left at (-5, 0).
    template <typename T = ph::ClickedSuccess>
    T* Icon() {
        // `T` may be any component with these same fields, which is how the challenge fly reuses
        // the builder. The two side points sit at different x so that a test can tell which one a
        // curve used.
        engine::RectTransform* rect = engine::RectTransform::Create("Icon");
        auto* icon = rect->gameObject()->AddComponent<T>();
        icon->_transform = rect;
        icon->_image = rect->gameObject()->AddComponent<engine::ui::Image>();
        icon->_aspectRatioFitter = rect->gameObject()->AddComponent<engine::AspectRatioFitter>();
        icon->_tailing = engine::GameObject::Create("Trail", rect);
        engine::RectTransform* right = engine::RectTransform::Create("Right");
        right->SetPosition({5, 0, 0});
        engine::RectTransform* left = engine::RectTransform::Create("Left");
        left->SetPosition({-5, 0, 0});
        icon->_right = right;
        icon->_left = left;
        return icon;
    }

    // A label with its parts connected, starting invisible at alpha 0 so that a later alpha above
    // 0 comes from `ShowLabel`.
    ph::ClickedSuccessLabel* Label() {
        engine::GameObject* go = engine::GameObject::Create("Label");
        auto* label = go->AddComponent<ph::ClickedSuccessLabel>();
        label->_canvasGroup = go->AddComponent<engine::CanvasGroup>();
        label->_canvasGroup->alpha = 0;
        label->_itemImage = engine::GameObject::Create("Icon", go->transform())->AddComponent<engine::ui::Image>();
        label->_fitter = label->_itemImage->gameObject()->AddComponent<engine::AspectRatioFitter>();
        label->_progress = engine::GameObject::Create("Progress", go->transform())->AddComponent<engine::Text>();
        label->_itemName = engine::GameObject::Create("Name", go->transform())->AddComponent<engine::Text>();
        label->_checkImage = engine::GameObject::Create("Tick", go->transform());
        return label;
    }

    engine::SpritePtr sprite;
    engine::SpritePtr other;
};

TEST_F(FindFeedbackTest, TheSuccessCurveBowsThroughTheSideTheIconComesFrom) {
    auto* icon = Icon();
    struct Case {
        float startX;
        Vector2 middle;
    };
    // The cell is at x = 0: a start left of it or level with it bows through _right.
    for (const Case c : {Case{-3, {5, 0}}, Case{0, {5, 0}}, Case{3, {-5, 0}}}) {
        // The start's height stays the same in all three cases; the side is chosen from the x
        // values alone.
        EXPECT_EQ(icon->GetCenterPoint({c.startX, 4}, {0, -10}), c.middle) << c.startX;
    }
}

// Follows one icon through both calls: the pop at the start point, then the curve to the cell.
TEST_F(FindFeedbackTest, TheSuccessFlightPopsThenFollowsTenSamplesWithSineInThenParksAndActsOnce) {
    auto* icon = Icon();
    int actions = 0;
    // Switched off beforehand so that finding it on after `ShowSuccessBezier` proves that the
    // flight turned it on.
    icon->_tailing->SetActive(false);
    icon->ShowSuccessScale(sprite, {-3, 4}, [&] { ++actions; });
    ExpectAt(icon->transform()->position(), {-3, 4, 0});
    ExpectAt(icon->transform()->localScale(), icon->startScale);
    EXPECT_FLOAT_EQ(icon->_aspectRatioFitter->aspectRatio, 2);
    EXPECT_EQ(icon->_image->sprite, sprite);
    Step(0.25f);
    ExpectAt(icon->transform()->localScale(), {1, 1, 1}, "the pop ends on endScale");

    icon->ShowSuccessBezier({0, -10});
    EXPECT_TRUE(icon->_tailing->activeSelf());
    const auto& path = icon->lastPath();
    // Ten samples span nine segments, so sample i lies at t = i / 9 and the first and last samples
    // are the curve's exact ends.
    ASSERT_EQ(path.size(), 10u);
    ExpectAt(path.front(), {-3, 4, 0});
    ExpectAt(path.back(), {0, -10, 0});
    // Sample 3 (t = 1/3) of the curve through _right at (5, 0).
    const float t = 1.0f / 3, u = 1 - t;
    // With u = 2/3 the weights are 4/9, 4/9 and 1/9, which gives about (0.889, 0.667). The start
    // at x = -3 is left of the cell, hence the control point (5, 0).
    ExpectAt(path[3], {u * u * -3 + 2 * u * t * 5 + t * t * 0, u * u * 4 + 2 * u * t * 0 + t * t * -10, 0});

    // Half the time: sine-in has covered 1 - cos(pi / 4) of the nine equal segments.
    Step(0.309f);
    // 1 - cos(pi / 4) is about 0.293, and times nine gives 2.636: the icon is 0.636 of the way
    // from sample 2 to sample 3.
    const float progress = (1 - std::cos(std::numbers::pi_v<float> / 4)) * 9;
    const int segment = static_cast<int>(progress);
    const float f = progress - segment;
    ExpectAt(icon->transform()->position(), path[segment] * (1 - f) + path[segment + 1] * f, "half way");
    EXPECT_EQ(actions, 0);
    Step(0.3f);
    EXPECT_EQ(actions, 0) << "0.609 s of 0.618";
    // The total is now 0.619 s, just past the flight's 0.618 s, so the icon parks and the action
    // runs in this frame.
    Step(0.01f);
    ExpectAt(icon->transform()->position(), {100, 100, 0});
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(icon->endAction, nullptr);
    // A further second shows that the cleared action is not run again.
    Step(1);
    EXPECT_EQ(actions, 1);
}

// The approach flight is a single call with no pop before it, so the sprite and the action are
// passed in together.
TEST_F(FindFeedbackTest, TheApproachFlightStartsBelowTheApproachPointWithoutTrailOrNewProportions) {
    auto* icon = Icon();
    // A ratio different from the sprite's 2, so that a flight that refitted the image would be
    // noticed.
    icon->_aspectRatioFitter->aspectRatio = 0.75f;
    int actions = 0;
    icon->ShowApproachBezier({4, 2}, {0, -10}, sprite, [&] { ++actions; });
    EXPECT_FALSE(icon->_tailing->activeSelf());
    // The start is offset from the approach point by (+1.5, -7): (4, 2) becomes (5.5, -5).
    ExpectAt(icon->lastPath().front(), {5.5f, -5, 0});
    ExpectAt(icon->lastPath().back(), {0, -10, 0});
    EXPECT_FLOAT_EQ(icon->_aspectRatioFitter->aspectRatio, 0.75f);
    EXPECT_EQ(icon->_image->sprite, sprite);
    // The two steps bracket the flight's end between 0.54 s and 0.56 s.
    Step(0.54f);
    EXPECT_EQ(actions, 0);
    Step(0.02f);
    EXPECT_EQ(actions, 1);
    ExpectAt(icon->transform()->position(), {100, 100, 0});
    EXPECT_FALSE(icon->_tailing->activeSelf());
}

// Two copies from one pool fly at overlapping times, then one is given back halfway and used
// again.
TEST_F(FindFeedbackTest, OverlappingFlightsEachRunTheirOwnActionOnceAndACopyGivenBackRunsNothingStale) {
    engine::ObjectPool& pool = engine::ObjectPool::Get("icons");
    auto* iconTemplate = Icon();
    iconTemplate->gameObject()->SetActive(false);
    engine::Transform* hud = engine::GameObject::Create("Hud")->transform();
    auto* first = pool.Spawn(*iconTemplate, hud);
    auto* second = pool.Spawn(*iconTemplate, hud);
    ASSERT_NE(first, second);
    int a = 0, b = 0;
    first->ShowSuccessScale(sprite, {-3, 4}, [&] { ++a; });
    // Called without waiting for the pop, so the flight's 0.618 s are counted from here.
    first->ShowSuccessBezier({0, -10});
    Step(0.3f);
    second->ShowSuccessScale(sprite, {3, 4}, [&] { ++b; });
    second->ShowSuccessBezier({0, -10});
    // At 0.7 s the first flight is over, while the second, begun at 0.3 s, lasts until about 0.918
    // s.
    Step(0.4f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    Step(0.3f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    // Given back mid-flight: the flight stops and its action never runs, not even after reuse.
    int stale = 0, fresh = 0;
    first->ShowSuccessScale(sprite, {-3, 4}, [&] { ++stale; });
    first->ShowSuccessBezier({0, -10});
    Step(0.2f);
    // Taken just before the copy goes back, so any movement by a tween still running would show in
    // the comparison after the next step.
    const Vector3 stoppedAt = first->transform()->position();
    pool.Despawn(first->gameObject());
    Step(0.2f);
    ExpectAt(first->transform()->position(), stoppedAt, "stopped where it was");
    auto* reused = pool.Spawn(*iconTemplate, hud);
    // The stale-action check means something only if the pool hands back the very copy whose
    // flight was cut short.
    ASSERT_EQ(reused, first);
    reused->ShowApproachBezier({4, 2}, {0, -10}, other, [&] { ++fresh; });
    // Longer than the approach flight, so the new action has run once and an old one would have
    // had its chance too.
    Step(0.6f);
    reused->ResetTransform();  // an ended success flight's reset finds no action left
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(fresh, 1);
}

// Uses two misses 0.2 s apart to show that the second pulse replaces the first instead of running
// beside it.
TEST_F(FindFeedbackTest, ASecondMissRestartsThePulseAtItsPlaceAndTheMarkerParksAfterTheLastOne) {
    engine::RectTransform* marker = engine::RectTransform::Create("ClickedMiss");
    auto* miss = marker->gameObject()->AddComponent<ph::ClickedMiss>();
    miss->Rect = marker;
    miss->ShowMiss({-120, 300});
    Step(0.2f);
    miss->ShowMiss({40, -60});
    EXPECT_EQ(marker->anchoredPosition(), Vector2(40, -60));
    // The first pulse would have parked the marker 0.9 s after it started: it was killed.
    Step(0.75f);
    // 0.95 s after the first miss but 0.75 s after the second, so a surviving first pulse would
    // already have parked the marker.
    EXPECT_TRUE(miss->IsShowing());
    EXPECT_EQ(marker->anchoredPosition(), Vector2(40, -60));
    Step(0.1f);
    EXPECT_EQ(marker->anchoredPosition(), Vector2(40, -60)) << "0.85 s after the second miss";
    // 0.91 s after the second miss, just past the pulse's 0.9 s.
    Step(0.06f);
    EXPECT_FALSE(miss->IsShowing());
    EXPECT_EQ(marker->anchoredPosition(), ph::ClickedMiss::kParked);
    ExpectAt(marker->localScale(), {0, 0, 0}, "the pulse ends at nothing");
}

TEST_F(FindFeedbackTest, TheLabelShowsTheCounterUntilTheItemIsCompleteThenTheTick) {
    auto* label = Label();
    struct Case {
        int pass, all;
        bool tick;
        const char* counter;
    };
    // The tick appears as soon as pass reaches all, so 11 of 10 and 0 of 0 count as complete as
    // well.
    for (const Case c : {Case{2, 10, false, "2/10"}, Case{9, 10, false, "9/10"}, Case{10, 10, true, ""},
                         Case{11, 10, true, ""}, Case{0, 0, true, ""}}) {
        // Cleared before each case, so the empty string expected with the tick shows that no
        // counter text was written.
        label->_progress->text.clear();
        label->IsShowCompleteImage(c.pass, c.all);
        EXPECT_EQ(label->_checkImage->activeSelf(), c.tick) << c.pass << "/" << c.all;
        EXPECT_EQ(label->_progress->gameObject()->activeSelf(), !c.tick) << c.pass << "/" << c.all;
        EXPECT_EQ(label->_progress->text, c.counter) << c.pass << "/" << c.all;
    }
}

TEST_F(FindFeedbackTest, TheLabelMovesInOverFourTenthsAndATouchHidesItOnlyAfterThat) {
    auto* label = Label();
    // Without the listener the raised events would not reach the label, and the touches below
    // would test nothing.
    label->AddListener();
    label->ShowLabel(sprite, {1, 2, 0}, 10, 2, "crab");
    EXPECT_EQ(label->_itemName->text, "crab") << "no level: the id";
    EXPECT_FLOAT_EQ(label->_fitter->aspectRatio, 2);
    // The label comes to rest 0.5 below the given position: y goes from 2 to 1.5.
    EXPECT_EQ(label->endPos, Vector2(1, 1.5f));
    EXPECT_TRUE(label->isShowing);
    // Halfway through the 0.4 s move-in, where `isShowing` is still true and blocks the reset.
    Step(0.2f);
    ph::EventMgr::Instance().Raise(ph::ResetSuccessLabelEvent{});
    EXPECT_GT(label->_canvasGroup->alpha, 0) << "a touch while it moves in leaves it";
    Step(0.21f);
    EXPECT_FALSE(label->isShowing);
    EXPECT_FLOAT_EQ(label->_canvasGroup->alpha, 1);
    ExpectAt(label->transform()->position(), {1, 1.5f, 0});
    // No step follows this event, so the hiding and the parking have to happen inside the handler
    // itself.
    ph::EventMgr::Instance().Raise(ph::ResetSuccessLabelEvent{});
    EXPECT_FLOAT_EQ(label->_canvasGroup->alpha, 0) << "a touch after it hides it at once";
    ExpectAt(label->transform()->position(), {100, 100, 0});
    // The event manager is reached through a shared instance, so the label unsubscribes before the
    // test ends.
    label->RemoveListener();
}

// Three parts: the timed hide, a label destroyed during its wait, and a call without an image.
TEST_F(FindFeedbackTest, TheLabelHidesTwoSecondsAfterItsFadeAndAWaitOutlivingItDoesNothing) {
    auto* label = Label();
    label->ShowLabel(sprite, {1, 2, 0}, 10, 10, "crab");
    EXPECT_TRUE(label->_checkImage->activeSelf());
    Step(0.4f);
    Step(0.01f);  // the wait starts in the fade's last frame
    for (int i = 0; i < 19; ++i) Step(0.1f);
    EXPECT_FLOAT_EQ(label->_canvasGroup->alpha, 1) << "1.9 s after the fade";
    // Brings the wait to slightly over two seconds, enough for the label to hide and park.
    Step(0.15f);
    EXPECT_FLOAT_EQ(label->_canvasGroup->alpha, 0);
    ExpectAt(label->transform()->position(), {100, 100, 0});

    // Shown again, then destroyed before its wait ends: the wait finds nothing to hide.
    label->ShowLabel(sprite, {1, 2, 0}, 10, 3, "crab");
    // Past the 0.4 s fade, so the two-second wait is already pending when the label is destroyed.
    Step(0.45f);
    engine::Destroy(label->gameObject());
    // 2.5 s outlast the wait. There is no value left to check: the frames simply have to run
    // through without touching the destroyed label.
    for (int i = 0; i < 25; ++i) Step(0.1f);

    // Without an image: the error line, and nothing else changes.
    auto* plain = Label();
    plain->_itemName->text = "before";
    // The expected error is announced before the call that logs it.
    console.ExpectError("空的");
    plain->ShowLabel(nullptr, {1, 2, 0}, 10, 3, "crab");
    EXPECT_EQ(plain->_itemName->text, "before");
    EXPECT_FALSE(plain->isShowing);
}

// Unlike the pooled icon, this one chains the pop and the flight from a single call and removes
// its own object at the end.
TEST_F(FindFeedbackTest, TheChallengeFlyPopsFliesActsOnceAndDestroysItself) {
    auto* fly = Icon<ph::SuccessEffect>();
    // The reference turns false once the object is destroyed, which a raw pointer such as `fly`
    // could not report.
    engine::Ref<engine::GameObject> object(fly->gameObject());
    int actions = 0;
    fly->ShowEffect(sprite, {3, 4}, {0, -10}, [&] { ++actions; });
    ExpectAt(fly->transform()->position(), {3, 4, 0});
    // Long enough for the pop to finish and the flight to start by itself, with its path already
    // sampled.
    Step(0.26f);
    ASSERT_EQ(fly->lastPath().size(), 10u);
    EXPECT_TRUE(fly->_tailing->activeSelf());
    EXPECT_EQ(fly->GetCenterPoint({3, 4}, {0, -10}), Vector2(-5, 0)) << "from the right: through _left";
    Step(0.5f);
    EXPECT_EQ(actions, 0);
    // The action falls between 0.76 s and 0.96 s after the call. `fly` may be gone from here on,
    // so the remaining checks do not use it.
    Step(0.2f);
    EXPECT_EQ(actions, 1);
    Step(0.02f);
    EXPECT_FALSE(object) << "destroyed after its flight";
}

TEST_F(FindFeedbackTest, TheLevelEffectMakesItsThreeCopiesOnceAndHidingFirstDoesNothing) {
    engine::GameObject* holder = engine::GameObject::Create("EffecrManager");
    auto* effects = holder->AddComponent<ph::EffecrManager>();
    effects->effect = engine::GameObject::Create("CloudPuff", holder->transform());
    // The template is off, so copies that are found active must have been switched on by
    // `ShowEffect`.
    effects->effect->SetActive(false);
    // Hiding before the first show must neither create copies nor mark the effect as initialised.
    effects->HitEffect();
    EXPECT_TRUE(effects->gameObjects.empty());
    EXPECT_FALSE(effects->isInit);

    effects->ShowEffect();
    ASSERT_EQ(effects->gameObjects.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ExpectAt(effects->gameObjects[i]->transform()->position(), ph::EffecrManager::kPlaces[i]);
        EXPECT_TRUE(effects->gameObjects[i]->activeSelf());
    }
    // Keeps the first set of copies, so that the second show can be compared with it object by
    // object.
    const auto made = effects->gameObjects;
    effects->HitEffect();
    for (const auto& copy : made) EXPECT_FALSE(copy->activeSelf());
    effects->ShowEffect();
    EXPECT_EQ(effects->gameObjects, made) << "no new copies";
    // The template and its three copies; a second round of copying would make this seven.
    EXPECT_EQ(holder->transform()->childCount(), 4);
    for (const auto& copy : made) EXPECT_TRUE(copy->activeSelf());
}

}  // namespace
