// The level-complete popup: what its main button offers (the next picture or home) and the count,
// the rate check, the buttons' delay, and going on to the next picture, home, or a failed load.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefab.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "framework/core/TimeUtil.h"
#include "framework/views/LoadingView.h"
#include "game/chest/ChestSystem.h"
#include "game/config/GameRateConfig.h"
#include "game/content/MapAssetMgr.h"
#include "game/startup/GameManager.h"
#include "play/hud/LevelViewBase.h"
#include "play/level/FixtureCatalogue.h"
#include "play/level/LevelEndBackView.h"
#include "play/modes/FindItFixture.h"
#include "play/modes/NewPictureView.h"
#include "screens/home/BackgroundView.h"

namespace ph::level_test {
namespace {

// The rate prompt as the popup opens it: records the arguments of each show.
class RateView final : public ViewBase {
public:
    static ViewAttribute GetViewAttribute() { return {"NewPictureTest/RateView", false}; }
    std::string ClassName() const override { return "RateView"; }
    std::string ViewName() const override { return "rate"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    static inline std::vector<ViewArgs> shows;

protected:
    void OnShow(const ViewArgs& datas) override { shows.push_back(datas); }
};

// A level HUD that records what the popup asks of it.
class RecordingHud final : public LevelViewBase {
public:
    static ViewAttribute GetViewAttribute() { return {"NewPictureTest/Hud", false}; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    void RefreshDataAtNext() override { events.push_back("refresh"); }
    void OnShow(const ViewArgs& datas) override {
        LevelViewBase::OnShow(datas);
        events.push_back("show");
    }

    std::vector<std::string> events;
};

// Find-it pictures kelp, reef, dune (no match catalogue: a loaded picture's pre-cache would fetch
// the match picture of its place); kelp is played (the small
// find-it picture of the level fixture) with the recording HUD over it.
class NewPictureViewTest : public FindItFixture {
protected:
    NewPictureViewTest() : registry_(ViewMgr::Registry()), loader_(ViewMgr::GetTemplateLoader()) {
        // The recording rate prompt below stands for the game's one (which an earlier test may
        // have registered) while the test runs.
        std::vector<ViewMgr::ViewClass> classes;
        for (const ViewMgr::ViewClass& c : registry_) {
            if (c.className != "RateView") classes.push_back(c);
        }
        ViewMgr::SetRegistryForTests(classes);
        NewPictureView::Register();
        LevelEndBackView::Register();
        BackgroundView::Register();
        engine::ComponentRegistry::Instance().Register<RateView>("NewPictureTest.RateView");
        ViewMgr::RegisterViewClass<RateView>();
        engine::ComponentRegistry::Instance().Register<RecordingHud>("NewPictureTest.Hud");
        ViewMgr::RegisterViewClass<RecordingHud>();
        RateView::shows.clear();
        ViewMgr::SetTemplateLoader([this](const std::string& key, auto done) {
            const std::string prefix = "NewPictureTest/";
            if (key.rfind(prefix, 0) != 0) {
                loader_(key, std::move(done));
                return;
            }
            auto prefab = std::make_shared<engine::Prefab>();
            prefab->name = key.substr(prefix.size());
            prefab->tree = {{"name", prefab->name},
                            {"transform", {{"type", "RectTransform"}}},
                            {"components", {{{"type", "NewPictureTest." + prefab->name}}}}};
            done(prefab);
        });
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
        engine::GameObject* gameRoot = engine::GameObject::Find("GameRoot");
        gameRoot->AddComponent<CommonPool>();
        music = gameRoot->AddComponent<MusicManager>();
        music->clips.push_back(engine::AudioClip::LoadNamed("success"));
        root = gameRoot->AddComponent<GameManager>();
        // The root's start-up cache files the shipped catalogues; the test's own replace them after.
        EXPECT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }, 300));
        findIt = Catalogue(ELevelType::Find_It, {"kelp", "reef", "dune"});
        for (const char* id : {"kelp", "reef", "dune"}) Thumbnail(findIt, id);
        Frames(1);
    }
    ~NewPictureViewTest() override {
        ViewMgr::SetRegistryForTests(registry_);
        ViewMgr::SetTemplateLoader(loader_);
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
    }

    // A catalogue of the type with the pictures in order, put in the global data's cache.
    static std::shared_ptr<OneTypesLevelConfig> Catalogue(ELevelType type, const std::vector<std::string>& ids) {
        return test_support::CacheFixtureCatalogue(type, ids);
    }
    static std::shared_ptr<MapAsset> Files(const std::shared_ptr<OneTypesLevelConfig>& catalogue, const std::string& id) {
        return MapAssetMgr::Instance()->GetOrCreateMapAsset(catalogue, catalogue->GetLevelData(id));
    }
    // The picture's thumbnail on the device (so nothing is downloaded).
    void Thumbnail(const std::shared_ptr<OneTypesLevelConfig>& catalogue, const std::string& id) {
        std::shared_ptr<MapAsset> files = Files(catalogue, id);
        test_support::WriteTextFile(files->localPathThumbnailAssetPath(),
                                    test_support::PngBytes({30, 90, 160, 255}, 45, 55, dataDir.path() / "scratch"));
        files->currentThumbnailAsset()->RefreshState();
    }
    // The find-it picture's four files on the device, loadable.
    void StoreFindIt(const std::string& id) {
        std::shared_ptr<MapAsset> files = Files(findIt, id);
        PictureFiles written = WritePicture(dataDir.path() / "written", id);
        test_support::WriteTextFile(written.positions, Data().dump());
        const std::vector<std::pair<fs::path, std::string>> copies{
            {written.map, files->localPathMapAssetPath()},
            {written.adapter, files->localPathAdapterAssetPath()},
            {written.scene, files->localPathSceneAssetPath()},
            {written.positions, files->localPathTreasurePosAssetPath()}};
        for (const auto& [from, to] : copies) {
            fs::create_directories(fs::path(to).parent_path());
            fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        }
        files->RefreshAllAssetState();
        ASSERT_TRUE(files->IsAllAssetSave2Local());
    }
    // Plays kelp: loaded with the recording HUD over it as the current HUD. Every picture's files
    // are on the device, so the load's pre-cache of the next one downloads nothing.
    void PlayKelp() {
        for (const char* id : {"kelp", "reef", "dune"}) StoreFindIt(id);
        ASSERT_TRUE(Load(FindIt(Files(findIt, "kelp"))));
        mgr->ShowView<RecordingHud>();
        ASSERT_TRUE(RunUntil([this] { return mgr->IsViewShow<RecordingHud>(); }, 10));
        hud = mgr->GetView<RecordingHud>();
        ASSERT_EQ(root->LevelViewBase.get(), hud);
    }
    std::shared_ptr<Map::MapLevelFindIt> FindIt(const std::shared_ptr<MapAsset>& files) {
        return std::make_shared<Map::MapLevelFindIt>("kelp", files->localPathMapAssetPath(),
                                                     files->localPathAdapterAssetPath(),
                                                     files->localPathSceneAssetPath(),
                                                     files->localPathTreasurePosAssetPath(), false, false, false, false);
    }
    using FindItFixture::Load;

    // The picture completed `passes` times (from none), as the level's completion counts.
    static void SetPasses(ELevelType type, int index, int passes) {
        PlayerDataMgr& players = PlayerDataMgr::Instance();
        players.GetPlayerThisTypeLevelData(type).GetPlayerLevelData(index)->PassedTimes = 0;
        for (int i = 0; i < passes; ++i) players.CompleteLevel(type, index, false);
    }
    // The popup as the queue opens it: the backdrop first, then the popup with [map id, type].
    void Show(const std::string& id, ELevelType type) {
        mgr->ShowView<LevelEndBackView>();
        mgr->ShowView<NewPictureView>(ViewArgs{id, type});
        Frames(1);
        ASSERT_TRUE(mgr->IsViewShow<NewPictureView>());
    }
    NewPictureView* Popup() const { return mgr->GetView<NewPictureView>(); }
    // Runs frames for about `seconds`.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // A tap at the centre of the control (the canvas's world space is screen pixels).
    void Tap(engine::Component* control) {
        const engine::Vector2 at =
            static_cast<engine::RectTransform*>(control->transform())->worldRect().center();
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    static std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }

    // Whether "success" plays at 0.6, not looped, on an effect player.
    bool SuccessPlays() const {
        for (const auto& source : music->effectSources) {
            if (source->isPlaying() && source->clip()->name() == "success" && source->volume() == 0.6f &&
                !source->loop())
                return true;
        }
        return false;
    }

    std::shared_ptr<OneTypesLevelConfig> findIt, match;
    MusicManager* music = nullptr;
    GameManager* root = nullptr;
    RecordingHud* hud = nullptr;

private:
    std::vector<ViewMgr::ViewClass> registry_;
    ViewMgr::TemplateLoader loader_;
};

TEST_F(NewPictureViewTest, TheMainButtonOffersTheNextPictureOnlyAfterAFirstFindItPassOfAnyButTheLast) {
    struct Case {
        const char* name;
        std::string mapID;
        ELevelType type;
        int index;
        int passes;  // the pass count, already raised by this completion
        bool backHome;
        std::string title, unlock, button;
        bool closeButton;
        std::string next;  // the map id of the next picture's files, "" for none
    };
    match = Catalogue(ELevelType::Match, {"dune", "reef"});
    for (const char* id : {"dune", "reef"}) Thumbnail(match, id);
    const std::vector<Case> cases{
        {"the first pass of a middle picture", "reef", ELevelType::Find_It, 1, 1, false, "Reef Completed",
         "Dune Unlocked", "Next", true, "dune"},
        {"the first pass of the first picture", "kelp", ELevelType::Find_It, 0, 1, false, "Kelp Completed",
         "Reef Unlocked", "Next", true, "reef"},
        {"a second pass", "reef", ELevelType::Find_It, 1, 2, true, "Reef Completed", "<hidden>", "Home", true, ""},
        {"the last picture", "dune", ELevelType::Find_It, 2, 1, true, "Dune Completed", "<hidden>", "Home", true, ""},
        {"a match picture", "dune", ELevelType::Match, 0, 1, true, "Dune-Match Completed", "<hidden>", "Home", false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPasses(c.type, c.index, c.passes);
        Show(c.mapID, c.type);
        NewPictureView& popup = *Popup();
        EXPECT_EQ(popup.IsBackHome(), c.backHome);
        EXPECT_EQ(Shown(popup._txtCompleted), c.title);
        EXPECT_EQ(popup._txtUnlock->gameObject()->activeSelf() ? popup._txtUnlock->text : "<hidden>", c.unlock);
        EXPECT_EQ(Shown(popup._txtBtn), c.button);
        EXPECT_EQ(popup._btnClose->gameObject()->activeSelf(), c.closeButton);
        ASSERT_EQ(popup.NextMapAsset() != nullptr, !c.next.empty());
        if (!c.next.empty()) EXPECT_EQ(popup.NextMapAsset()->levelID(), c.next);
        // The thumbnail: the next picture's, else the completed one's (each 45 x 55 here).
        ASSERT_TRUE(RunUntil([&] { return popup._rawThumbnail->texture != nullptr; }, 30));
        const std::string thumbOf = c.next.empty() ? c.mapID : c.next;
        EXPECT_EQ(popup._rawThumbnail->texture,
                  Files(c.type == ELevelType::Match ? match : findIt, thumbOf)->thumbnail());
        // The count shows n - 1, pulses to 1.5 after half a second, and shows n when the pulse ends.
        EXPECT_EQ(Shown(popup._txtStar), std::to_string(c.passes - 1));
        Wait(0.8f);
        EXPECT_GT(popup._txtStar->transform()->localScale().x, 1.2f);
        EXPECT_EQ(Shown(popup._txtStar), std::to_string(c.passes - 1));
        Wait(0.4f);
        EXPECT_EQ(Shown(popup._txtStar), std::to_string(c.passes));
        EXPECT_FLOAT_EQ(popup._txtStar->transform()->localScale().x, 1);
        mgr->CloseView<NewPictureView>();
        mgr->CloseView<LevelEndBackView>();
        Wait(0.5f);
        PlayerDataMgr::Instance().ResetForTests();
    }
}

TEST_F(NewPictureViewTest, TheButtonsAppearAndTakeTapsOnlyAfterEightTenthsOfASecondAndOnlyTheFirstPress) {
    PlayKelp();
    SetPasses(ELevelType::Find_It, 0, 2);  // a repeat pass: the main button leads home
    Show("kelp", ELevelType::Find_It);
    NewPictureView& popup = *Popup();
    EXPECT_EQ(popup._cgBtns->alpha, 0);
    Wait(0.5f);
    Tap(popup._btnComplete.get());
    EXPECT_TRUE(mgr->IsViewShow<NewPictureView>()) << "a tap before the buttons are shown does nothing";
    Wait(0.15f);
    EXPECT_GT(popup._cgBtns->alpha, 0) << "fading in";
    EXPECT_FALSE(popup._cgBtns->interactable);
    Wait(0.2f);
    EXPECT_EQ(popup._cgBtns->alpha, 1);
    EXPECT_TRUE(popup._cgBtns->interactable);
    EXPECT_TRUE(popup._cgBtns->blocksRaycasts);

    // Home: the level unloaded, the popup, the HUD and the backdrop closed, the home screen shown.
    Tap(popup._btnComplete.get());
    popup.OnCloseBtnClick();  // a second press while the first goes on
    popup.OnCompleteBtnClick();
    ASSERT_TRUE(Settle());
    Wait(0.5f);
    EXPECT_EQ(levels->currentMapBase, nullptr);
    EXPECT_FALSE(mgr->IsViewShow<NewPictureView>());
    EXPECT_FALSE(mgr->IsViewShow<LevelEndBackView>());
    EXPECT_FALSE(mgr->IsViewShow<RecordingHud>());
    EXPECT_TRUE(mgr->IsViewShow<BackgroundView>());
    EXPECT_EQ(AnalyticsCalls("NewPictureUnlockImp"), (std::vector<std::vector<std::string>>{{"0", "kelp", "false"}}));
    EXPECT_EQ(AnalyticsCalls("NewPictureUnlockClk").size(), 0u) << "the later presses were ignored";
}

TEST_F(NewPictureViewTest, TheCloseButtonAndTheBackKeyLeaveForHome) {
    PlayKelp();
    SetPasses(ELevelType::Find_It, 0, 1);
    Show("kelp", ELevelType::Find_It);
    EXPECT_TRUE(SuccessPlays());
    Wait(0.9f);
    Back();
    ASSERT_TRUE(Settle());
    Wait(0.5f);
    EXPECT_EQ(AnalyticsCalls("NewPictureUnlockClk"), (std::vector<std::vector<std::string>>{{"kelp"}}));
    EXPECT_EQ(levels->currentMapBase, nullptr);
    EXPECT_FALSE(mgr->IsViewShow<NewPictureView>());
    EXPECT_FALSE(mgr->IsViewShow<RecordingHud>());
    EXPECT_TRUE(mgr->IsViewShow<BackgroundView>());
    EXPECT_FALSE(SuccessPlays()) << "the success sound stops on close";
}

TEST_F(NewPictureViewTest, TheNextPictureOpensInTheSameHudWhenItsFilesAreStoredElseTheButtonGoesHome) {
    PlayKelp();
    SetPasses(ELevelType::Find_It, 0, 1);
    // reef's positions file is not on the device: the offered next picture cannot be opened.
    std::shared_ptr<MapAsset> reef = Files(findIt, "reef");
    fs::remove(reef->localPathTreasurePosAssetPath());
    reef->RefreshAllAssetState();
    ASSERT_FALSE(reef->IsAllAssetSave2Local());
    Show("kelp", ELevelType::Find_It);
    ASSERT_NE(Popup()->NextMapAsset(), nullptr);
    Wait(0.9f);
    // At home reef's card asks the store (which has nothing) for the missing file.
    console.ExpectError("reef_pos.json");
    Tap(Popup()->_btnComplete.get());
    ASSERT_TRUE(Settle());
    Wait(0.5f);
    EXPECT_TRUE(mgr->IsViewShow<BackgroundView>());
    EXPECT_EQ(levels->currentMapBase, nullptr);
    EXPECT_EQ(hud->events, std::vector<std::string>{"show"}) << "no refresh for a next level";

    // Stored: the HUD is cleared, kelp unloaded, reef loaded under the overlay, the HUD shown again.
    mgr->CloseView<BackgroundView>();
    Analytics::ClearRecordedCalls();
    PlayKelp();
    hud->events.clear();
    Show("kelp", ELevelType::Find_It);
    Wait(0.9f);
    Tap(Popup()->_btnComplete.get());
    EXPECT_EQ(hud->events, std::vector<std::string>{"refresh"});
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(RunUntil([this] { return !mgr->IsViewShow<NewPictureView>(); }, 60));
    ASSERT_TRUE(RunUntil([this] { return !mgr->IsViewShow<LoadingView>(); }, 180)) << "the overlay opens again";
    EXPECT_EQ(levels->currentMapID, "reef");
    EXPECT_NE(levels->MapLevelFindIt(), nullptr);
    EXPECT_EQ(hud->events, (std::vector<std::string>{"refresh", "show"}));
    EXPECT_TRUE(mgr->IsViewShow<RecordingHud>());
    EXPECT_FALSE(mgr->IsViewShow<LevelEndBackView>());
    EXPECT_FALSE(mgr->IsViewShow<BackgroundView>());
    EXPECT_EQ(AnalyticsCalls("NewPictureUnlockImp"), (std::vector<std::vector<std::string>>{{"0", "kelp", "true"}}));
}

TEST_F(NewPictureViewTest, AFailedNextLoadClosesThePopupAndTheBackdropOverTheHomeScreen) {
    PlayKelp();
    SetPasses(ELevelType::Find_It, 0, 1);
    // Stored but broken: the map archive is not an archive.
    test_support::WriteTextFile(Files(findIt, "reef")->localPathMapAssetPath(), "not an archive");
    Show("kelp", ELevelType::Find_It);
    Wait(0.9f);
    // The archive's two complaints twice, the failed load, and at home reef's card asking the
    // store (which has nothing) for the archive that was found broken.
    console.ExpectErrors(5);
    Tap(Popup()->_btnComplete.get());
    ASSERT_TRUE(Settle());
    Wait(1.5f);
    EXPECT_FALSE(mgr->IsViewShow<NewPictureView>());
    EXPECT_FALSE(mgr->IsViewShow<LevelEndBackView>());
    EXPECT_FALSE(mgr->IsViewShow<RecordingHud>());
    EXPECT_TRUE(mgr->IsViewShow<BackgroundView>());
    EXPECT_EQ(ToastText(), "Load Level Failed!!");
}

// The rate check for the current picture kelp/reef/dune (find-it index 0, 1, 2) with finish_games 3.
TEST_F(NewPictureViewTest, TheRatePromptFollowsTheThirdFindItPictureUntilFiveStarsAndThenEveryGap) {
    const std::int64_t now = TimeUtil::GetCurrentTimeStamp64();
    const std::int64_t day = TimeUtil::DAY_TO_SECOND;
    struct Case {
        const char* name;
        std::string mapID;
        bool finished, rate5;
        std::int64_t stamp;
        bool opens;
    };
    const std::vector<Case> cases{
        {"index 0", "kelp", false, false, 0, false},
        {"index 1", "reef", false, false, 0, false},
        {"index 2, never rated", "dune", false, false, 0, true},
        {"five stars given", "dune", true, true, now - 30 * day, false},
        {"rated 6 days ago", "dune", true, false, now - 6 * day, false},
        {"rated 7 days ago", "dune", true, false, now - 7 * day, true},
        {"rated, no stamp yet", "dune", true, false, 0, false},
        {"a picture not in the find-it catalogue", "lagoon", false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateView::shows.clear();
        LocalData& local = GameGlobalData::LocalData();
        if (c.finished) local.RecordRateData(c.rate5);
        else local.SetHaveFinishRate(false);
        local.SetLastRateTimestamp(c.stamp);
        levels->currentMapID = c.mapID;
        NewPictureView::CheckShowRate();
        Frames(1);
        ASSERT_EQ(RateView::shows.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            ASSERT_EQ(RateView::shows[0].size(), 1u);
            EXPECT_EQ(std::any_cast<bool>(RateView::shows[0][0]), false);
            mgr->CloseView<RateView>();
            Frames(1);
        }
        if (c.finished && c.stamp == 0) EXPECT_GE(local.LastRateTimestamp(), now) << "the stamp of 0 is set to now";
    }
    levels->currentMapID.clear();
}

// The popup runs the rate check half a second after it opens, before its buttons fade in.
TEST_F(NewPictureViewTest, ThePopupRunsTheRateCheckHalfASecondIn) {
    levels->currentMapID = "dune";
    SetPasses(ELevelType::Find_It, 2, 1);
    Show("dune", ELevelType::Find_It);
    Wait(0.4f);
    EXPECT_TRUE(RateView::shows.empty());
    Wait(0.2f);
    EXPECT_EQ(RateView::shows.size(), 1u);
    levels->currentMapID.clear();
}

}  // namespace
}  // namespace ph::level_test
