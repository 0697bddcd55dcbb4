#pragma once
// A whole start-up in this process, on the app's own content and scenes: the app's wiring opens
// the splash scene, which loads the game scene, whose root runs the start-up. Per test: a fresh
// data folder, the answer of the cloud stand-in's dependency check (written to
// "<data>/sdk/cloud/dependency.json" before the start), the wall clock (03:30 local time on
// 2026-03-10 unless a test moves it), and a content store on loopback that the content-store
// addresses are rewritten to (the remote value "sl_cdn_config"), so the next picture's files that
// the level manager fetches after the first level arrive without errors. The game's process-wide
// state is reset before and after.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Wiring.h"
#include "engine/content/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/assets/CDNConfig.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/assets/NetworkTools.h"
#include "framework/config/GameConfig.h"
#include "framework/localization/ILUtil.h"
#include "framework/storage/NativeDataManager.h"
#include "framework/views/LoadingView.h"
#include "framework/views/ViewMgr.h"
#include "game/startup/GameManager.h"
#include "game/startup/SplashView.h"
#include "game/state/GameGlobalData.h"
#include "game/state/GameQuality.h"
#include "game/state/PlayerDataMgr.h"
#include "framework/core/EventMgr.h"
#include "play/hud/LevelView.h"
#include "play/level/LevelManager.h"
#include "screens/home/BackgroundView.h"
#include "screens/home/NewUserGuideView.h"
#include "screens/levels/LevelGalleryViewFragmentChild.h"
#include "screens/levels/LevelItem.h"
#include "screens/levels/LevelRowView.h"
#include "screens/levels/NewMapPopupTables.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/cloud/CloudAnalytics.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/DependencyCheck.h"
#include "sdk/cloud/RemoteConfigService.h"
#include "sdk/consent/ConsentPlugin.h"
#include "services/ads/ADService.h"
#include "services/analytics/Analytics.h"
#include "services/backend/DeviceUtil.h"
#include "services/backend/KVAConfig.h"
#include "services/cloud/FirebaseUtil.h"
#include "services/consent/OrloConsent.h"
#include "support/ContentFiles.h"
#include "support/ContentStoreServer.h"
#include "support/EngineTest.h"

namespace ph::startup_test {

// 2026-03-10 03:30 in a zone one hour east of UTC: just after a new events day begins.
inline constexpr std::int64_t kMorningUtcMillis = 1773109800000;  // 2026-03-10 02:30 UTC
inline constexpr int kZoneOffsetSeconds = 3600;

class StartUpFixture : public test_support::EngineTest {
protected:
    StartUpFixture()
        : savedContentRoot_(engine::Application::ContentRoot()),
          clock_(std::make_shared<engine::ManualClock>(kMorningUtcMillis, kZoneOffsetSeconds, "Test/East")),
          scopedClock_(clock_) {
        engine::Application::SetContentRoot(std::filesystem::path(PH_SOURCE_DIR) / "content");
        engine::Screen::SetSize(1080, 1920);
        engine::TweenManager::Install(player);
        input.Install(player, false);
        engine::EventSystem::Install(player);
        ResetGameState();
        SetRemoteValues();
    }
    ~StartUpFixture() override {
        // The picture's archives are the process's: a level left open keeps them loaded.
        AssetBundleMgr::UnloadAllAssetBundles();
        for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) bundle->Unload(true);
        ResetGameState();
        engine::Application::SetContentRoot(savedContentRoot_);
    }

    // The process-wide state a start-up changes, back to how a new process has it.
    static void ResetGameState() {
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
        GameGlobalData::Instance().ResetForTests();
        PlayerDataMgr::Instance().ResetForTests();
        NativeDataManager::ResetForTests();
        NetworkTools::ResetForTests();
        GameQuality::ResetForTests();
        GameAssetMgr::SetCacheFinishedForTests(false);
        ADService::Instance().ResetForTests();
        GameManager::ResetForTests();
        OrloConsent::ResetForTests();
        DeviceUtil::ResetForTests();
        KVAConfig::KVA_LANGUAGE.reset();
        sdk::consent::ConsentPlugin::Instance().ResetForTests();
        sdk::cloud::DependencyCheck::Instance().ResetForTests();
        sdk::cloud::CloudAnalytics::Instance().ResetForTests();
        sdk::cloud::CrashReporter::Instance().Clear();
        sdk::attribution::ResetForTests();
        sdk::cloud::RemoteConfigService::Instance().Reset();
        Analytics::ClearRecordedCalls();
        NewMapPopupTables::Clear();
        ViewMgr::disableBack = false;
        ILUtil::ChangeLanguage(ILLanguage::English);
    }

    // The dependency check's answer: "available", "unavailable" or "never", after `delay` seconds.
    void SetCloudAnswer(const std::string& answer, double delay = 0.2) const {
        test_support::WriteTextFile(
            sdk::cloud::DependencyCheck::AnswerFile(),
            R"({"answer": ")" + answer + R"(", "delaySeconds": )" + std::to_string(delay) + "}");
    }
    // A file under the data folder.
    std::filesystem::path Data(const std::string& relative) const {
        return std::filesystem::path(engine::Application::persistentDataPath()) / relative;
    }
    // A player record from an earlier run, with the given find-it main level.
    void WriteOldPlayer(int mainLevel = 0) const {
        test_support::WriteTextFile(Data("PlayerData/Data.json"),
                                    R"({"MainLevel": )" + std::to_string(mainLevel) + "}");
    }
    // The local flags of an earlier run, with the first-launch flag as given.
    void WriteLocalFlags(bool isFirstEnterTheGame) const {
        test_support::WriteTextFile(
            Data("GameGlobalData/LocalData.json"),
            std::string(R"({"_isFirstEnterTheGame": )") + (isFirstEnterTheGame ? "true" : "false") + "}");
    }

    // The remote values the cloud stand-in's fetches return: `values` (a JSON object's members,
    // without braces) and the content store's hosts moved to the loopback store.
    void SetRemoteValues(const std::string& values = "") const {
        const std::string cdn =
            R"("sl_cdn_config": {"main": ")" + store.base() + R"(", "fallback": ")" + store.base() + R"("})";
        test_support::WriteTextFile(sdk::cloud::RemoteConfigService::SourceFile(),
                                    "{" + cdn + (values.empty() ? "" : ", " + values) + "}");
    }
    // The content store's hosts moved to the loopback store without the cloud's values: for runs
    // whose cloud never answers (the built-in hosts have no store listening in tests).
    void UseTheLoopbackStoreWithoutTheCloud() const {
        GameConfig::InitGameConfig();  // the sections with their defaults first, as the start-up makes them
        auto hosts = std::make_shared<CDNConfig>();
        hosts->main = hosts->fallback = store.base();
        GameConfig::RegisterConfig(hosts);
    }
    // Opens the splash as the app does.
    void Start() { app::Wire(runtime, player); }

    // The start-up's parts, once the game scene is there (null before).
    static GameManager* Root() { return engine::FindObjectOfType<GameManager>(); }
    static ViewMgr* Views() { return ViewMgr::InstanceExists() ? ViewMgr::Instance() : nullptr; }
    static bool HomeShown() { return Views() != nullptr && Views()->IsViewShow<BackgroundView>(); }
    static bool HudShown() { return Views() != nullptr && Views()->IsViewShow<LevelView>(); }
    static bool LoadingShown() { return Views() != nullptr && Views()->IsViewShow<LoadingView>(); }
    // One finger down at `from`, moved by `step` pixels on each of `frames` frames, then lifted.
    void Drag(engine::Vector2 from, engine::Vector2 step, int frames) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + step * static_cast<float>(i));
            Frames(1);
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, from + step * static_cast<float>(frames));
        Frames(2);
    }
    // A still tap of three frames.
    void StillTap(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    static bool GuideShown() { return Views() != nullptr && Views()->IsViewShow<NewUserGuideView>(); }
    // A new player's first picture opens the guide over the HUD: its three steps are gone through
    // (the hole's tap, which finds the first item, the item bar's button, a zoom), which ends it
    // (false when it did not show or did not close).
    bool CloseTheGuide() {
        if (!RunUntil([] { return GuideShown(); }, 60)) return false;
        NewUserGuideView* guide = Views()->GetView<NewUserGuideView>();
        if (!RunUntil([guide] { return guide->tipItemFindGuide->_noviceGuidanceHighLight->interactable(); }, 120))
            return false;
        Frames(40);  // the camera's glide onto the first item
        guide->tipItemFindGuide->_noviceGuidanceHighLight->Press();
        guide->btnCollectUIGuide->Press();
        EventMgr::Instance().Raise(EventTouchScale{});
        if (!RunUntil([] { return !GuideShown(); }, 60)) return false;
        Frames(10);  // the picture takes taps again 0.1 s after the guide closed
        return true;
    }
    // The screen point at the middle of a component's rectangle.
    static engine::Vector2 CentreOfRect(const engine::Component& c) {
        const engine::Rect r = dynamic_cast<const engine::RectTransform*>(c.transform())->worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A finger down and up at a screen point, a frame each.
    void TapAt(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    // The card in `slot` (two a row, in catalogue order) of the home shell's gallery of a type;
    // null while the shell, the gallery or the card's row is not there.
    static LevelItem* GalleryCard(ELevelType type, int slot) {
        BackgroundView* home = Views() != nullptr ? Views()->GetView<BackgroundView>() : nullptr;
        LevelGalleryViewFragmentChild* gallery = home != nullptr ? home->Gallery(type) : nullptr;
        if (gallery == nullptr || !gallery->levelsScroller) return nullptr;
        auto* row = dynamic_cast<LevelRowView*>(gallery->levelsScroller->GetCellViewAtDataIndex(slot / 2));
        return row != nullptr ? row->levelItems[static_cast<std::size_t>(slot % 2)].get() : nullptr;
    }
    // The screen point at the middle of a gallery card's picture, where a player taps it.
    static engine::Vector2 GalleryCardPoint(ELevelType type, int slot) {
        LevelItem* card = GalleryCard(type, slot);
        return card != nullptr && card->frame ? CentreOfRect(*card->frame) : engine::Vector2{-1, -1};
    }
    // A tap on a gallery card of the home screen (false when the card is not there).
    bool TapGalleryCard(ELevelType type, int slot) {
        if (GalleryCard(type, slot) == nullptr) return false;
        TapAt(GalleryCardPoint(type, slot));
        return true;
    }
    // The card of "ocean", the first find-it picture, as a player taps it on the home screen.
    bool TapOceanCard() { return TapGalleryCard(ELevelType::Find_It, 0); }
    static bool SplashGone() {
        return engine::FindObjectOfType<SplashView>() == nullptr && Root() != nullptr;
    }
    // Whether the level manager holds a level that has finished loading.
    static bool OceanLoaded() {
        auto* levels = Map::LevelManager::InstanceExists() ? Map::LevelManager::Instance() : nullptr;
        return levels != nullptr && levels->currentMapID == "ocean" && !levels->IsBusy() && HudShown();
    }
    // How many times the home screen stands in the shown-view stack (once per show).
    static int HomeShows() {
        int n = 0;
        if (Views() != nullptr)
            for (ViewBase* v : Views()->ShownViewStack())
                n += dynamic_cast<BackgroundView*>(v) != nullptr ? 1 : 0;
        return n;
    }

    engine::ManualClock& clock() { return *clock_; }

    engine::InputSystem input;
    test_support::ContentStoreServer store;

private:
    std::filesystem::path savedContentRoot_;
    std::shared_ptr<engine::ManualClock> clock_;
    engine::ScopedClock scopedClock_;
};

}  // namespace ph::startup_test
