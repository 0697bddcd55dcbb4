#pragma once
// The level fixture with the find-it HUD over the packaged "ocean": the game root's pools, music
// (with the HUD's sounds) and root, the HUD and its popups registered, the find-it catalogue read
// (ocean is its first picture), and helpers to open ocean with a chosen record, show the HUD and
// let its bar fill.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/objects/GameObject.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "game/chest/ChestSystem.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/startup/GameManager.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"
#include "play/hud/LevelView.h"
#include "play/level/LevelFixture.h"
#include "play/props/UseMagnifier.h"
#include "screens/home/BackgroundView.h"
#include "screens/home/NewUserGuideView.h"
#include "screens/settings/RateView.h"
#include "screens/settings/SettingView.h"
#include "screens/store/ItemStoreView.h"
#include "screens/store/LevelStoreView.h"

namespace ph::hud_test {

class LevelViewFixture : public level_test::LevelFixture {
protected:
    // Registered before the view manager starts pre-loading, which walks the registry.
    static void SetUpTestSuite() {
        LevelView::Register();
        BackgroundView::Register();
        RateView::Register();
        ItemStoreView::Register();
        LevelStoreView::Register();
        SettingView::Register();
        NewUserGuideView::Register();
        UseMagnifier::Register();
    }

    LevelViewFixture() {
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
        engine::GameObject* game = engine::GameObject::Create("Game");
        game->AddComponent<CommonPool>();
        music = game->AddComponent<MusicManager>();
        for (const char* clip : {"treasure_click", "treasure_collect", "hint", "btn_click"})
            music->clips.push_back(engine::AudioClip::LoadNamed(clip));
        root = game->AddComponent<GameManager>();
        circle = engine::GameObject::Create("MagnifierCircle")->AddComponent<UseMagnifier>();
        levels->UseMagnifier = circle;
        // The guide only where a test asks for it.
        GameGlobalData::LocalData().SetHavePassedNoviceGuidance(true);
        NativeDataManager::ResetForTests();
    }
    ~LevelViewFixture() override {
        levels->_currentPopupView = nullptr;
        levels->popupActionList.clear();
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
        NativeDataManager::ResetForTests();
    }

    // Opens the packaged ocean with `found` finds of each kind already in its record (no placed
    // item counts as found), then the HUD as the level opener does; false when either fails.
    bool OpenOcean(const std::vector<std::pair<std::string, int>>& found = {}) {
        if (!found.empty()) {
            auto record = NativeDataManager::GetNativeData<Map::MapMainLevelData>("ocean_FindIt");
            for (const auto& [kind, count] : found) record->findItemAndCount[kind] = count;
            record->Save(true);
        }
        levels->currentMapID = "ocean";
        levels->currentLevelType = ELevelType::Find_It;
        levels->currentGameType = GameType::FindIt;
        bool loaded = false;
        levels->LoadLevel(PackagedOcean(), [&loaded] { loaded = true; }, {});
        if (!Settle(600) || !loaded) return false;
        // No content store here: the next picture's files, asked for once ocean is open, are not
        // fetched.
        NetworkTools::ResetForTests();
        auto task = GameGlobalData::Instance().PreLoadLevelTypeConfig<OneTypesLevelConfig>(ELevelType::Find_It);
        if (!RunUntil([&task] { return task.IsCompleted(); })) return false;
        catalogue = task.Result();
        if (!catalogue) return false;
        PlayerDataMgr::Instance().InitThisType(*catalogue, false);
        level = levels->MapLevelFindIt();
        // Popups queued by finds wait in the list (their views are not what these tests look at).
        levels->_currentPopupView = std::make_shared<const Map::LevelPopupView>("Busy", nullptr);
        mgr->ShowView<LevelView>();
        if (!RunUntil([this] { return mgr->IsViewShow<LevelView>(); }, 30)) return false;
        hud = mgr->GetView<LevelView>();
        return hud != nullptr;
    }
    // Lets the up-slide end (the bar fills) and the first icons land.
    void FillBar() { Step(0.05f, 24); }
    // A placed item of `kind` (fixed or random), or null.
    engine::Transform* ItemOf(const std::string& kind) const {
        for (const auto& [item, data] : level->FindItems())
            if (data.prefabName == kind) return item;
        return nullptr;
    }
    // Whether the clip played last on one of the music's effect players is `clip`.
    bool Played(const std::string& clip) const {
        for (const auto& source : music->effectSources)
            if (source && source->clip() && source->clip()->name() == clip) return true;
        return false;
    }
    std::vector<std::string> BarOrder() const {
        std::vector<std::string> names;
        for (const auto& [name, cell] : hud->collectItemDic) names.push_back(name);
        return names;
    }

    MusicManager* music = nullptr;
    GameManager* root = nullptr;
    UseMagnifier* circle = nullptr;
    std::shared_ptr<OneTypesLevelConfig> catalogue;
    Map::MapLevelFindIt* level = nullptr;
    LevelView* hud = nullptr;
};

}  // namespace ph::hud_test
