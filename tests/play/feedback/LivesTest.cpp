// The lives: the star row's count from "max_lives" (off, on, negative), misses taking stars, the
// out-of-lives popup with its refill by a watched ad and its way home, and the row forgotten when
// it is destroyed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "play/feedback/OutLivesView.h"
#include "play/feedback/StarTableScreen.h"
#include "play/hud/LevelView.h"
#include "play/level/GameRootFixture.h"
#include "play/level/LevelFixture.h"
#include "play/level/LevelGameRoot.h"
#include "screens/home/BackgroundView.h"
#include "services/ads/ADLoadingView.h"

namespace ph::level_test {
namespace {

// The level fixture with a game root whose lives switch reads `maxLives`, and the star row of
// tests/fixtures/Views/StarRow.json (a booth and an inactive template star) on the level layer.
class LivesFixture : public GameRootFixture {
protected:
    // The derived fixtures hand over `maxLives` here, so the game root has already started with
    // its lives switch set when a test body runs. A test can't pick another count later; it needs
    // a fixture of its own.
    explicit LivesFixture(int maxLives) {
        OutLivesView::Register();
        ADLoadingView::Register();
        BackgroundView::Register();
        StarTableScreen::Register();
        StartGameRoot(maxLives);
    }
    ~LivesFixture() override {
        // The cancel switch is static and outlives the fixture. Clearing it here keeps a test that
        // stops at a failed ASSERT while it is on from cancelling the ads of the tests after it.
        ADLoadingView::SetCancelAdsForTests(false);
    }

    // A new star row on the level layer (not yet filled: that happens on the first Instance()).
    StarTableScreen* MakeRow() {
        // The prefab is built by hand from the fixture's JSON. This `parse` throws when the file
        // is absent or malformed, so a bad fixture fails the test at once.
        std::ifstream in(std::filesystem::path(PH_TEST_FIXTURES) / "Views/StarRow.json");
        engine::Prefab prefab;
        prefab.name = "StarRow";
        prefab.tree = nlohmann::json::parse(in);
        engine::GameObject* row = engine::Instantiate(prefab, layers->Root(EViewLayer::LevelLayer));
        return row->GetComponent<StarTableScreen>();
    }
    // A level loaded as the current one (a small picture of no particular mode).
    void LoadLevel() {
        // The picture's name becomes the map id, which the analytics checks expect as "reef". A
        // failed ASSERT leaves only this helper and not the calling test; the macro also needs a
        // void function.
        auto level = MakeLevel(WritePicture(Downloads(), "reef"));
        levels->LoadLevel(level, {}, {});
        ASSERT_TRUE(Settle());
        ASSERT_EQ(levels->currentMapID, "reef");
    }
    bool PopupShown() const { return mgr->IsViewShow<OutLivesView>(); }
    OutLivesView* Popup() const { return mgr->GetView<OutLivesView>(); }
};

// `featureOn` and `stars` are separate because an empty row has two meanings: with 0 the lives are
// off, with -2 they are on but there is no star to lose.
struct CountCase {
    const char* name;
    int maxLives;
    bool featureOn;
    int stars;
    int missesToPopup;  // 0: misses never open it
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure in
// place of its raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class LivesCountTest : public LivesFixture, public testing::WithParamInterface<CountCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so `GetParam()` can be used
    // here.
    LivesCountTest() : LivesFixture(GetParam().maxLives) {}
};

TEST_P(LivesCountTest, TheRowHoldsMaxLivesStarsAndTheMissThatTakesTheLastOpensThePopup) {
    const CountCase& c = GetParam();
    StarTableScreen* row = MakeRow();
    // This call has to come before the checks below, since it fills the row they read.
    ASSERT_EQ(StarTableScreen::Instance(), row);
    EXPECT_TRUE(row->init);
    EXPECT_EQ(row->isOpenThisFunction, c.featureOn);
    // The same switch keeps the levels' interstitial timer off.
    EXPECT_EQ(Map::LevelGameRoot::IsOpenNewInsertScreen(), c.featureOn);
    ASSERT_EQ(static_cast<int>(row->stars.size()), c.stars);
    EXPECT_EQ(row->ShownCount(), c.stars);
    // `starIndex` is the index of the last shown star: 2 for three stars, and 0 - 1 = -1 for an
    // empty row.
    EXPECT_EQ(row->starIndex, c.stars - 1);
    for (const auto& star : row->stars) {
        EXPECT_TRUE(star->gameObject()->activeInHierarchy());
        EXPECT_EQ(star->transform()->parent(), row->starBooth.get());
    }
    EXPECT_FALSE(row->starOriginal->gameObject()->activeSelf()) << "the template stays hidden";

    // Five misses go past the largest row, so the loop also covers misses on an empty row with the
    // popup already open.
    for (int miss = 1; miss <= 5; ++miss) {
        SCOPED_TRACE("miss " + std::to_string(miss));
        StarTableScreen::Instance()->SubtractStar(1);
        Frames(1);
        // With 3 stars this is false for misses 1 and 2 and true from 3 to 5; with -2 it is true
        // from miss 1; with 0 it stays false.
        const bool opened = c.missesToPopup > 0 && miss >= c.missesToPopup;
        EXPECT_EQ(PopupShown(), opened);
        // The clamp matters after the third miss: 3 - 4 would be -1, but the row stays at 0.
        EXPECT_EQ(row->ShownCount(), std::max(0, c.stars - (c.featureOn ? miss : 0)));
        // The rightmost shown star goes first.
        for (int i = 0; i < c.stars; ++i) EXPECT_EQ(row->stars[i]->IsShow(), i < c.stars - miss) << i;
    }
    // Another access does not fill the row again.
    EXPECT_EQ(static_cast<int>(StarTableScreen::Instance()->stars.size()), c.stars);
}

INSTANTIATE_TEST_SUITE_P(
    LivesTest, LivesCountTest,
    testing::Values(CountCase{"max_lives 0: no stars, misses are free", 0, false, 0, 0},
                    CountCase{"max_lives 3: the third miss opens the popup", 3, true, 3, 3},
                    CountCase{"max_lives -2: no stars, the first miss opens the popup", -2, true, 0, 1}),
    [](const testing::TestParamInfo<CountCase>& info) {
        // Test names may hold only letters, digits and underscores, so the minus sign of -2 can't
        // appear. Names must also be unique, so a second negative case would need another name.
        return info.param.maxLives < 0 ? std::string("Negative") : "MaxLives" + std::to_string(info.param.maxLives);
    });

class LivesTest : public LivesFixture {
protected:
    LivesTest() : LivesFixture(3) {}
};

TEST_F(LivesTest, AddStarShowsOnlyTheHiddenStarsAfterTheLastShownOne) {
    StarTableScreen* row = MakeRow();
    ASSERT_EQ(StarTableScreen::Instance(), row);
    const auto shown = [row] {
        std::vector<bool> out;
        // A star counts as shown only when its own flag and its image agree.
        for (const auto& star : row->stars) out.push_back(star->IsShow() && star->starImage->enabled());
        return out;
    };
    row->SubtractStar(1);
    // Only one star is hidden, so asking for two stops at index 2 and does not run past the row.
    row->AddStar(2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true})) << "one hidden: one shown again";
    EXPECT_EQ(row->starIndex, 2);
    row->SubtractStar(2);
    // From index 0 one star comes back, which gives index 1 and leaves the third hidden.
    row->AddStar(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(row->starIndex, 1);
    row->AddStar(0);
    row->AddStar(-1);
    EXPECT_EQ(row->starIndex, 1);
    row->ResetStar();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    // The lowest index reached was 0, so one star was left and the popup had no cause to open.
    EXPECT_FALSE(PopupShown());
}

TEST_F(LivesTest, TheWatchedAdRefillsTheRowAndClosesThePopupWhileTheLevelGoesOn) {
    LoadLevel();
    StarTableScreen* row = MakeRow();
    for (int i = 0; i < 3; ++i) StarTableScreen::Instance()->SubtractStar(1);
    Frames(45);  // the popup's 0.6 s scale-in
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->transform()->parent(), layers->Root(EViewLayer::TipLayer));
    EXPECT_EQ(Popup()->LiveCount->text, "X 3");
    EXPECT_EQ(Popup()->_txtWatch->text, "Watch");
    // The entry is already there once the popup is open, before its button is pressed.
    EXPECT_EQ(AnalyticsCalls("OutLivesClk"), (std::vector<std::vector<std::string>>{{"reef"}}));
    Back();
    EXPECT_TRUE(PopupShown()) << "the back key does nothing";

    // An ad that does not run to its end gives nothing: the popup stays, the row empty.
    ADLoadingView::SetCancelAdsForTests(true);
    Popup()->button->Press();
    Frames(90);
    EXPECT_FALSE(mgr->IsViewShow<ADLoadingView>());
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(row->ShownCount(), 0);

    ADLoadingView::SetCancelAdsForTests(false);
    // A cancelled ad must leave the button usable, or the player could not try again.
    ASSERT_TRUE(Popup()->button->IsInteractable());
    Popup()->button->Press();
    // One frame is enough to bring up the ad view, whose category has to be read before the ad
    // ends.
    Frames(1);
    ASSERT_TRUE(mgr->IsViewShow<ADLoadingView>());
    EXPECT_EQ(mgr->GetView<ADLoadingView>()->Category(), EADVideoCategory::out_lives);
    // Two entries, one for each press: the cancelled ad counts as well.
    EXPECT_EQ(AnalyticsCalls("OutLivesImp"), (std::vector<std::vector<std::string>>{{"reef"}, {"reef"}}));
    Frames(90);
    EXPECT_EQ(row->ShownCount(), 3);
    EXPECT_EQ(row->starIndex, 2);
    EXPECT_FALSE(mgr->IsViewShow<ADLoadingView>());
    EXPECT_TRUE(RunUntil([this] { return !PopupShown(); }, 120)) << "the popup closes";
    EXPECT_EQ(levels->currentMapID, "reef") << "the level goes on";
    // The home screen's absence tells this way out from the close button's, which leaves the
    // level.
    EXPECT_FALSE(mgr->IsViewShow<BackgroundView>());
}

TEST_F(LivesTest, ClosingThePopupLeavesTheLevelForTheHomeScreen) {
    LevelView::Register();
    LoadLevel();
    mgr->ShowView<LevelView>();
    ASSERT_TRUE(RunUntil([this] { return mgr->IsViewShow<LevelView>(); }, 30));
    // The HUD's own row.
    for (int i = 0; i < 3; ++i) StarTableScreen::Instance()->SubtractStar(1);
    Frames(45);  // the popup's 0.6 s scale-in
    ASSERT_TRUE(PopupShown());
    Popup()->CloseButton->Press();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(RunUntil([this] { return !PopupShown(); }, 120)) << "the popup closes";
    // The level itself must be unloaded, not just hidden behind the home screen.
    EXPECT_EQ(levels->currentMapBase, nullptr);
    EXPECT_FALSE(mgr->IsViewShow<LevelView>());
    EXPECT_TRUE(mgr->IsViewShow<BackgroundView>());
}

TEST_F(LivesTest, TheFindItHudHoldsTheRowAndEachOfItsShowsRefillsIt) {
    LevelView::Register();
    LoadLevel();
    mgr->ShowView<LevelView>();
    ASSERT_TRUE(RunUntil([this] { return mgr->IsViewShow<LevelView>(); }, 30));
    LevelView* hud = mgr->GetView<LevelView>();
    StarTableScreen* row = StarTableScreen::Instance();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->transform()->IsChildOf(hud->transform()));
    ASSERT_EQ(row->ShownCount(), 3);
    // Two of three are taken, so the row is visibly short but the popup stays closed.
    row->SubtractStar(2);
    EXPECT_EQ(row->ShownCount(), 1);
    // The next picture shows the same HUD again.
    static_cast<LevelViewBase*>(hud)->OnShow({});
    // The HUD was not closed in between, so `OnShow` alone has to bring the row from 1 back to 3.
    EXPECT_EQ(row->ShownCount(), 3);
    row->SubtractStar(1);
    mgr->CloseView<LevelView>();
    Frames(30);
    mgr->ShowView<LevelView>();
    ASSERT_TRUE(RunUntil([this] { return mgr->IsViewShow<LevelView>(); }, 30));
    // Closing and showing the HUD again keeps the same row object, so the refill works on the old
    // stars.
    EXPECT_EQ(StarTableScreen::Instance(), row);
    EXPECT_EQ(row->ShownCount(), 3);
    // The HUD was shown three times; filling the row at each show would have left 9 stars.
    EXPECT_EQ(row->stars.size(), 3u) << "the row is filled once";
}

TEST_F(LivesTest, ADestroyedRowIsForgottenAndANewOneTakesItsPlace) {
    StarTableScreen* row = MakeRow();
    ASSERT_EQ(StarTableScreen::Instance(), row);
    engine::Destroy(row->gameObject());
    Frames(1);
    // The expected error must be announced before the lookup that logs it.
    console.ExpectError("StarTableScreen没有实例");
    EXPECT_EQ(StarTableScreen::Instance(), nullptr);
    StarTableScreen* next = MakeRow();
    // The failed lookup above must not be remembered: a row made later is found and filled with
    // its own three stars.
    ASSERT_EQ(StarTableScreen::Instance(), next);
    EXPECT_EQ(next->stars.size(), 3u);
}

}  // namespace
}  // namespace ph::level_test
