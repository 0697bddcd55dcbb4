// "ocean" played through the real app, headless, with injected input only (the app's start-up,
// stepped frames, injected taps; the content store on loopback):
//   - a new player with "max_lives" 3 in the cloud stand-in's values lands in ocean and closes the
//     guide; three taps on open water take the HUD's three stars and open the out-of-lives popup,
//     whose watched ad fills the row again while the level goes on;
//   - one magnifier hint by its HUD button and the hinted item found; then every item found by a
//     tap at its screen point (the camera placed over it): the areas open at 20, 50 and 100 finds
//     through their popups (at 100 after the rate prompt), each area's wave fading and going; the
//     popup shows "Ocean Completed" with the count 1 and offers garden, fetched during play; its
//     button opens garden in the HUD; one pass on record, ocean's find record fresh, its
//     analytics passed; the run ends as the app ends it, with no error line;
//   - 55 finds (the guide's first step is one) and a miss, the run ended as the app ends it, and a
//     new run on the same data folder (an old player: home, then a tap on ocean's card) gives
//     back the same items left, the random items on the same places, only unlockArea[3] covered,
//     the same bar and "55/100", and a full star row (stars are not stored);
//   - without the content store (its hosts on a closed port) every find ends on the same popup,
//     garden's files never arrive, and its button ends at the home screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <optional>
#include <vector>

#include "StartUpFixture.h"
#include "app/HeadlessLoop.h"
#include "app/StopSignal.h"
#include "engine/EngineComponents.h"
#include "engine/core/Time.h"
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
#include "play/modes/CoverAnimations.h"
#include "play/modes/MapLevelFindIt.h"
#include "play/modes/UnlockAreaManager.h"
#include "play/modes/NewPictureView.h"
#include "play/props/UseMagnifier.h"
#include "screens/settings/RateView.h"
#include "play/hud/NewAreaUnlockView.h"
#include "services/ads/ADLoadingView.h"
#include "services/analytics/AnalyticsData.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/ErrorWatch.h"

namespace {

using namespace ph;
using engine::TouchPhase;
using engine::Vector2;
using ph::startup_test::StartUpFixture;

// Asks the application to quit from inside a frame, as the game's own quit does.
class Quitter : public engine::Component {
protected:
    void Update() override { engine::Application::Quit(); }
};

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
    // The areas with a cover in place (not yet dissolving).
    static std::vector<int> CoveredAreas() {
        std::vector<int> areas;
        if (auto* covers = Map::UnlockAreaManager::Find())
            for (const auto& [area, cover] : covers->allWaveAnimationsMap)
                if (cover) areas.push_back(area);
        return areas;
    }
    // An area's opening as the new-area popup's close brought it: the finds then, the areas whose
    // covers the close took away (out of the table at once), the least alpha their waves were
    // drawn with while they dissolved, and whether the covers were gone 2.5 s after the close.
    struct AreaOpening {
        int finds = 0;
        std::vector<int> opened;
        float leastAlpha = 1;
        bool coversGone = false;
    };
    // Closes the new-area popup and follows the waves that go while they dissolve.
    void OpenTheArea() {
        AreaOpening opening;
        opening.finds = Level()->PassCount();
        popups.push_back("area at " + std::to_string(opening.finds));
        std::map<int, engine::Ref<engine::Transform>> covers;
        if (auto* manager = Map::UnlockAreaManager::Find()) covers = manager->allWaveAnimationsMap;
        Frames(60);  // its buttons take taps once the 0.8 s show has ended
        Press(Views()->GetView<NewAreaUnlockView>()->closeButton.get());
        const std::vector<int> covered = CoveredAreas();
        std::vector<engine::Ref<engine::Transform>> going;
        for (const auto& [area, cover] : covers)
            if (std::find(covered.begin(), covered.end(), area) == covered.end()) {
                opening.opened.push_back(area);
                going.push_back(cover);
            }
        for (int frame = 0; frame < 150; ++frame) {
            for (const auto& cover : going)
                if (cover)
                    if (auto* wave = cover->GetComponentInChildren<Map::WaveAnimation>(true); wave && wave->spriteRenderer)
                        opening.leastAlpha = std::min(opening.leastAlpha, wave->spriteRenderer->color.a);
            Frames(1);
        }
        opening.coversGone = std::none_of(going.begin(), going.end(), [](const auto& cover) { return bool(cover); });
        openings.push_back(opening);
    }
    // Finds the items left by taps at their screen points, the camera placed over each, until
    // `upTo` finds are on record; closes the rate prompt and opens the areas when their popups come
    // up (both noted in `popups`). True once that many (or everything) is found.
    bool FindItems(int upTo) {
        engine::Camera* camera = Touch()->mainCamera.get();
        for (int round = 0; round < 20; ++round) {
            bool found = false;
            std::vector<engine::Ref<Map::InteractionItem>> items;
            for (auto* item : runtime.FindObjectsOfType<Map::InteractionItem>()) items.emplace_back(item);
            for (const engine::Ref<Map::InteractionItem>& item : items) {
                if (Views()->IsViewShow<RateView>()) {
                    popups.push_back("rate at " + std::to_string(Level()->PassCount()));
                    Frames(60);
                    Press(Views()->GetView<RateView>()->btnClose.get());
                    Frames(40);
                }
                if (Views()->IsViewShow<NewAreaUnlockView>()) OpenTheArea();
                if (Views()->IsViewShow<NewPictureView>() || Level() == nullptr) return true;
                if (Level()->PassCount() >= upTo) return true;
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
        return Level() == nullptr || Views()->IsViewShow<NewPictureView>() || Level()->PassCount() >= upTo ||
               Level()->PassCount() == Level()->currentLevelData()->ReturnAllCount();
    }
    bool FindEverything() { return FindItems(std::numeric_limits<int>::max()); }

    // Ends the run as the app does: a quit asked for ends the headless loop after the frame that
    // asked, then the player's quit (batched saves are written then). Returns the frames the loop ran.
    int EndTheRun() {
        engine::GameObject::Create("Quitter")->AddComponent<Quitter>();
        app::StopSignal stop;
        const int frames = app::HeadlessLoop(player, 1.0 / 60.0, 600, stop).Run();
        player.Quit();
        // Forgotten, as the app's next run forgets it: later runs in this process go on.
        engine::Application::ClearQuitRequest();
        return frames;
    }
    // What a restore must give back of the picture in play.
    struct Picture {
        // The IDs of the items still to find: fixed and random, and the animated treasures.
        std::set<std::string> left;
        // Where each random item still to find stands (world x, y).
        std::map<std::string, std::pair<float, float>> randomPlaces;
        std::vector<int> covered;
        // Each cell of the bar: "found/total" as counted and its count text.
        std::map<std::string, std::string> bar;
        // The HUD's "found/target".
        std::string progress;
    };
    static Picture Seen() {
        Picture seen;
        for (const auto& [transform, item] : Level()->FindItems()) {
            seen.left.insert(item.ID);
            if (transform->parent() != nullptr && transform->parent()->name() == "RandomTreasures")
                seen.randomPlaces[item.ID] = {transform->position().x, transform->position().y};
        }
        // (The table keeps the carriers of the treasures found in this run; those treasures are gone.)
        for (const auto& [id, treasure] : Level()->AnimationTreasures())
            if (treasure.TreasuresTransform && !treasure.TreasuresTransform->gameObject()->isDestroying())
                seen.left.insert(id);
        seen.covered = CoveredAreas();
        LevelView* hud = Views()->GetView<LevelView>();
        for (const auto& [kind, cell] : hud->collectItemDic)
            seen.bar[kind] = std::to_string(cell->Passcount) + "/" + std::to_string(cell->Allcount) + " " +
                             cell->numbText->text;
        seen.progress = hud->_completeMap->text;
        return seen;
    }
    // Waits for the cloud stand-in's values (the star row's length comes from them).
    bool WaitForTheCloud(int lives) {
        return RunUntil([lives] { return FirebaseUtil::HasFirebaseInit() && FirebaseUtil::GetMaxLives() == lives; }, 900);
    }

    // The rate prompt and the new-area popups in the order they came ("rate at 100", "area at 20").
    std::vector<std::string> popups;
    // The areas opened, in order.
    std::vector<AreaOpening> openings;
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

    // One magnifier, by a tap on the HUD's button: the circle on the target and the camera over
    // it; a tap there finds it.
    const std::optional<Map::AreaItem> target = Level()->GetAreaItem();
    ASSERT_TRUE(target && target->Transform);
    const engine::Ref<engine::Transform> hinted = target->Transform;
    const int magnifiers = PlayerDataMgr::Instance().MagnifierCount();
    Press(Views()->GetView<LevelView>()->magnifiersProp.get());
    EXPECT_EQ(PlayerDataMgr::Instance().MagnifierCount(), magnifiers - 1);
    UseMagnifier* circle = Map::LevelManager::Instance()->UseMagnifier.get();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->IsShowing);
    EXPECT_EQ(circle->followTransform.get(), hinted.get());
    Frames(64);  // the camera's 1 s move onto it
    const engine::Vector3 hintedAt = Touch()->mainCamera->WorldToScreenPoint(hinted->position());
    const Vector2 tapAt{hintedAt.x, hintedAt.y};
    ASSERT_TRUE(engine::EventSystem::Current().RaycastAll(tapAt).empty());
    engine::Collider2D* under = Under(tapAt);
    ASSERT_TRUE(under != nullptr && (under->transform() == hinted.get() || under->transform()->IsChildOf(hinted.get())));
    Tap(tapAt);
    EXPECT_EQ(Level()->PassCount(), 2);
    EXPECT_FALSE(circle->IsShowing);
    Frames(60);
    EXPECT_FALSE(hinted) << "the hinted item is found";

    ASSERT_TRUE(FindEverything()) << "found " << (Level() ? Level()->PassCount() : -1);
    // Each area opened through its popup, the last after the rate prompt; each time the area's
    // wave left the covers at the popup's close, faded and was gone 2.5 s later.
    EXPECT_EQ(popups, (std::vector<std::string>{"area at 20", "area at 50", "rate at 100", "area at 100"}));
    const std::vector<int> unlockArea = Level()->levelData().unlockArea;
    ASSERT_EQ(unlockArea.size(), 4u);
    ASSERT_EQ(openings.size(), 3u);
    for (std::size_t i = 0; i < openings.size(); ++i) {
        SCOPED_TRACE("area opened at " + std::to_string(openings[i].finds));
        EXPECT_EQ(openings[i].opened, (std::vector<int>{unlockArea[i + 1]}));
        EXPECT_LT(openings[i].leastAlpha, 0.5f);
        EXPECT_TRUE(openings[i].coversGone);
    }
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

    // The run ends as the app ends it (the loop stops after the frame that asked), and no error
    // line was written on the way.
    EXPECT_EQ(EndTheRun(), 1);
    ASSERT_NE(test_support::ErrorWatch::Current(), nullptr);
    EXPECT_TRUE(test_support::ErrorWatch::Current()->Lines().empty());
}

}  // namespace

namespace {

TEST_F(OceanEndToEndTest, FiftyFiveFindsAndAMissAreRestoredExactlyByTheNextRunOnTheSameData) {
    SetRemoteValues(R"("max_lives": 3)");
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    ASSERT_TRUE(CloseTheGuide());  // its first step is find 1
    ASSERT_TRUE(WaitForTheCloud(3));
    ASSERT_TRUE(FindItems(55));
    ASSERT_EQ(Level()->PassCount(), 55);
    Frames(60);  // the last icon lands
    const std::optional<Vector2> water = Water();
    ASSERT_TRUE(water) << "no open water on screen";
    Tap(*water);
    Frames(60);
    ASSERT_EQ(StarTableScreen::Instance()->ShownCount(), 2);
    const std::vector<int> unlockArea = Level()->levelData().unlockArea;
    ASSERT_EQ(unlockArea.size(), 4u);
    EXPECT_EQ(popups, (std::vector<std::string>{"area at 20", "area at 50"}));
    const Picture before = Seen();
    ASSERT_FALSE(before.randomPlaces.empty());
    ASSERT_EQ(before.bar.size(), 12u);
    EXPECT_EQ(before.progress, "55/100");
    EXPECT_EQ(before.covered, (std::vector<int>{unlockArea[3]}));
    const std::vector<std::string> foundIDs = Level()->CurrentRecord()->findItemID;
    EXPECT_EQ(EndTheRun(), 1);

    // The next run: an old player comes to the home screen and taps ocean's card in the gallery.
    NewRunOnTheSameData(R"("max_lives": 3)");
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown() && GalleryCard(ELevelType::Find_It, 0) != nullptr; }, 900));
    EXPECT_FALSE(HudShown());
    ASSERT_TRUE(TapOceanCard());
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown() && !HomeShown(); }, 900));
    ASSERT_TRUE(WaitForTheCloud(3));
    Frames(60);  // the bar fills
    EXPECT_EQ(Level()->PassCount(), 55);
    EXPECT_EQ(Level()->CurrentRecord()->findItemID, foundIDs);
    const Picture after = Seen();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.randomPlaces, before.randomPlaces);
    EXPECT_EQ(after.covered, (std::vector<int>{unlockArea[3]}));
    EXPECT_EQ(after.bar, before.bar);
    EXPECT_EQ(after.progress, "55/100");
    ASSERT_NE(StarTableScreen::Instance(), nullptr);
    EXPECT_EQ(StarTableScreen::Instance()->stars.size(), 3u);
    EXPECT_EQ(StarTableScreen::Instance()->ShownCount(), 3) << "stars are not stored: the show refills the row";
}

}  // namespace

namespace {

// The console's error lines so far, split: those of a fetch that failed against the closed port
// (retried), and the rest.
struct ErrorLines {
    std::vector<std::string> unreachable, other;
};
ErrorLines SortErrorLines() {
    ErrorLines lines;
    for (const std::string& line : test_support::ErrorWatch::Current()->Lines()) {
        const bool unreachable = line.find(" 资源下载失败 (") != std::string::npos &&
                                 line.find("status 0: Failed to connect to 127.0.0.1 port 9") != std::string::npos;
        (unreachable ? lines.unreachable : lines.other).push_back(line);
    }
    return lines;
}

TEST_F(OceanEndToEndTest, WithoutTheContentStoreTheCompletePopupsButtonEndsAtTheHomeScreen) {
    // The content store's hosts point at a closed port: garden's files, fetched during play, fail
    // and are retried, and never arrive.
    test_support::WriteTextFile(sdk::cloud::RemoteConfigService::SourceFile(),
                                R"({"sl_cdn_config": {"main": "http://127.0.0.1:9/", "fallback": "http://127.0.0.1:9/"}})");
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    ASSERT_TRUE(CloseTheGuide());
    Frames(30);
    ASSERT_TRUE(FindEverything()) << "found " << (Level() ? Level()->PassCount() : -1);
    ASSERT_TRUE(RunUntil([] { return Views()->IsViewShow<NewPictureView>(); }, 600));
    NewPictureView* popup = Views()->GetView<NewPictureView>();
    Frames(70);
    EXPECT_EQ(popup->_txtCompleted->text, "Ocean Completed");
    EXPECT_EQ(popup->_txtStar->text, "1");
    ASSERT_NE(popup->NextMapAsset(), nullptr);
    EXPECT_EQ(popup->NextMapAsset()->levelID(), "garden");
    EXPECT_FALSE(popup->NextMapAsset()->IsAllAssetSave2Local());

    // Its button: garden cannot be opened, so ocean is unloaded and the home screen comes, once.
    Press(popup->_btnComplete.get());
    ASSERT_TRUE(RunUntil([] {
        auto* levels = Map::LevelManager::Instance();
        return HomeShown() && !HudShown() && !Views()->IsViewShow<NewPictureView>() && !levels->IsBusy() &&
               levels->currentMapBase == nullptr;
    }, 600));
    Frames(120);
    EXPECT_TRUE(HomeShown());
    EXPECT_EQ(HomeShows(), 1);
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It).GetLevelPassed(0), 1);
    EXPECT_EQ(EndTheRun(), 1);

    // The only error lines: fetches from the closed port, each of garden's files among them.
    const ErrorLines errors = SortErrorLines();
    EXPECT_TRUE(errors.other.empty()) << errors.other.front();
    for (const char* file : {"(garden_MapAsset,", "(garden_SceneAsset,", "(garden_AdapterAsset,",
                             "(garden_TreasurePosAsset.json,", "(garden.png,"})
        EXPECT_TRUE(std::any_of(errors.unreachable.begin(), errors.unreachable.end(),
                                [file](const std::string& line) { return line.find(file) != std::string::npos; }))
            << file;
    test_support::ExpectErrors(static_cast<int>(errors.unreachable.size()));
    EXPECT_EQ(store.TotalHits(), 0);
}

}  // namespace
