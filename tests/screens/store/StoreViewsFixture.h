#pragma once
// A fixture for the level's store popups: the HUD fixture's game managers with a current level of
// a chosen kind (an object of no mode, "ocean"), the start-up asset cache (the store layout and
// the props' sprites), a fresh player record without props, an empty analytics record, a count of
// ExchangePropsEvent, and helpers to press buttons and let the view animations end.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/config/GameConfig.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/ExchangePropsEvent.h"
#include "framework/views/TipView.h"
#include "game/state/PlayerDataMgr.h"
#include "play/hud/HudFixture.h"
#include "screens/store/ItemFreeStoreView.h"
#include "screens/store/ItemStoreView.h"
#include "screens/store/LevelStoreView.h"
#include "services/ads/ADLoadingView.h"
#include "services/analytics/Analytics.h"

namespace ph::store_test {

// A loaded level of a kind and nothing else.
class KindLevel : public Map::MapLevelBase {
public:
    explicit KindLevel(GameType type) : type_(type) { InitData("ocean", "", "", ""); }
    ELevelType LevelType() const override { return type_ == GameType::Match ? ELevelType::Match : ELevelType::Find_It; }
    GameType Type() const override { return type_; }
    const std::string& MapID() const override { return id_; }
    void SetMapID(const std::string& value) override { id_ = value; }
    const std::string& MapAssetBundlePath() const override { return path_; }
    void SetMapAssetBundlePath(const std::string& value) override { path_ = value; }
    const std::string& SceneAssetBundlePath() const override { return path_; }
    void SetSceneAssetBundlePath(const std::string& value) override { path_ = value; }
    const std::string& AdapterAssetBundlePath() const override { return path_; }
    void SetAdapterAssetBundlePath(const std::string& value) override { path_ = value; }
    void OnSceneLoaded() override {}
    void OnUnLoadLevelBefore() override {}
    void OnUnLoadLeveled() override {}
    std::string GetItemName(const std::string& itemName) override { return itemName; }
    void FindItem(engine::Transform*) override {}
    void OnPassMap() override {}
    void MagnifierFindItem() override {}
    bool IsContinue() override { return true; }
    int GetCurrentMapLevel() override { return 1; }

private:
    GameType type_;
    std::string id_;
    std::string path_;
};

class StoreViewsFixture : public hud_test::HudFixture {
protected:
    // Registered before the fixture's view manager starts pre-loading, which walks the registry.
    static void SetUpTestSuite() {
        ItemStoreView::Register();
        LevelStoreView::Register();
        ADLoadingView::Register();
    }
    StoreViewsFixture() {
        PlayerDataMgr::Instance().ResetForTests();
        // Out of both props, as the popups' openers are.
        PlayerDataMgr::Instance().SetMagnifierCount(0);
        PlayerDataMgr::Instance().SetTimerCount(0);
        GameConfig::Clear();
        Analytics::ClearRecordedCalls();
        ADLoadingView::SetCancelAdsForTests(false);
        GameAssetMgr::Instance()->InitCache();
        EXPECT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }));
        SetLevel(GameType::Match);
        EventMgr::Instance().AddListener<ExchangePropsEvent>(
            EventMgr::EventDelegate<ExchangePropsEvent>::Make(this, [this](const ExchangePropsEvent& e) {
                exchanged.push_back(e.propsType);
            }));
    }
    ~StoreViewsFixture() override {
        EventMgr::Instance().RemoveListener<ExchangePropsEvent>(
            EventMgr::EventDelegate<ExchangePropsEvent>::Make(this, [](const ExchangePropsEvent&) {}));
        ADLoadingView::SetCancelAdsForTests(false);
        PlayerDataMgr::Instance().ResetForTests();
        GameConfig::Clear();
    }

    void SetLevel(GameType type) {
        levels->currentMapBase = std::make_shared<KindLevel>(type);
        levels->currentGameType = type;
        levels->currentMapID = "ocean";
    }
    // Past any show or close animation (0.6 s) and the frames after it.
    void Settle() { Step(0.1f, 10); }
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->Press();
        Settle();
    }
    // Opens the out-of-props popup for a prop, as a level screen does.
    ItemStoreView* OpenOutOfProps(int prop) {
        mgr->ShowView<ItemStoreView>(std::function<void()>([this] { ++openerClosed; }),
                                     ViewArgs{prop, std::function<void()>([this] { ++rewarded; })});
        Settle();
        return mgr->GetView<ItemStoreView>();
    }
    ItemFreeStoreView* FreePopup() const { return mgr->GetView<ItemFreeStoreView>(); }
    bool FreePopupShown() const { return mgr->IsViewShow<ItemFreeStoreView>(); }
    std::string Toast() const {
        TipView* tip = mgr->GetView<TipView>();
        return tip != nullptr && tip->IsActived() && tip->_txtContent ? tip->_txtContent->text : std::string();
    }
    static std::vector<std::vector<std::string>> CallsOf(const std::string& name) {
        std::vector<std::vector<std::string>> found;
        for (const auto& call : Analytics::RecordedCalls())
            if (call.name == name) found.push_back(call.args);
        return found;
    }
    static PlayerDataMgr& Player() { return PlayerDataMgr::Instance(); }

    // Runs of the opener's close action and of its reward action.
    int openerClosed = 0;
    int rewarded = 0;
    // The props of every ExchangePropsEvent raised.
    std::vector<PropsType> exchanged;
};

}  // namespace ph::store_test
