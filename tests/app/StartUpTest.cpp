// Whole start-ups in this process on the app's scenes, from the splash to the first screen: a new
// player lands in "ocean" under the HUD, a returning one on the home screen, and the first launch's
// three ways of going wrong (files not local, no "ocean" in the catalogue, a level that fails to
// load) each end on one home screen with the first-launch flag as the next launch needs it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StartUpFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Rect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "framework/audio/MusicManager.h"
#include "framework/views/TipView.h"
#include "game/state/SimpleRedData.h"
#include "play/feedback/EffecrManager.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace ph;
using ph::startup_test::StartUpFixture;

// What the game root's creation had done when the game scene had just been built.
struct AtCreation {
    bool seen = false;
    bool recordExists = false;
    bool isOldPlayer = false;
    std::size_t consentRequests = 0;
};

class StartUpTest : public StartUpFixture {
protected:
    StartUpTest() {
        // Runs once the game scene's objects have all been created and woken.
        listener_ = engine::SceneManager::AddSceneLoaded([this](engine::Scene* scene, engine::LoadSceneMode) {
            if (scene->name() != "Game" || created.seen) return;
            created.seen = true;
            created.recordExists = fs::is_regular_file(Data("PlayerData/Data.json"));
            created.isOldPlayer = Root() != nullptr && Root()->IsOldPlayer;
            created.consentRequests = sdk::consent::ConsentPlugin::Instance().requests().size();
        });
    }
    ~StartUpTest() override { engine::SceneManager::RemoveSceneLoaded(listener_); }

    // A copy of the app's content as the content root, with one file replaced.
    void UseContentWith(const std::string& relative, const std::string& text) {
        const fs::path copy = contentCopy_.path() / "content";
        fs::copy(fs::path(PH_SOURCE_DIR) / "content", copy, fs::copy_options::recursive);
        test_support::WriteTextFile(copy / relative, text);
        engine::Application::SetContentRoot(copy);
    }

    // A tap at a screen point (pixels, origin bottom-left).
    void Tap(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    static engine::Vector2 CentreOf(const engine::Component& c) {
        const engine::Rect r = dynamic_cast<const engine::RectTransform*>(c.transform())->worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The objects under a screen point that take pointer events, topmost first.
    static std::vector<std::string> HitsAt(engine::Vector2 at) {
        std::vector<std::string> names;
        for (const auto& hit : engine::EventSystem::Current().RaycastAll(at))
            names.push_back(hit.gameObject->name());
        return names;
    }

    AtCreation created;

private:
    int listener_ = 0;
    test_support::TempFolder contentCopy_;
};

TEST_F(StartUpTest, ANewPlayerLandsInOceanUnderTheHud) {
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded(); }, 900));

    // Created as a new player, not asked for consent, with the default record written.
    ASSERT_TRUE(created.seen);
    EXPECT_FALSE(created.isOldPlayer);
    EXPECT_TRUE(created.recordExists);
    EXPECT_EQ(created.consentRequests, 0u);
    EXPECT_TRUE(sdk::consent::ConsentPlugin::Instance().requests().empty());

    // The HUD is the root's current HUD; the overlay is gone, the home screen never opened.
    EXPECT_EQ(Root()->LevelViewBase.get(), Views()->GetView<LevelView>());
    // The level effect: the game scene's cloud puff, copied three times over the picture.
    ASSERT_TRUE(EffecrManager::InstanceExists());
    ASSERT_EQ(EffecrManager::Instance()->gameObjects.size(), 3u);
    for (const auto& puff : EffecrManager::Instance()->gameObjects) {
        ASSERT_TRUE(puff);
        EXPECT_TRUE(puff->activeSelf());
        EXPECT_NE(puff->GetComponent<engine::SpriteRenderer>(), nullptr);
    }
    ASSERT_TRUE(RunUntil([] { return !LoadingShown(); }, 120));
    EXPECT_FALSE(HomeShown());
    EXPECT_TRUE(SplashGone());

    // The first launch is over, in memory and in the file.
    EXPECT_FALSE(GameGlobalData::LocalData().IsFirstEnterTheGame());
    EXPECT_NE(test_support::ReadTextFile(Data("GameGlobalData/LocalData.json"))
                  .find(R"("_isFirstEnterTheGame":false)"),
              std::string::npos);

    // The music.
    engine::AudioSource* bg = MusicManager::Instance()->bgSource.get();
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->clip(), nullptr);
    EXPECT_EQ(bg->clip()->name(), "bg");
    EXPECT_FLOAT_EQ(bg->volume(), 0.75f);
    EXPECT_TRUE(bg->loop());
    EXPECT_TRUE(bg->isPlaying());

    // The cloud came up: its completion linked the analytics id.
    EXPECT_TRUE(Root()->HasRunAfterCloud());
    EXPECT_EQ(sdk::attribution::SessionCallbackParameters().count("user_pseudo_id"), 1u);
}

TEST_F(StartUpTest, AReturningPlayerIsAskedForConsentOnceAndGoesHomeEvenWithTheFirstLaunchFlagSet) {
    WriteOldPlayer();
    WriteLocalFlags(true);
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));

    ASSERT_TRUE(created.seen);
    EXPECT_TRUE(created.isOldPlayer);
    EXPECT_EQ(created.consentRequests, 1u) << "asked while the root was created";
    EXPECT_EQ(sdk::consent::ConsentPlugin::Instance().requests().size(), 1u);
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(HomeShows(), 1);
    // Home does not clear the flag: only the first launch's own routine does.
    EXPECT_TRUE(GameGlobalData::LocalData().IsFirstEnterTheGame());
}

TEST_F(StartUpTest, OceanFilesThatAreNotLocalGiveFiveLinesAndHomeAndClearTheFlag) {
    // "ocean" is not packaged here, and its files were never downloaded.
    UseContentWith("gameconfigs/PackagePictureConfig.json",
                   R"({"class": "PackagePictureConfig", "PictureIDs": []})");
    console.ExpectError("AdapterAsset NoDownload");
    console.ExpectError("MapAsset NoDownload");
    console.ExpectError("SceneAsset NoDownload");
    console.ExpectError("ThumbnailAsset NoDownload");
    console.ExpectError("首次进入游戏直接打开第一关失败，资源可能不齐全");
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
    ASSERT_TRUE(RunUntil([] { return !LoadingShown(); }, 120));

    // In this order, and nothing else.
    const std::vector<std::string> lines = console.Errors();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("AdapterAsset NoDownload"), std::string::npos);
    EXPECT_NE(lines[1].find("MapAsset NoDownload"), std::string::npos);
    EXPECT_NE(lines[2].find("SceneAsset NoDownload"), std::string::npos);
    EXPECT_NE(lines[3].find("ThumbnailAsset NoDownload"), std::string::npos);
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(HomeShows(), 1);
    EXPECT_FALSE(GameGlobalData::LocalData().IsFirstEnterTheGame());
}

TEST_F(StartUpTest, OceanMissingFromTheCatalogueGoesHomeAndKeepsTheFlagForTheNextLaunch) {
    std::string catalogue =
        test_support::ReadTextFile(fs::path(PH_SOURCE_DIR) / "content/levelconfigs/Find_It.json");
    // The same catalogue with the picture renamed.
    for (std::size_t at = catalogue.find("\"ocean\""); at != std::string::npos;
         at = catalogue.find("\"ocean\"", at))
        catalogue.replace(at, 7, "\"lagoon\"");
    UseContentWith("levelconfigs/Find_It.json", catalogue);
    console.ExpectError("第一次进入游戏打开关卡出错");
    // The gallery asks the content store for the renamed picture's thumbnail, which it does not hold.
    console.ExpectError(::testing::HasSubstr("资源下载失败 (lagoon.png, status 404"));
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
    ASSERT_TRUE(RunUntil([] { return !LoadingShown(); }, 120));
    ASSERT_TRUE(RunUntil(
        [] {
            LevelItem* card = GalleryCard(ELevelType::Find_It, 0);
            return card != nullptr && card->IsThumbnailFailed();
        },
        300));

    EXPECT_FALSE(HudShown());
    EXPECT_EQ(HomeShows(), 1);
    EXPECT_TRUE(GameGlobalData::LocalData().IsFirstEnterTheGame());
    bool inCrashLog = false;
    for (const std::string& line : sdk::cloud::CrashReporter::Instance().logLines())
        inCrashLog = inCrashLog || line.find("第一次进入游戏打开关卡出错") != std::string::npos;
    EXPECT_TRUE(inCrashLog);
}

TEST_F(StartUpTest, AFirstLevelThatFailsToLoadEndsOnOneHomeScreenWithTheToast) {
    // The packaged map archive is no archive.
    UseContentWith("packaged/Android/ocean_MapAsset", "not a zip file");
    // The asynchronous and the synchronous attempt, the loader's line and the failure.
    console.ExpectError("ocean_MapAsset is not a readable zip file");
    console.ExpectError("ocean_MapAsset is not a readable zip file");
    console.ExpectError("Failed to load AssetBundle!");
    console.ExpectError("level load fail AssetBundleLoadFail");
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown() && Views()->IsViewShow<TipView>(); }, 900));
    Frames(120);

    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(HomeShows(), 1) << "one home screen";
    EXPECT_EQ(ViewMgr::GetTopView(), Views()->GetView<BackgroundView>());
    const auto* toast = Views()->GetView<TipView>();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->_txtContent);
    EXPECT_EQ(toast->_txtContent->text, "Load Level Failed!!");
}

TEST_F(StartUpTest, TheEventsRedDotRisesForAReturningPlayerPastTheUnlockLevelAfterThree) {
    // 03:30 local time; the record's main level reaches the events' unlock level (1). The start of
    // the run reads the local flags only once the record is loaded, so the check sees level 1.
    WriteOldPlayer(1);
    // The new-events popup's readiness check refreshes the events tab, which clears the dot; off,
    // so the home show leaves the dot as the start of the run set it.
    SetRemoteValues(R"("new_events_popup_windows_is_open": false)");
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
    EXPECT_TRUE(SimpleRedData::IsShowEventRed());
    EXPECT_GT(GameGlobalData::LocalData().lastEventTimestamp, 0);
}

TEST_F(StartUpTest, OnlyTheHudsBarAndButtonTakePointerEventsAndTheButtonOrBackKeyLeavesToHome) {
    struct Case {
        const char* name;
        bool backKey;
    };
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    LevelView* hud = Views()->GetView<LevelView>();
    ASSERT_TRUE(hud->_returnBtn && hud->_mapName && hud->_bottomBanner);
    EXPECT_EQ(hud->_mapName->text, "Ocean");
    ASSERT_TRUE(CloseTheGuide());

    // The top bar, its button and the item bar are hit; the picture between them gets the rest.
    const engine::Vector2 button = CentreOf(*hud->_returnBtn);
    const engine::Vector2 bar = CentreOf(*hud->_mapName);
    EXPECT_EQ(HitsAt(button).front(), "_returnBtn");
    EXPECT_EQ(HitsAt(bar).front(), "TopArea");
    EXPECT_FALSE(HitsAt(CentreOf(*hud->_bottomBanner)).empty()) << "the item bar";
    for (const engine::Vector2 free :
         {engine::Vector2{540, 960}, engine::Vector2{100, 700}, engine::Vector2{980, 1450}})
        EXPECT_TRUE(HitsAt(free).empty()) << free.x << "," << free.y;

    // Back to the picture from home for the second way out.
    for (const Case c : {Case{"button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.name);
        if (c.backKey) {
            engine::Input::InjectKey(engine::KeyCode::Escape, true);
            Frames(1);
            engine::Input::InjectKey(engine::KeyCode::Escape, false);
            Frames(1);
        } else {
            Tap(button);
        }
        EXPECT_EQ(Map::LevelManager::Instance()->currentMapID, "");
        ASSERT_TRUE(RunUntil([] { return HomeShown() && !Map::LevelManager::Instance()->IsBusy(); }, 300));
        EXPECT_FALSE(HudShown());
        EXPECT_EQ(Root()->LevelViewBase.get(), hud) << "the closed HUD stays the last one shown";
        EXPECT_EQ(engine::SceneManager::GetSceneByName("ocean_scene"), nullptr)
            << "the picture's scene is gone";
        if (c.backKey) break;
        // The gallery's ocean card brings the picture back.
        ASSERT_TRUE(TapOceanCard());
        ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown() && !HomeShown(); }, 900));
    }
}

TEST_F(StartUpTest, TheGallerysOceanCardShowsItsThumbnailAndATapOpensItUnderTheHud) {
    WriteOldPlayer();
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown() && GalleryCard(ELevelType::Find_It, 0) != nullptr; }, 900));
    LevelItem* card = GalleryCard(ELevelType::Find_It, 0);
    ASSERT_TRUE(card->rawImgThumbnail && card->txtLevelName);
    ASSERT_TRUE(RunUntil([card] { return card->IsThumbnailShown(); }, 60));
    EXPECT_TRUE(card->rawImgThumbnail->gameObject()->activeInHierarchy());
    EXPECT_EQ(card->rawImgThumbnail->texture, GameAssetMgr::GetAddressAsset<engine::Texture>("Thumbnail/ocean"));
    EXPECT_EQ(card->levelData.map_id, "ocean");
    EXPECT_EQ(card->txtLevelName->text, "Ocean");
    EXPECT_FALSE(card->IsLockShown());

    ASSERT_TRUE(TapOceanCard());
    EXPECT_TRUE(LoadingShown()) << "the overlay first";
    EXPECT_EQ(Map::LevelManager::Instance()->currentMapID, "ocean");
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    EXPECT_FALSE(HomeShown()) << "the home screen closed once the HUD was shown";
    EXPECT_EQ(Root()->LevelViewBase.get(), Views()->GetView<LevelView>());
}

TEST_F(StartUpTest, TheGallerysCardsFollowTheLanguage) {
    struct Case {
        ILLanguage language;
        const char* comingSoon;
        const char* name;
    };
    WriteOldPlayer();
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown() && GalleryCard(ELevelType::Find_It, 3) != nullptr; }, 900));
    // The shipped catalogue has three find-it pictures: the fourth place says "coming soon".
    LevelItem* ocean = GalleryCard(ELevelType::Find_It, 0);
    LevelItem* next = GalleryCard(ELevelType::Find_It, 3);
    // French has the picture's own name; Arabic has none in the catalogue and shows the English one.
    for (const Case c :
         {Case{ILLanguage::French, "Bientôt", "Océan"}, Case{ILLanguage::Arabic, "قريبا", "Ocean"}}) {
        ILUtil::ChangeLanguage(c.language);
        EXPECT_EQ(next->txtComingSoon->displayedText(), c.comingSoon);
        EXPECT_EQ(ocean->txtLevelName->displayedText(), c.name);
    }
}

}  // namespace
