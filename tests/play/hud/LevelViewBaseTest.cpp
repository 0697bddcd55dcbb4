// The level HUD base: the banner decided when it is first set up, the current HUD set on show and
// kept after close, the chest widget asked for only in find-it and match levels, the empty hooks,
// and the compact progress widget (its time row, and a hidden widget letting taps through).

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/state/PlayerDataMgr.h"
#include "play/hud/HudFixture.h"
#include "sdk/ads/AdBanner.h"
#include "services/ads/ADService.h"

namespace {

using namespace ph;

// The base alone, with its set-up hook reachable.
class BareHud : public LevelViewBase {
public:
    using LevelViewBase::OnInitView;
};

// Exercises the HUD base in two ways: bare BareHud components show its set-up choice and default
// answers, while the full TestHud, opened by ShowHud and closed through the view manager, shows
// what happens on show and close. The ads, player and chest state sits in singletons that outlive
// a test, so the tests put that state in place before they act and then read the effect back from
// the same singletons or from the widget.
class LevelViewBaseTest : public hud_test::HudFixture {
protected:
    // Runs after a failed test too, so a changed IsNoAd or banner state does not leak into the
    // next one.
    ~LevelViewBaseTest() override {
        PlayerDataMgr::Instance().playerData.IsNoAd = false;
        ADService::Instance().ResetForTests();
    }
};

TEST_F(LevelViewBaseTest, TheBannerIsHiddenWhenAdsAreRemovedElseShownWhenTheHudIsSetUp) {
    for (const bool noAd : {true, false}) {
        PlayerDataMgr::Instance().playerData.IsNoAd = noAd;
        // The banner is first put in the opposite state, so only the set-up can produce the
        // expected one: with noAd true it starts displayed and must end hidden.
        if (noAd) {
            ADService::Instance().DisplayBanner();
        } else {
            ADService::Instance().HideBanner();
        }
        // A new HUD for each pass, because the banner is decided at set-up.
        engine::GameObject::Create("Hud")->AddComponent<BareHud>()->OnInitView();
        EXPECT_EQ(sdk::ads::IsBannerShown(), !noAd) << noAd;
    }
}

TEST_F(LevelViewBaseTest, EveryShowMakesItCurrentAndAsksForTheChestOnlyInFindItAndMatchLevels) {
    struct Case {
        GameType type;
        bool chest;
    };
    TestHud* hud = nullptr;
    for (const Case c : {Case{GameType::FindIt, true}, Case{GameType::Match, true}, Case{GameType::Events, false},
                         Case{GameType::Challenge, false}, Case{GameType::None, false}}) {
        // Without this reset the second case would still hold the two spawns of the first and fail
        // the count of 1.
        ChestSystem::Instance().ResetForTests();
        // The HUD stays current after closing, so a leftover pointer could satisfy the check below
        // without this show having set it.
        root->LevelViewBase = nullptr;
        // Set before ShowHud, since the show reads the type to decide on the chest.
        levels->currentGameType = c.type;
        hud = ShowHud();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(root->LevelViewBase.get(), hud);
        const auto& spawns = ChestSystem::Instance().Spawns();
        // An assert rather than an expect, because spawns[0] is read next and must exist.
        ASSERT_EQ(spawns.size(), c.chest ? 1u : 0u) << static_cast<int>(c.type);
        if (c.chest) {
            EXPECT_EQ(spawns[0].gameType, c.type);
            EXPECT_EQ(spawns[0].parent.get(), hud->transform());
        }
        // The next level shows the same HUD again without closing it: the chest is asked again,
        // and replacing the one still out is the chests' part.
        hud->RefreshDataAtNext();
        // Called directly, with no close in between, so the count goes from 1 to 2 in chest levels
        // and stays 0 elsewhere.
        hud->OnShow({});
        EXPECT_EQ(ChestSystem::Instance().Spawns().size(), c.chest ? 2u : 0u);

        mgr->CloseView<TestHud>();
        Frames(2);
        // One despawn against two spawns: the close asks once, and the repeated show asks for
        // none.
        EXPECT_EQ(ChestSystem::Instance().Despawns(), c.chest ? 1 : 0);
        EXPECT_EQ(root->LevelViewBase.get(), hud) << "still the current HUD after it closed";
    }
}

TEST_F(LevelViewBaseTest, TheBaseAnswersNothingAndItsHooksChangeNothing) {
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<BareHud>();
    EXPECT_EQ(hud->ClassName(), "LevelView");
    EXPECT_EQ(hud->ViewName(), "level");
    EXPECT_EQ(hud->ViewLayer(), EViewLayer::LevelLayer);
    EXPECT_EQ(hud->ViewShow(), EViewShow::None);
    EXPECT_EQ(hud->ViewClose(), EViewClose::None);
    EXPECT_EQ(hud->AllItemTransformCount(), 0);
    EXPECT_EQ(hud->CollectTip(), nullptr);
    EXPECT_EQ(hud->rectTransform(), nullptr);
    EXPECT_EQ(hud->ClickedSuccessLabel(), nullptr);
    EXPECT_EQ(hud->NextArea(), nullptr);
    EXPECT_EQ(hud->ClickedMiss(), nullptr);
    // Shared by both actions below and read after the last hook, so an action that was kept and
    // run by a later hook would be counted too.
    int ran = 0;
    // These hooks return nothing to compare; they must simply accept empty, null and ordinary
    // arguments.
    hud->RefreshItems("crab", {1, 2}, [&] { ++ran; }, true);
    hud->ShowItemComplete({}, nullptr, "crab", [&] { ++ran; });
    hud->MoveItemBanner("crab", true);
    hud->DownBanner();
    hud->UpBanner();
    hud->SetCompletemapText();
    hud->RefreshDataAtNext();
    hud->SetDisableADButton(false);
    hud->PauseItemBarZoom();
    hud->RefreshMagnifierCount();
    hud->RefreshMagnifier();
    hud->NlMagnifierFindItem();
    hud->HideOffScreen({});
    EXPECT_EQ(ran, 0) << "the base runs no action it is given";

    // On a full HUD the debug panel's magnifier refresh changes nothing either.
    TestHud* shown = ShowHud();
    // A copy of the text, so the comparison below is against the old value and not the live label.
    const std::string progress = shown->_progress->_txtProgress->text;
    shown->RefreshMagnifierCount();
    Frames(1);
    EXPECT_EQ(shown->_progress->_txtProgress->text, progress);
    EXPECT_TRUE(shown->completions.empty());
}

TEST_F(LevelViewBaseTest, TheProgressWidgetShowsItsTimeRowOnlyForTimedLevelsInBlack) {
    TestHud* hud = ShowHud();
    LevelProgressItem* progress = hud->_progress.get();
    // Red beforehand, so the black expected further down can only come from InitItem(true).
    progress->_txtChallengeTime->color = {1, 0, 0, 1};
    progress->InitItem(false);
    EXPECT_EQ(progress->_cgItem.get(), progress->gameObject()->GetComponent<engine::CanvasGroup>())
        << "its own group when none is set";
    ASSERT_TRUE(progress->_transChallenge);
    EXPECT_EQ(progress->_transChallenge.get(), progress->_txtChallengeTime->transform()->parent());
    EXPECT_FALSE(progress->_transChallenge->gameObject()->activeSelf());
    // The same widget is initialised again, so a time row hidden by an earlier untimed level has
    // to come back.
    progress->InitItem(true);
    EXPECT_TRUE(progress->_transChallenge->gameObject()->activeSelf());
    EXPECT_EQ(progress->_txtChallengeTime->color, (engine::Color{0, 0, 0, 1}));

    // Text and fill are set by separate calls; 0.4 is passed in here, not worked out from "4/10".
    progress->UpdateProgress("4/10");
    progress->UpdateFillAmount(0.4f);
    progress->UpdateTime("01:05");
    // Red again after the black of InitItem, so a later colour update must win over the initial
    // one.
    progress->UpdateTimeColor({1, 0, 0, 1});
    EXPECT_EQ(progress->_txtProgress->text, "4/10");
    EXPECT_FLOAT_EQ(progress->_imgProgressFill->fillAmount, 0.4f);
    EXPECT_EQ(progress->_txtChallengeTime->text, "01:05");
    EXPECT_EQ(progress->_txtChallengeTime->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(LevelViewBaseTest, AHiddenProgressWidgetLetsATapThroughToTheButtonUnderIt) {
    TestHud* hud = ShowHud();
    LevelProgressItem* progress = hud->_progress.get();
    progress->InitItem(false);
    // A button under the widget (drawn before it) over the same rectangle.
    auto* under = engine::RectTransform::Create("Under", progress->transform()->parent());
    under->SetSiblingIndex(progress->transform()->GetSiblingIndex());
    auto* widget = dynamic_cast<engine::RectTransform*>(progress->transform());
    // Position and size are relative to anchors and pivot, so all four values are copied to make
    // the rectangles coincide.
    under->SetAnchors(widget->anchorMin(), widget->anchorMax());
    under->SetPivot(widget->pivot());
    under->SetAnchoredPosition(widget->anchoredPosition());
    under->SetSizeDelta(widget->sizeDelta());
    under->gameObject()->AddComponent<engine::ui::Image>();
    auto* button = under->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frames(1);
    const engine::Rect r = widget->worldRect();
    // The centre of the widget, which is also inside the button: x 100 with width 200 gives 200.
    const engine::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    // Press and release use the same touch id and point, with frames between them so that each
    // phase is processed on its own.
    auto tap = [&] {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    };
    struct Case {
        bool active;
        float alpha;
        int clicks;
    };
    // The last case repeats the first, showing that a widget hidden once blocks taps again when it
    // returns.
    for (const Case c : {Case{true, 1, 0}, Case{false, 0, 1}, Case{true, 1, 0}}) {
        // Cleared so that each case counts its own tap only.
        clicks = 0;
        progress->SetActive(c.active);
        // Hiding works through the canvas group: the alpha drops to 0 while the object remains
        // active, so the tap must be let through by the group and not by a disabled object.
        EXPECT_TRUE(progress->gameObject()->activeSelf()) << "the object stays active";
        EXPECT_FLOAT_EQ(progress->_cgItem->alpha, c.alpha);
        tap();
        EXPECT_EQ(clicks, c.clicks) << c.active;
    }
}

}  // namespace
