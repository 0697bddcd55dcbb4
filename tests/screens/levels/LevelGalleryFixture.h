#pragma once
// A level gallery over the loopback content store: the view canvas with the view manager (the
// shipped popups), the gallery page "Views/LevelGallery" built under the background layer, a
// catalogue of pictures of the tests' choosing filed as the type's catalogue, and a fresh
// player record. Reachability is on unless a test switches it off.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ViewLayers.h"
#include "framework/FrameworkComponents.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "game/content/PictureFilesFixture.h"
#include "game/state/GameGlobalData.h"
#include "game/state/GameQuality.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/PlayerLevelData.h"
#include "screens/levels/LevelGalleryViewFragmentChild.h"
#include "screens/levels/LevelItem.h"
#include "screens/levels/LevelRowView.h"
#include "screens/levels/NewMapPopupTables.h"
#include "screens/levels/NoWifiPopupView.h"
#include "services/analytics/Analytics.h"

namespace ph {

class LevelGalleryFixture : public PictureFilesFixture {
protected:
    LevelGalleryFixture() {
        engine::Screen::SetSize(1080, 1920);
        engine::TweenManager::Install(player);
        input.Install(player, false);
        engine::EventSystem::Install(player);
        RegisterFrameworkComponents();
        NoWifiPopupView::Register();
        LevelGalleryViewFragmentChild::Register();
        ViewMgr::disableBack = false;
        ViewMgr::SetTemplateLoader(
            [](const std::string& key, auto done) { done(engine::Resources::LoadPrefab(key)); });
        GameQuality::SetQuality(EGameQuality::MEDIUM);
        EXPECT_TRUE(ILUtil::LoadTranslationSource());
        ILUtil::ChangeLanguage(ILLanguage::English);
        GameGlobalData::Instance().ResetForTests();
        PlayerDataMgr::Instance().ResetForTests();
        Analytics::ClearRecordedCalls();
        NewMapPopupTables::Clear();
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        layers = engine::ViewLayers::Build();
        mgr = engine::GameObject::Create("ViewRoot")->AddComponent<ViewMgr>();
        mgr->AttachLayers(*layers);
        mgr->InitViewMgr();
        EXPECT_TRUE(PictureFilesFixture::RunUntil([this] { return mgr->IsCacheFinish(); }));
    }
    ~LevelGalleryFixture() override {
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        GameGlobalData::Instance().ResetForTests();
        PlayerDataMgr::Instance().ResetForTests();
        NewMapPopupTables::Clear();
        GameQuality::ResetForTests();
    }

    // A catalogue of the given pictures (served as PictureFilesFixture's catalogues are), filed
    // as the type's catalogue.
    std::shared_ptr<OneTypesLevelConfig> File(ELevelType type, const std::vector<std::string>& ids) {
        auto catalogue = Catalogue(type, type == ELevelType::Match ? "match" : "findit");
        catalogue->level_datas.clear();
        for (const std::string& id : ids) catalogue->level_datas.push_back(Entry(id));
        GameGlobalData::Instance().LoadAllTypesLevelConfigsDict()[type] = catalogue;
        return catalogue;
    }

    PlayerThisTypeLevelData& Progress(ELevelType type) {
        return PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(type);
    }

    // The gallery page of a type, initialised as the home tab does and shown.
    LevelGalleryViewFragmentChild* OpenGallery(ELevelType type) {
        std::shared_ptr<const engine::Prefab> page = engine::Resources::LoadPrefab("Views/LevelGallery");
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        engine::GameObject* built = engine::Instantiate(*page, layers->Root(EViewLayer::BackgroundLayer));
        auto* gallery = built->GetComponent<LevelGalleryViewFragmentChild>();
        gallery->InitView(type, {0, 0});
        gallery->ShowView();
        return gallery;
    }

    // The card in `slot` (0 = top left) among the shown rows.
    static LevelItem* Card(LevelGalleryViewFragmentChild* gallery, int slot) {
        engine::ui::RecyclingCellView* cell = gallery->levelsScroller->GetCellViewAtDataIndex(slot / 2);
        auto* row = dynamic_cast<LevelRowView*>(cell);
        if (row == nullptr) return nullptr;
        return row->levelItems[static_cast<size_t>(slot % 2)].get();
    }

    // Puts one file on the device as a finished download would.
    static void Store(const std::shared_ptr<LevelIndependentAssets>& file, const std::string& bytes = "bytes") {
        Write(file->LocalPath(), bytes);
        file->RefreshState();
    }
    // All five files of a picture, the thumbnail a real picture of the given width.
    void StoreAll(const std::shared_ptr<MapAsset>& files, int thumbWidth = 300) {
        for (const auto* file : {&files->currentMapAsset(), &files->currentSceneAsset(),
                                 &files->currentAdapterAsset(), &files->currentTreasurePosAsset()})
            Store(*file);
        Store(files->currentThumbnailAsset(), Png(thumbWidth, 40));
    }
    std::shared_ptr<MapAsset> Files(const std::shared_ptr<OneTypesLevelConfig>& catalogue, const std::string& id) {
        return Registry().GetOrCreateMapAsset(catalogue, catalogue->GetLevelData(id));
    }

    // The four level files of a picture on the main store, without its thumbnail.
    void ServeLevelFiles(const std::string& id) {
        mainHost.AddFile("pictures/map/" + id + "_map.ab", "map of " + id);
        mainHost.AddFile("pictures/scene/" + id + "_scene.ab", "scene of " + id);
        mainHost.AddFile("findit/adapter/" + id + "_adapter.ab", "findit adapter of " + id);
        mainHost.AddFile("findit/pos/" + id + "_pos.json", "{}");
    }

    static int CallsNamed(const std::string& name) {
        int n = 0;
        for (const Analytics::Call& call : Analytics::RecordedCalls()) n += call.name == name ? 1 : 0;
        return n;
    }

    engine::InputSystem input;
    engine::ViewLayers* layers = nullptr;
    ViewMgr* mgr = nullptr;
};

}  // namespace ph
