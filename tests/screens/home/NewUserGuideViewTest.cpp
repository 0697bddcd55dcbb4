// The first-level guide's steps on a stepped clock, from its shipped template over the test HUD:
// the back key and early zooms ignored, the spotlight 0.5 s after the start, a tap on the hole
// finding the first item, the item-bar panel, the zoom step ended by the first zoom, the flag set
// (and saved) only then, taps on the picture back 0.1 s after the close; and a guide closed in the
// middle of a step leaving nothing running and the picture taking taps.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "framework/core/EventMgr.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"
#include "play/hud/HudFixture.h"
#include "play/input/GameTouchManager.h"
#include "screens/home/NewUserGuideView.h"
#include "services/analytics/Analytics.h"

namespace ph::hud_test {
namespace {

class NewUserGuideViewTest : public HudFixture {
protected:
    static void SetUpTestSuite() { NewUserGuideView::Register(); }
    NewUserGuideViewTest() {
        GameGlobalData::Instance().ResetForTests();
        Analytics::ClearRecordedCalls();
        touch = GameTouchManager::Instance();
    }
    ~NewUserGuideViewTest() override {
        GameTouchManager::IsScaleOPRaiseEvent = false;
        GameTouchManager::IsTouchScaleOPRaiseEvent = false;
        GameGlobalData::Instance().ResetForTests();
    }

    // Shows the guide with a first item that "arrives" when the test says so.
    NewUserGuideView* ShowGuide() {
        mgr->ShowView<NewUserGuideView>();
        EXPECT_TRUE(RunUntil([this] { return mgr->GetView<NewUserGuideView>() != nullptr; }, 10));
        NewUserGuideView* view = mgr->GetView<NewUserGuideView>();
        if (view == nullptr) return nullptr;
        view->firstItemGuide = [this](std::function<void()> arrived) {
            ++asked;
            arrive = std::move(arrived);
            return std::function<void()>([this] { ++found; });
        };
        return view;
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& call : Analytics::RecordedCalls()) {
            if (call.name.rfind("NoviceGuidance_", 0) == 0) names.push_back(call.args.at(0));
        }
        return names;
    }
    // A finger down and up at a screen point.
    void Tap(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }
    static bool Active(const engine::Ref<engine::Transform>& part) { return part && part->gameObject()->activeInHierarchy(); }
    static bool Zoom() {
        EventMgr::Instance().Raise(EventTouchScale{});
        return true;
    }
    // The flag as stored on disk.
    static bool StoredFlag() {
        std::ifstream in(GameDefine::GameGlobalLocalData());
        if (!in) return false;
        return nlohmann::json::parse(in).value("_havePassedNoviceGuidance", false);
    }

    GameTouchManager* touch = nullptr;
    int asked = 0;
    int found = 0;
    std::function<void()> arrive;
};

TEST_F(NewUserGuideViewTest, ThreeStepsEndedByTheFirstZoomInStepThree) {
    NewUserGuideView* view = ShowGuide();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(ViewMgr::disableBack);
    GamePlay::TipShaderController* tip = view->tipItemFindGuide.get();
    ASSERT_NE(tip, nullptr);
    const engine::Ref<engine::Transform> spotlight(tip->_parent->transform());

    view->ShowItemFindGuide();
    EXPECT_TRUE(touch->HaveUIMask) << "taps on the picture are not judged";
    Frames(28);  // 0.47 s
    EXPECT_FALSE(Active(spotlight));
    EXPECT_EQ(asked, 0);
    Frames(3);  // 0.52 s
    EXPECT_TRUE(Active(spotlight));
    EXPECT_TRUE(tip->_img->enabled());
    EXPECT_NEAR(tip->_img->color.a, 0.66f, 1e-4f);
    EXPECT_TRUE(tip->_noviceGuidanceHighLight->interactable());
    EXPECT_EQ(asked, 1);

    // The arrow bobs once the item has arrived.
    const float arrowY = view->rectItemFindGuideArrow->anchoredPosition().y;
    Frames(12);
    EXPECT_EQ(view->rectItemFindGuideArrow->anchoredPosition().y, arrowY) << "not before the item is there";
    arrive();
    Frames(12);
    EXPECT_GT(view->rectItemFindGuideArrow->anchoredPosition().y, arrowY + 20);

    // Steps 1 and 2: the back key and a zoom change nothing.
    for (const int step : {1, 2}) {
        SCOPED_TRACE(step);
        ASSERT_EQ(view->step(), step);
        Back();
        Zoom();
        Frames(2);
        EXPECT_EQ(mgr->GetView<NewUserGuideView>(), view);
        EXPECT_EQ(view->step(), step);
        EXPECT_FALSE(GameGlobalData::LocalData().HavePassedNoviceGuidance());
        if (step == 1) {
            Tap({540, 960});  // the hole in the middle of the screen
            EXPECT_EQ(found, 1) << "the tap finds the item for the player";
            EXPECT_FALSE(Active(spotlight));
            EXPECT_TRUE(Active(view->transCollectUIGuide));
        } else {
            Tap({540, 960 - 500});  // the panel's button
            EXPECT_FALSE(Active(view->transCollectUIGuide));
            EXPECT_TRUE(Active(view->transScaleGuide));
        }
    }

    // Step 3: two fingers at once, one finger only after 2 s; the hand flips every 0.5 s.
    ASSERT_EQ(view->step(), 3);
    EXPECT_TRUE(GameTouchManager::IsScaleOPRaiseEvent);
    EXPECT_FALSE(GameTouchManager::IsTouchScaleOPRaiseEvent);
    const engine::SpritePtr open = view->imgHand->sprite;
    std::vector<bool> closedHand;
    for (int i = 0; i < 4; ++i) {
        Frames(30);
        closedHand.push_back(view->imgHand->sprite == view->spriteHandSuo);
    }
    EXPECT_EQ(closedHand, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(open, view->imgHand->sprite);
    Frames(2);  // 2.03 s
    EXPECT_TRUE(GameTouchManager::IsTouchScaleOPRaiseEvent);
    Back();
    EXPECT_EQ(mgr->GetView<NewUserGuideView>(), view);
    EXPECT_FALSE(GameGlobalData::LocalData().HavePassedNoviceGuidance());

    Zoom();
    EXPECT_TRUE(GameGlobalData::LocalData().HavePassedNoviceGuidance());
    EXPECT_TRUE(StoredFlag()) << "saved at once";
    EXPECT_FALSE(GameTouchManager::IsScaleOPRaiseEvent);
    EXPECT_FALSE(GameTouchManager::IsTouchScaleOPRaiseEvent);
    EXPECT_TRUE(RunUntil([&] { return mgr->GetView<NewUserGuideView>() == nullptr; }, 3)) << "closed and gone";
    EXPECT_FALSE(ViewMgr::disableBack);
    EXPECT_TRUE(touch->HaveUIMask);
    Frames(4);  // about 0.08 s after the close
    EXPECT_TRUE(touch->HaveUIMask);
    Frames(3);  // about 0.13 s
    EXPECT_FALSE(touch->HaveUIMask) << "the picture takes taps again";
    Zoom();
    EXPECT_EQ(Events(), (std::vector<std::string>{"tutorial_begin", "tutorial_1_next_clk", "tutorial_2_imp",
                                                  "tutorial_2_next_clk", "tutorial_3_imp", "tutorial_3_next_clk",
                                                  "tutorial_complete"}));
}

TEST_F(NewUserGuideViewTest, ClosedMidStepNothingRunsOnAndThePictureTakesTaps) {
    struct Case {
        const char* when;
        int step;
        float after;  // seconds into that step
    };
    for (const Case c : {Case{"during step 1's wait", 1, 0.2f}, Case{"in step 2", 2, 0.1f},
                         Case{"in step 3 before one finger counts", 3, 1.0f}}) {
        SCOPED_TRACE(c.when);
        asked = 0;
        NewUserGuideView* view = ShowGuide();
        ASSERT_NE(view, nullptr);
        view->ShowItemFindGuide();
        if (c.step >= 2) {
            Frames(31);
            view->CloseItemFindGuide();
        }
        if (c.step >= 3) view->CloseCollectUIGuide();
        Frames(static_cast<int>(c.after * 60));
        const int askedBefore = asked;
        mgr->CloseView<NewUserGuideView>();
        ASSERT_TRUE(RunUntil([&] { return mgr->GetView<NewUserGuideView>() == nullptr; }, 3));
        EXPECT_FALSE(touch->HaveUIMask);
        EXPECT_FALSE(ViewMgr::disableBack);
        Frames(150);  // 2.5 s: past every wait of the guide
        EXPECT_EQ(asked, askedBefore) << "step 1's wait never ends in a closed guide";
        EXPECT_FALSE(GameTouchManager::IsScaleOPRaiseEvent);
        EXPECT_FALSE(GameTouchManager::IsTouchScaleOPRaiseEvent);
        EXPECT_FALSE(touch->HaveUIMask);
        Zoom();
        EXPECT_FALSE(GameGlobalData::LocalData().HavePassedNoviceGuidance()) << "not passed";
    }
}

}  // namespace
}  // namespace ph::hud_test
