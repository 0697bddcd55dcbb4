// "ocean" played through the real app, headless, with injected input only (the app's start-up,
// stepped frames, injected taps; the content store on loopback):
//   - a new player with "max_lives" 3 in the cloud stand-in's values lands in ocean and closes the
//     guide; three taps on open water take the HUD's three stars and open the out-of-lives popup,
//     whose watched ad fills the row again while the level goes on;
//   - every item found by a tap at its screen point (the camera placed over it; the rate prompt
//     and each new-area popup closed as they come, the area's waves dissolving): the popup shows
//     "Ocean Completed" with the count 1 and offers garden, fetched during play; its button opens
//     garden in the HUD; one pass on record, ocean's find record fresh, its analytics passed.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "StartUpFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "play/feedback/ClickedMiss.h"
#include "play/feedback/OutLivesView.h"
#include "play/feedback/StarTableScreen.h"
#include "play/input/GameTouchManager.h"
#include "framework/storage/NativeDataManager.h"
#include "game/content/map/MapMainLevelData.h"
#include "game/state/PlayerDataMgr.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelFindIt.h"
#include "play/modes/NewPictureView.h"
#include "screens/settings/RateView.h"
#include "play/hud/NewAreaUnlockView.h"
#include "services/ads/ADLoadingView.h"
#include "services/analytics/AnalyticsData.h"
#include "services/cloud/FirebaseUtil.h"

namespace {

using namespace ph;
using engine::TouchPhase;
using engine::Vector2;
using ph::startup_test::StartUpFixture;

class OceanEndToEndTest : public StartUpFixture {
protected:
    static GameTouchManager* Touch() { return GameTouchManager::Instance(); }
    // A still tap of three frames.
    void Tap(Vector2 at) {
        engine::Input::InjectTouch(0, TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, TouchPhase::Ended, at);
        Frames(1);
    }
    static engine::Collider2D* Under(Vector2 screen) {
        return engine::Physics::SphereCast(Touch()->mainCamera->ScreenPointToRay({screen.x, screen.y, 0}), Touch()->radius)
            .collider;
    }
    // A point of open water near the screen's middle that no interface covers.
    static std::optional<Vector2> Water() {
        std::vector<Vector2> points;
        for (float y = 400; y < 1500; y += 20)
            for (float x = 60; x < 1020; x += 20) points.push_back({x, y});
        const Vector2 middle{540, 900};
        std::sort(points.begin(), points.end(),
                  [middle](Vector2 a, Vector2 b) { return (a - middle).magnitude() < (b - middle).magnitude(); });
        for (const Vector2 p : points) {
            if (engine::EventSystem::Current().RaycastAll(p).empty() && Under(p) == nullptr) return p;
        }
        return std::nullopt;
    }
    static bool PopupShown() { return Views()->IsViewShow<OutLivesView>(); }
    static Map::MapLevelFindIt* Level() {
        return dynamic_cast<Map::MapLevelFindIt*>(Map::LevelManager::Instance()->currentMapBase.get());
    }
    // A tap on the control's centre.
    void Press(engine::Component* control) {
        const engine::Rect r = dynamic_cast<const engine::RectTransform*>(control->transform())->worldRect();
        Tap({r.x + r.width / 2, r.y + r.height / 2});
    }
    // Finds the items left by taps at their screen points, the camera placed over each; closes the
    // rate prompt and the new-area popups when they come up. True once everything is found.
    bool FindEverything() {
        engine::Camera* camera = Touch()->mainCamera.get();
        for (int round = 0; round < 20; ++round) {
            bool found = false;
            std::vector<engine::Ref<Map::InteractionItem>> items;
            for (auto* item : runtime.FindObjectsOfType<Map::InteractionItem>()) items.emplace_back(item);
            for (const engine::Ref<Map::InteractionItem>& item : items) {
                if (Views()->IsViewShow<RateView>()) {
                    Press(Views()->GetView<RateView>()->btnClose.get());
                    Frames(40);
                }
                if (Views()->IsViewShow<NewAreaUnlockView>()) {
                    // Its close opens the area: the waves dissolve.
                    Frames(40);
                    Press(Views()->GetView<NewAreaUnlockView>()->closeButton.get());
                    Frames(150);
                }
                if (Views()->IsViewShow<NewPictureView>() || Level() == nullptr) return true;
                if (!item || item->gameObject()->isDestroying() || !item->gameObject()->activeInHierarchy()) continue;
                const engine::Vector3 at = item->transform()->position();
                const engine::Vector3 cam = camera->transform()->position();
                camera->transform()->SetPosition(Touch()->JudgeWhetherCameraIsOut({at.x, at.y, cam.z}));
                Frames(1);
                const engine::Vector3 screen = camera->WorldToScreenPoint(at);
                const Vector2 p{screen.x, screen.y};
                if (p.x < 20 || p.x > 1060 || p.y < 20 || p.y > 1900) continue;
                if (!engine::EventSystem::Current().RaycastAll(p).empty()) continue;
                engine::Collider2D* under = Under(p);
                if (under == nullptr || under->GetComponent<Map::InteractionItem>() == nullptr) continue;
                const int before = Level()->PassCount();
                Tap(p);
                Frames(4);
                found |= Level() != nullptr && Level()->PassCount() > before;
            }
            if (!found) break;
        }
        return Level() == nullptr || Views()->IsViewShow<NewPictureView>() ||
               Level()->PassCount() == Level()->currentLevelData()->ReturnAllCount();
    }
};

TEST_F(OceanEndToEndTest, ThreeMissesOnOpenWaterCostTheThreeLivesAndAWatchedAdGivesThemBack) {
    SetRemoteValues(R"("max_lives": 3)");
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    ASSERT_TRUE(CloseTheGuide());
    ASSERT_TRUE(RunUntil([] { return FirebaseUtil::HasFirebaseInit() && FirebaseUtil::GetMaxLives() == 3; }, 900));
    Frames(30);

    const std::optional<Vector2> water = Water();
    ASSERT_TRUE(water) << "no open water on screen";
    for (int miss = 1; miss <= 3; ++miss) {
        SCOPED_TRACE("miss " + std::to_string(miss));
        Tap(*water);
        StarTableScreen* row = StarTableScreen::Instance();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->transform()->IsChildOf(Views()->GetView<LevelView>()->transform()));
        ASSERT_EQ(row->stars.size(), 3u);
        EXPECT_EQ(row->ShownCount(), 3 - miss);
        Frames(60);  // the miss marker's pulse
        EXPECT_EQ(PopupShown(), miss == 3);
    }
    Frames(45);  // the popup's scale-in

    // The watch button, tapped: the ad plays for a second, then the row is full and the popup gone.
    const engine::Rect button =
        dynamic_cast<const engine::RectTransform*>(Views()->GetView<OutLivesView>()->button->transform())->worldRect();
    Tap({button.x + button.width / 2, button.y + button.height / 2});
    ASSERT_TRUE(Views()->IsViewShow<ADLoadingView>());
    ASSERT_TRUE(RunUntil([] { return !PopupShown() && !Views()->IsViewShow<ADLoadingView>(); }, 180));
    EXPECT_EQ(StarTableScreen::Instance()->ShownCount(), 3);
    EXPECT_TRUE(OceanLoaded()) << "the level goes on";
    EXPECT_TRUE(Touch()->isTouch);
}

}  // namespace

namespace {

TEST_F(OceanEndToEndTest, EveryFindEndsOnTheCompletePopupWhoseButtonOpensGarden) {
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    ASSERT_TRUE(CloseTheGuide());
    Frames(30);
    ASSERT_TRUE(FindEverything()) << "found " << (Level() ? Level()->PassCount() : -1);
    ASSERT_TRUE(RunUntil([] { return Views()->IsViewShow<NewPictureView>(); }, 600));
    NewPictureView* popup = Views()->GetView<NewPictureView>();
    EXPECT_EQ(popup->_txtCompleted->text, "Ocean Completed");
    Frames(70);
    EXPECT_EQ(popup->_txtStar->text, "1");
    ASSERT_NE(popup->NextMapAsset(), nullptr);
    EXPECT_EQ(popup->NextMapAsset()->levelID(), "garden");
    ASSERT_TRUE(RunUntil([popup] { return popup->NextMapAsset()->IsAllAssetSave2Local(); }, 1200))
        << "garden's files arrive from the content store";
    Press(popup->_btnComplete.get());
    ASSERT_TRUE(RunUntil([] {
        auto* levels = Map::LevelManager::Instance();
        return levels->currentMapID == "garden" && !levels->IsBusy() && HudShown() && !Views()->IsViewShow<NewPictureView>();
    }, 1200));
    EXPECT_EQ(StarTableScreen::Instance()->ShownCount(), static_cast<int>(StarTableScreen::Instance()->stars.size()));
    // One pass of ocean on record, its find record fresh and empty, its analytics record passed.
    EXPECT_EQ(PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It).GetLevelPassed(0), 1);
    auto record = NativeDataManager::GetNativeData<Map::MapMainLevelData>(Map::MapMainLevelData::RecordName("ocean"));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->findItemID.empty());
    EXPECT_TRUE(AnalyticsData::GetAnalyticsData(GameType::FindIt, "ocean").hasPassed);
}

}  // namespace
