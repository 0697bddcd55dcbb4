// The rewarded-ad loading view's stand-in: a simulated one-second ad ending with the reward (or, as
// a test says, cancelled), the paused interstitial timer, the back key; and the level-end backdrop.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/views/ViewsFixture.h"
#include "play/level/LevelEndBackView.h"
#include "play/level/LevelManager.h"
#include "services/ads/ADLoadingView.h"

namespace ph::views_test {
namespace {

// Adds a level manager to the views fixture, because the loading view pauses the interstitial
// timer through that manager's `isContinue`. The actions handed to the view append to `events`, so
// one list shows both which ran and in what order.
class ADLoadingViewTest : public ViewsFixture {
protected:
    ADLoadingViewTest() {
        ADLoadingView::Register();
        LevelEndBackView::Register();
        levels = engine::GameObject::Create("GameRoot")->AddComponent<Map::LevelManager>();
        EXPECT_EQ(Map::LevelManager::Instance(), levels);
    }
    // The cancel switch is static and would otherwise carry over into the next test.
    ~ADLoadingViewTest() override { ADLoadingView::SetCancelAdsForTests(false); }

    // Opens the view and hands it the out-of-lives placement with actions that log what they do.
    void Offer() {
        // The view is handed to the callback, which gives it the placement, the reward action and
        // the close action. The close action logs "cancel", although it also runs after a rewarded
        // ad.
        mgr->ShowView<ADLoadingView>(std::function<void(ADLoadingView*)>([this](ADLoadingView* ad) {
            ad->SetData(
                EADVideoCategory::out_lives, [this] { events.push_back("reward"); },
                [this] { events.push_back("cancel"); });
        }));
        Frames(1);
    }
    ADLoadingView* Ad() const { return mgr->GetView<ADLoadingView>(); }

    Map::LevelManager* levels = nullptr;
    std::vector<std::string> events;
};

TEST_F(ADLoadingViewTest, TheSimulatedAdPlaysOneSecondThenRewardsOnceAndCloses) {
    // Set to true first, so that the false seen later can only come from the view.
    levels->isContinue = true;
    Offer();
    ASSERT_TRUE(mgr->IsViewShow<ADLoadingView>());
    EXPECT_EQ(Ad()->transform()->parent(), layers->Root(EViewLayer::TipLayer));
    EXPECT_EQ(Ad()->Category(), EADVideoCategory::out_lives);
    EXPECT_FALSE(levels->isContinue) << "the interstitial timer pauses while the view is up";
    const float spin = Ad()->_loadImage->localEulerZ();
    Back();
    EXPECT_TRUE(mgr->IsViewShow<ADLoadingView>()) << "the back key does nothing";
    // Eight steps of 0.1 s stop short of the one-second ad; the two steps further down carry it
    // past the end.
    Step(0.1f, 8);
    EXPECT_NE(Ad()->_loadImage->localEulerZ(), spin) << "the spinner turns";
    EXPECT_EQ(events, std::vector<std::string>{}) << "not before the second is over";
    Step(0.1f, 2);
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "cancel"})) << "the close action follows the reward";
    EXPECT_FALSE(mgr->IsViewShow<ADLoadingView>());
    // Two more seconds, enough for a second ad to end if the view kept on playing after it closed.
    Step(0.5f, 4);
    EXPECT_EQ(events.size(), 2u) << "rewarded once";
    EXPECT_FALSE(levels->isContinue) << "the view does not resume the timer";
}

// With the switch on, only the close action runs. The second offer then gets its full run and
// reward, so neither the cancelled state nor the elapsed time of the first show is left over.
TEST_F(ADLoadingViewTest, ACancelledAdGivesNoRewardAndAShowAgainStartsAfresh) {
    ADLoadingView::SetCancelAdsForTests(true);
    Offer();
    // 1.5 s in all, past the one-second ad.
    Step(0.5f, 3);
    EXPECT_EQ(events, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(mgr->IsViewShow<ADLoadingView>());

    ADLoadingView::SetCancelAdsForTests(false);
    events.clear();
    Offer();
    EXPECT_TRUE(Ad()->IsPlaying());
    Step(0.5f, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "cancel"}));
}

TEST_F(ADLoadingViewTest, TheLevelEndBackdropDimsTheScreenOnThePopLayerAndIgnoresTheBackKey) {
    mgr->ShowView<LevelEndBackView>();
    Frames(1);
    auto* back = mgr->GetView<LevelEndBackView>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->transform()->parent(), layers->Root(EViewLayer::PopLayer));
    // Looked up by name among the view's children, so renaming the image in the view breaks this
    // test.
    auto* dim = back->gameObject()->transform()->Find("_imgBack");
    ASSERT_NE(dim, nullptr);
    auto* image = dim->gameObject()->GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->raycastTarget) << "the picture under it takes no taps";
    EXPECT_GT(image->color.a, 0.3f);
    // Equal world rectangles mean the dimming image covers the whole view, with no uncovered edge
    // that would let taps through.
    EXPECT_EQ(static_cast<engine::RectTransform*>(dim)->worldRect(),
              static_cast<engine::RectTransform*>(back->transform())->worldRect());
    // The back key leaves the backdrop up; it goes away only when closed by code, as below.
    Back();
    EXPECT_TRUE(mgr->IsViewShow<LevelEndBackView>());
    mgr->CloseView<LevelEndBackView>();
    Frames(1);
    EXPECT_FALSE(mgr->IsViewShow<LevelEndBackView>());
}

}  // namespace
}  // namespace ph::views_test
