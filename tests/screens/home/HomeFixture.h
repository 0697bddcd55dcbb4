#pragma once
// A fixture for the home shell: the shared views, the start-up asset cache (the find-it catalogue,
// the store layout), a fresh player record, global data and popup queue, and helpers to reach the
// shell's parts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/audio/MusicManager.h"
#include "framework/config/GameConfig.h"
#include "framework/views/DialogView.h"
#include "framework/views/PopupWindowsMgr.h"
#include "framework/views/ViewsFixture.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/SimpleRedData.h"
#include "screens/home/BackgroundView.h"
#include "screens/home/ChallengeFragmentView.h"
#include "screens/home/EventFragmentView.h"
#include "screens/home/MainFragmentView.h"
#include "screens/home/StoreFragmentView.h"
#include "screens/settings/SettingView.h"
#include "screens/store/CoinLabelView.h"
#include "screens/store/ProductCategoryView.h"
#include "services/ads/ADService.h"
#include "services/analytics/Analytics.h"

namespace ph::home_test {

class HomeFixture : public views_test::ViewsFixture {
protected:
    HomeFixture() : foundTable_(PopupWindowsMgr::PopupTable()) {
        BackgroundView::Register();
        SettingView::Register();
        // The buttons' click sounds.
        engine::GameObject::Create("Music")->AddComponent<MusicManager>();
        PopupWindowsMgr::SetPopupTable({});
        PlayerDataMgr::Instance().ResetForTests();
        GameGlobalData::Instance().ResetForTests();
        GameConfig::Clear();
        UseLoopbackContentStore();
        ADService::Instance().ResetForTests();
        GameAssetMgr::Instance()->InitCache();
        EXPECT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }));
        Analytics::ClearRecordedCalls();
        engine::Application::ClearQuitRequest();
    }
    ~HomeFixture() override {
        PopupWindowsMgr::DestroyInstance();
        PopupWindowsMgr::SetPopupTable(foundTable_);
        PlayerDataMgr::Instance().ResetForTests();
        GameConfig::Clear();
        engine::Application::ClearQuitRequest();
    }

    BackgroundView* Home() const { return mgr->GetView<BackgroundView>(); }
    // Shows the shell with `datas` and lets its scroll settle.
    BackgroundView* ShowHome(ViewArgs datas = {}) {
        mgr->ShowView<BackgroundView>(std::move(datas));
        Settle();
        return Home();
    }
    // Frames past a page scroll (half a second).
    void Settle() { Frames(40); }
    float Scroll() const { return Home()->centerScrollRect->horizontalNormalizedPosition(); }
    // The tab labels' colours: true where selected.
    std::vector<bool> Selected() const {
        std::vector<bool> selected;
        const engine::Color on = BackgroundView::ParseColor(BackgroundView::kColorSelect);
        for (const auto& text : Home()->Bottom_Text) selected.push_back(text->color == on);
        return selected;
    }
    std::vector<bool> Interactable() const {
        std::vector<bool> on;
        for (const auto& s : Home()->selectable) on.push_back(s->interactable());
        return on;
    }
    bool PlusShown() const {
        CoinLabelView* coins = Home()->coinLabel.get();
        return coins->transAdd->gameObject()->activeSelf() && coins->btnAdd->interactable();
    }
    // The last screen reported to analytics, as "screen/class".
    static std::string LastScreen() {
        std::string last;
        for (const auto& call : Analytics::RecordedCalls())
            if (call.name == "SetCurrentScreen") last = call.args[0] + "/" + call.args[1];
        return last;
    }

private:
    std::vector<PopupWindowsMgr::PopupClass> foundTable_;
};

}  // namespace ph::home_test
