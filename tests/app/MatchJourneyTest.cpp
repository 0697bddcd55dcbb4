// The packaged "ocean" match level through the real app, with injected taps: after the first
// find-it picture and home, ocean's match form is opened as a card opens a level (the level
// manager's load, then the match HUD); the rules page is closed by a tap; every pair is matched by
// taps at its objects' screen positions (the camera moved over each object), a wrong kind tapped
// between; the pass shows the confetti backdrop and the level-complete popup, whose close leads
// home; reopened, the picture has a new arrangement. A second play leaves after three pairs by the
// return button; reopened, only the other pairs stand, where they stood.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "StartUpFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/content/MapAsset.h"
#include "game/content/PackagePictureConfig.h"
#include "play/hud/Level_MatchView.h"
#include "play/hud/MatchTutorialView.h"
#include "play/input/GameTouchManager.h"
#include "play/level/LevelEndBackView.h"
#include "play/modes/MapLevelMatch.h"
#include "play/modes/NewPictureView.h"

namespace {

using namespace ph;
using engine::TouchPhase;
using engine::Vector2;
using ph::startup_test::StartUpFixture;

class MatchJourneyTest : public StartUpFixture {
protected:
    static Map::LevelManager* Levels() { return Map::LevelManager::Instance(); }
    static engine::Camera* Camera() { return GameTouchManager::Instance()->mainCamera.get(); }
    static Map::MapLevelMatch* Match() { return Levels()->MapLevelMatch(); }

    void Tap(Vector2 at) {
        engine::Input::InjectTouch(0, TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, TouchPhase::Ended, at);
        Frames(1);
    }
    // A tap on a control's rectangle.
    void TapControl(engine::Component* control) {
        const engine::Rect r = dynamic_cast<const engine::RectTransform*>(control->transform())->worldRect();
        Tap({r.x + r.width / 2, r.y + r.height / 2});
    }
    // The camera over `item`, then a tap where it is drawn.
    void TapObject(engine::Transform* item) {
        const engine::Vector3 at = item->position();
        Camera()->transform()->SetPosition({at.x, at.y + 0.3f, -10});
        Frames(1);
        const engine::Vector3 screen = Camera()->WorldToScreenPoint(at);
        Tap({screen.x, screen.y});
    }

    // Past the first find-it picture to home (its guide closed, its return button tapped).
    void ReachHome() {
        Start();
        ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
        ASSERT_TRUE(CloseTheGuide());
        Frames(2);
        TapControl(Views()->GetView<LevelView>()->_returnBtn.get());
        ASSERT_TRUE(RunUntil([] { return HomeShown() && !Levels()->IsBusy(); }, 300));
    }
    // Ocean's match form opened as a card opens a level; true once its HUD shows.
    bool OpenMatch() {
        auto path = [](std::string_view kind) { return PackagePictureConfig::GetPackageAssetPath("ocean", std::string(kind)); };
        auto level = std::make_shared<Map::MapLevelMatch>("ocean", path(MapAsset::_mapAsset), path(MapAsset::_sceneAsset),
                                                          path(MapAsset::_adapterAssetMatch),
                                                          path(MapAsset::_treasurePosAssetMatch), true, true, true, true);
        Levels()->LoadLevel(level, [] {
            Views()->ShowView<Level_MatchView>(std::function<void(Level_MatchView*)>([](Level_MatchView* hud) {
                if (GameManager* root = GameManager::Instance()) root->LevelViewBase = hud;
                // The card's home screen closes under the level, as the find-it card's does.
                Views()->CloseView<BackgroundView>();
            }));
        }, {});
        return RunUntil([] { return Views()->IsViewShow<Level_MatchView>() && !Levels()->IsBusy(); }, 600);
    }
    // Matches the pair of `kind` by two taps.
    void MatchPair(const std::string& kind) {
        const ItemDatas pair = Match()->AllItemTransform().at(kind);
        TapObject(pair._transform1.get());
        ASSERT_EQ(Match()->OneFindItem().itemName, kind);
        TapObject(pair._transform2.get());
        Frames(60);  // both flights land
    }
    static std::vector<std::string> Open() {
        std::vector<std::string> kinds;
        for (const auto& s : Match()->CurLevelTreasuresData()->treasuresStateList)
            if (!s.haveFind) kinds.push_back(s.treasureName);
        return kinds;
    }
};

TEST_F(MatchJourneyTest, EveryPairMatchedByTapsPassesThePictureAndAReopenedPictureIsArrangedAnew) {
    ReachHome();
    GameGlobalData::LocalData().SetHaveShowMatchDescriptionPageView(false);
    ASSERT_TRUE(OpenMatch());
    // The rules page opens half a second in; a tap on its start button closes it.
    ASSERT_TRUE(RunUntil([] { return Views()->IsViewShow<MatchTutorialView>(); }, 60));
    auto* rules = Views()->GetView<MatchTutorialView>();
    ASSERT_TRUE(RunUntil([rules] { return !rules->IsPlayingAnimation(); }, 60));
    TapControl(rules->_btnStart.get());
    ASSERT_TRUE(RunUntil([] { return !Views()->IsViewShow<MatchTutorialView>(); }, 60));

    const auto arrangement = Match()->CurLevelTreasuresData()->curRandomTreasuresAndPos;
    const std::vector<std::string> kinds = Open();
    ASSERT_EQ(kinds.size(), 14u);
    // A wrong kind between: the selection moves to it, nothing is matched.
    TapObject(Match()->AllItemTransform().at(kinds[0])._transform1.get());
    TapObject(Match()->AllItemTransform().at(kinds[1])._transform1.get());
    EXPECT_EQ(Match()->OneFindItem().itemName, kinds[1]);
    EXPECT_EQ(Match()->allPassCount(), 0);
    for (const std::string& kind : kinds) MatchPair(kind);

    // The pass: the confetti backdrop and the level-complete popup.
    ASSERT_TRUE(RunUntil([] { return Views()->IsViewShow<NewPictureView>(); }, 120));
    EXPECT_TRUE(Views()->IsViewShow<LevelEndBackView>());
    auto* popup = Views()->GetView<NewPictureView>();
    ASSERT_TRUE(RunUntil([popup] { return !popup->IsPlayingAnimation(); }, 120));
    Frames(60);  // the buttons become usable
    EXPECT_EQ(popup->MapID(), "ocean");
    EXPECT_EQ(popup->LevelType(), ELevelType::Match);
    // The main button: the next match picture's files are not on the device, so it leads home.
    TapControl(popup->_btnComplete.get());
    ASSERT_TRUE(RunUntil([] { return HomeShown() && !Levels()->IsBusy() && !Views()->IsViewShow<NewPictureView>(); }, 300));

    // Reopened: every pair again, arranged anew.
    ASSERT_TRUE(OpenMatch());
    EXPECT_EQ(Open().size(), 14u);
    EXPECT_EQ(Match()->AllItemTransform().size(), 14u);
    EXPECT_NE(Match()->CurLevelTreasuresData()->curRandomTreasuresAndPos, arrangement);
}

TEST_F(MatchJourneyTest, LeavingAfterThreePairsKeepsTheOtherPairsWhereTheyStood) {
    ReachHome();
    GameGlobalData::LocalData().SetHaveShowMatchDescriptionPageView(true);
    ASSERT_TRUE(OpenMatch());
    Frames(70);  // the return button's one-second lock
    const std::vector<std::string> kinds = Open();
    std::map<std::string, std::pair<engine::Vector3, engine::Vector3>> places;
    for (const auto& [kind, pair] : Match()->AllItemTransform())
        places[kind] = {pair._transform1->position(), pair._transform2->position()};
    for (int i = 0; i < 3; ++i) MatchPair(kinds[static_cast<std::size_t>(i)]);
    TapControl(Views()->GetView<Level_MatchView>()->_returnBtn.get());
    ASSERT_TRUE(RunUntil([] { return HomeShown() && !Levels()->IsBusy(); }, 300));

    ASSERT_TRUE(OpenMatch());
    EXPECT_EQ(Match()->allPassCount(), 3);
    ASSERT_EQ(Match()->AllItemTransform().size(), 11u);
    for (const auto& [kind, pair] : Match()->AllItemTransform()) {
        EXPECT_EQ(pair._transform1->position(), places.at(kind).first) << kind;
        EXPECT_EQ(pair._transform2->position(), places.at(kind).second) << kind;
    }
}

}  // namespace
