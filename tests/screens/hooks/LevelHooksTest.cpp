// The popups the level screens open: each builds from its shipped template on its layer, and the
// ones that stand in for the level's clocks stop and start the interstitial timer as the HUD
// expects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"
#include "play/hud/HudFixture.h"
#include "screens/home/NewUserGuideView.h"
#include "screens/settings/RateView.h"
#include "screens/settings/SettingView.h"
#include "screens/store/ItemStoreView.h"
#include "screens/store/LevelStoreView.h"

namespace ph::hud_test {
namespace {

class LevelHooksTest : public HudFixture {
protected:
    // Registered before the fixture's view manager starts pre-loading, which walks the registry.
    static void SetUpTestSuite() {
        RateView::Register();
        ItemStoreView::Register();
        LevelStoreView::Register();
        SettingView::Register();
        NewUserGuideView::Register();
    }
    bool Shown(std::type_index type) const {
        for (ViewBase* view : mgr->ShownViewStack())
            if (view != nullptr && std::type_index(typeid(*view)) == type) return true;
        return false;
    }
};

// Each opens from its template on its own layer with the arguments its openers pass, and closes
// again; the ones destroyed on close are gone afterwards.
TEST_F(LevelHooksTest, EachOpensFromItsTemplateOnItsLayer) {
    struct Case {
        std::type_index type;
        ViewArgs datas;
        EViewLayer layer;
        bool kept;
    };
    const std::vector<Case> cases{
        {typeid(RateView), {true}, EViewLayer::TipLayer, false},
        {typeid(ItemStoreView), {90001, std::function<void()>([] {})}, EViewLayer::PopLayer, true},
        {typeid(LevelStoreView), {}, EViewLayer::PopLayer, true},
        {typeid(SettingView), {ESettingSource::game_pause}, EViewLayer::TipLayer, true},
        {typeid(NewUserGuideView), {}, EViewLayer::LevelLayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name());
        int closed = 0;
        mgr->ShowView(c.type, [&closed] { ++closed; }, c.datas);
        Step(0.1f, 10);
        ViewBase* view = ViewMgr::GetTopView();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(std::type_index(typeid(*view)), c.type);
        EXPECT_EQ(view->transform()->parent(), layers->Root(c.layer));
        view->CloseSelf();
        Step(0.1f, 10);
        EXPECT_FALSE(Shown(c.type));
        EXPECT_EQ(closed, 1);
        bool loaded = false;
        for (ViewBase* v : mgr->LoadedViews()) loaded = loaded || std::type_index(typeid(*v)) == c.type;
        EXPECT_EQ(loaded, c.kept);
    }
}

// The rate prompt stops the interstitial timer and leaves it stopped; the in-level store stops it
// while open and lets it count again when it closes.
TEST_F(LevelHooksTest, ThePromptAndTheStoreStopTheInterstitialTimer) {
    levels->isContinue = true;
    mgr->ShowView<RateView>(ViewArgs{true});
    Step(0.1f, 10);
    ASSERT_NE(mgr->GetView<RateView>(), nullptr);
    EXPECT_TRUE(mgr->GetView<RateView>()->showIsInLevel);
    EXPECT_FALSE(levels->isContinue);
    mgr->CloseView<RateView>();
    Step(0.1f, 10);
    EXPECT_FALSE(levels->isContinue);

    levels->isContinue = true;
    mgr->ShowView<LevelStoreView>(std::function<void()>([] {}));
    Step(0.1f, 10);
    EXPECT_FALSE(levels->isContinue);
    mgr->CloseView<LevelStoreView>();
    Step(0.1f, 10);
    EXPECT_TRUE(levels->isContinue);
}

// While the guide is shown the back key neither closes it nor reaches the views beneath.
TEST_F(LevelHooksTest, TheGuideHoldsTheBackKey) {
    mgr->ShowView<NewUserGuideView>();
    Step(0.1f, 10);
    ASSERT_TRUE(mgr->IsViewShow<NewUserGuideView>());
    EXPECT_TRUE(ViewMgr::disableBack);
    Back();
    EXPECT_TRUE(mgr->IsViewShow<NewUserGuideView>());
    mgr->CloseView<NewUserGuideView>();
    Step(0.1f, 10);
    EXPECT_FALSE(ViewMgr::disableBack);
}

}  // namespace
}  // namespace ph::hud_test
