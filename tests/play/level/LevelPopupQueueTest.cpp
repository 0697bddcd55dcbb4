// The in-level popup queue of the level manager: one popup at a time, lowest key first, the timer
// paused while one shows, and the queue going on when a view closes or cannot open.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "play/level/LevelManager.h"
#include "play/level/TestPopups.h"

namespace ph::popup_test {
namespace {

using Map::LevelPopSort;
using Map::LevelPopupView;

using LevelPopupQueueTest = PopupQueueFixture;

// Every case runs against the same level manager, so what one script leaves open or waiting has to
// be cleared before the next. The events are compared as one complete list, which catches a popup
// that shows when it should not as well as one out of order.
TEST_F(LevelPopupQueueTest, PopupsShowOneAtATimeLowestKeyFirst) {
    struct Case {
        const char* what;
        std::function<void()> script;
        Strings events;
    };
    const std::vector<Case> cases{
        {"the success picture queued during the rate prompt follows it; a notice queued meanwhile goes first",
         [this] {
             // Nothing is showing yet, so this popup opens inside the call; the two queued after
             // it wait.
             Queue(LevelPopSort::Rate, "RateView");
             Queue(LevelPopSort::LevelSuccess, "NewPictureView");
             // Queued last but shown before the picture, because AD sorts below LevelSuccess. The
             // picture then brings LevelEndBackView up just before itself.
             Queue(LevelPopSort::AD, "ADTipView");
             Close("RateView");
             Close("ADTipView");
             Close("NewPictureView");
         },
         {"show RateView", "close RateView", "callback RateView", "show ADTipView", "close ADTipView",
          "callback ADTipView", "show LevelEndBackView", "show NewPictureView", "close NewPictureView",
          "callback NewPictureView"}},
        {"a second chest reward queued before the first shows is dropped",
         [this] {
             Queue(LevelPopSort::Rate, "RateView");
             Queue(LevelPopSort::ChestReward, "ChestView");
             // The first chest is still waiting behind the rate prompt, and a second waiting entry
             // of the same sort is refused. One close therefore ends the script.
             Queue(LevelPopSort::ChestReward, "ChestView");
             Close("RateView");
             Close("ChestView");
         },
         {"show RateView", "close RateView", "callback RateView", "show ChestView", "close ChestView",
          "callback ChestView"}},
        {"a chest reward queued while one shows is accepted and follows it",
         [this] {
             Queue(LevelPopSort::ChestReward, "ChestView");
             // The first chest is already on screen and no longer waiting, so this one is not a
             // duplicate. Rate, queued after it, still goes ahead of it by key.
             Queue(LevelPopSort::ChestReward, "ChestView");
             Queue(LevelPopSort::Rate, "RateView");
             Close("ChestView");
             Close("RateView");
             Close("ChestView");
         },
         {"show ChestView", "close ChestView", "callback ChestView", "show RateView", "close RateView",
          "callback RateView", "show ChestView", "close ChestView", "callback ChestView"}},
        {"a continuation run twice goes on once",
         [this] {
             // The last argument makes the continuation run twice. If the second run counted,
             // NewPictureView would open while the chest is still showing; the expected events end
             // at "show ChestView".
             Queue(LevelPopSort::Rate, "RateView", {}, 2);
             Queue(LevelPopSort::ChestReward, "ChestView");
             Queue(LevelPopSort::LevelSuccess, "NewPictureView");
             Close("RateView");
         },
         {"show RateView", "close RateView", "callback RateView", "show ChestView"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestPopup::events.clear();
        c.script();
        EXPECT_EQ(Events(), c.events);
        // Clear the queue for the next case.
        for (const char* view : {"ChestView", "NewPictureView", "LevelEndBackView"}) TestPopups::Close(view);
        // The views were closed in this order for a reason: after the last case, closing the chest
        // brings up the waiting picture and its backdrop, which the following closes then take
        // down. Whatever is left in the list or marked as current goes here.
        levels->popupActionList.clear();
        levels->ClearCurrentPopupAction();
    }
}

// Two separate states are followed: isContinue for the timer and _currentPopupView for the queue.
// They change together for an ordinary popup and part after the success picture.
TEST_F(LevelPopupQueueTest, TheTimerPausesWhileAPopupShowsAndStaysPausedAfterTheSuccessPicture) {
    Queue(LevelPopSort::Rate, "RateView");
    EXPECT_FALSE(levels->isContinue);
    EXPECT_EQ(levels->_currentPopupView->viewType, "RateView");
    Close("RateView");
    EXPECT_TRUE(levels->isContinue);
    EXPECT_EQ(levels->_currentPopupView, nullptr);

    Queue(LevelPopSort::LevelSuccess, "NewPictureView", {std::string("ocean")});
    // The events were not cleared, so the rate prompt's three entries come first.
    EXPECT_EQ(Events(), (Strings{"show RateView", "close RateView", "callback RateView",
                                 "show LevelEndBackView", "show NewPictureView"}));
    // The backdrop opens with nothing; the picture with its arguments.
    EXPECT_TRUE(TestPopup::shownWith["LevelEndBackView"].empty());
    EXPECT_FALSE(levels->isContinue);
    Close("NewPictureView");
    // Closing the success picture frees the current view but leaves the timer stopped, unlike the
    // rate prompt above.
    EXPECT_FALSE(levels->isContinue);
    EXPECT_EQ(levels->_currentPopupView, nullptr);
    // The queue itself goes on.
    Queue(LevelPopSort::ChestReward, "ChestView");
    // The chest opens while isContinue is still false, so a stopped timer does not hold the queue
    // back.
    EXPECT_NE(TestPopups::Shown("ChestView"), nullptr);
}

// Without a callback, nothing moves the queue on when the view closes; the view has to take the
// three steps at the end of the test itself.
TEST_F(LevelPopupQueueTest, APopupWithoutCallbackBlocksUntilItsViewContinuesTheQueue) {
    QueueWithoutCallback(LevelPopSort::AreaUnlock, "NewAreaUnlockView");
    Queue(LevelPopSort::ChestReward, "ChestView");
    Close("NewAreaUnlockView");
    EXPECT_EQ(TestPopups::Shown("ChestView"), nullptr);
    EXPECT_FALSE(levels->isContinue);
    // The closed view still counts as the current one, and this is what keeps the chest waiting.
    EXPECT_NE(levels->_currentPopupView, nullptr);
    levels->ShowNextPopupView();  // still marked showing
    EXPECT_EQ(TestPopups::Shown("ChestView"), nullptr);

    // What the new-area view does on its close.
    levels->ADContinue();
    // The current popup must be cleared before the next is asked for: the same ShowNextPopupView
    // call did nothing above while it was still marked as showing.
    levels->ClearCurrentPopupAction();
    levels->ShowNextPopupView();
    EXPECT_NE(TestPopups::Shown("ChestView"), nullptr);
    EXPECT_EQ(Events(), (Strings{"show NewAreaUnlockView", "close NewAreaUnlockView", "show ChestView"}));
}

// Three ways to fail are covered, each with and without a callback: a missing resource, an object
// without its view component, and a name with no registered class.
TEST_F(LevelPopupQueueTest, AViewThatCannotOpenDoesNotBlockTheQueue) {
    using Template = TestPopups::Template;
    struct Case {
        const char* view;
        Template load;
        const char* error;  // the view manager's error line
        bool callback;
    };
    const char* noComponent = "NoadsPopupView: the created object carries no view component";
    const std::vector<Case> cases{
        {"RateView", Template::Missing, "ViewMgr: RateView界面资源加载异常", true},
        {"RateView", Template::Missing, "ViewMgr: RateView界面资源加载异常", false},
        {"NoadsPopupView", Template::Broken, noComponent, true},
        {"NoadsPopupView", Template::Broken, noComponent, false},
        {"NoSuchView", Template::Fine, "ViewMgr: no view class is registered as NoSuchView", true},
        {"NoSuchView", Template::Fine, "ViewMgr: no view class is registered as NoSuchView", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + (c.callback ? " with a callback" : " without a callback"));
        // NoSuchView gets a Fine template, so its failure comes from the missing registration and
        // not from loading.
        popups.templates[c.view] = c.load;
        TestPopup::events.clear();
        const std::string view = c.view;
        auto queueFailing = [&] {
            if (c.callback) {
                Queue(LevelPopSort::Rate, view);
            } else {
                QueueWithoutCallback(LevelPopSort::Rate, view);
            }
        };

        // Waiting behind a notice: when the notice closes it is skipped and the chest shows.
        Queue(LevelPopSort::AD, "ADTipView");
        // Nothing is opened yet, so no error is due here. Rate sorts before ChestReward, so the
        // failing view is tried first once the notice closes.
        queueFailing();
        Queue(LevelPopSort::ChestReward, "ChestView");
        // Announced before the close, because the failing open happens inside it.
        console.ExpectError(c.error);
        Close("ADTipView");
        Strings expected{"show ADTipView", "close ADTipView", "callback ADTipView"};
        // The callback runs even though the view never showed. For RateView the list ends
        // "callback ADTipView", "callback RateView", "show ChestView", with no show or close of
        // RateView.
        if (c.callback) expected.push_back("callback " + view);
        expected.push_back("show ChestView");
        EXPECT_EQ(Events(), expected);
        Close("ChestView");
        EXPECT_TRUE(levels->isContinue);
        EXPECT_EQ(levels->_currentPopupView, nullptr);

        // Alone: it fails at once and leaves nothing showing.
        console.ExpectError(c.error);
        queueFailing();
        // The failed open must not leave the timer paused, since no view is there to close and
        // resume it.
        EXPECT_TRUE(levels->isContinue);
        EXPECT_EQ(levels->_currentPopupView, nullptr);
        EXPECT_TRUE(levels->popupActionList.empty());
    }
}

TEST_F(LevelPopupQueueTest, DatasReachOnShowInOrder) {
    Queue(LevelPopSort::Rate, "RateView");
    // The text is wrapped in std::string because a bare literal would be stored as a const char*,
    // and the cast to std::string below would throw.
    ViewArgs datas{3, std::string("bonus"), true};
    Queue(LevelPopSort::ChestReward, "ChestView", datas);
    // The popup holds its own copy; a second chest is dropped, as one waits already.
    datas.clear();
    // Had this call replaced the waiting entry, the chest would show with one argument, 4, instead
    // of three.
    Queue(LevelPopSort::ChestReward, "ChestView", {4});
    Close("RateView");
    const ViewArgs& shown = TestPopup::shownWith["ChestView"];
    // An assertion that stops the test, as the lines below index up to element 2.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(shown[0]), 3);
    EXPECT_EQ(std::any_cast<std::string>(shown[1]), "bonus");
    EXPECT_TRUE(std::any_cast<bool>(shown[2]));
    EXPECT_TRUE(TestPopup::shownWith["RateView"].empty());
}

}  // namespace
}  // namespace ph::popup_test
