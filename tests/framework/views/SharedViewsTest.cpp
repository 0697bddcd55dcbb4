/*
 * Drives a yes/no dialog, a short toast and a loading curtain through the view manager that the
 * fixture provides. The tests ask for a view, act on it by a button, the back key or a direct
 * call, and then check whether it is still shown and what remains on the manager's stack. Time
 * advances by stepped frames, so timers and animations can be checked close to their limits. Views
 * are fetched again by type and stay readable after closing, which lets a test inspect what a
 * closed view kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "framework/views/ViewsFixture.h"
#include "framework/views/DialogView.h"
#include "framework/views/LoadingView.h"
#include "framework/views/TipView.h"

namespace ph::views_test {
namespace {

class DialogTest : public ViewsFixture {
protected:
    DialogView* Dialog() const { return mgr->GetView<DialogView>(); }
};

TEST_F(DialogTest, EachAnswerRunsItsCallbackBeforeTheDialogCloses) {
    enum class Answer { Yes, No, BackKey };
    struct Case {
        const char* name;
        Answer answer;
        bool withCallbacks;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"yes", Answer::Yes, true, {"yes while open"}},
        {"no", Answer::No, true, {"no while open"}},
        {"back key runs no", Answer::BackKey, true, {"no while open"}},
        {"yes without callbacks", Answer::Yes, false, {}},
        {"back key without a no callback", Answer::BackKey, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        // Builds a callback that looks at the dialog at the moment it runs, not when it is
        // created. The text "yes while open" therefore proves that the callback came before the
        // close.
        auto record = [&](std::string what) {
            return [&calls, what, this] {
                calls.push_back(what + (mgr->IsViewShow<DialogView>() ? " while open" : " after close"));
            };
        };
        if (c.withCallbacks) {
            // Both callbacks are passed whichever answer follows, so comparing the whole list also
            // shows that the other one did not run.
            DialogUtil::ShowDialog("dialog/leave_level_title", "dialog/leave_level_content", record("yes"),
                                   record("no"));
        } else {
            DialogUtil::ShowDialog("dialog/leave_level_title", "dialog/leave_level_content");
        }
        Frames(1);
        ASSERT_TRUE(mgr->IsViewShow<DialogView>());
        switch (c.answer) {
            case Answer::Yes:
                Dialog()->_btnYes->Press();
                break;
            case Answer::No:
                Dialog()->_btnNo->Press();
                break;
            case Answer::BackKey:
                Back();
                break;
        }
        EXPECT_EQ(calls, c.expected);
        // For the two buttons no frame has run since the press, so the dialog must close within
        // the press itself.
        EXPECT_FALSE(mgr->IsViewShow<DialogView>());
        EXPECT_EQ(mgr->StackSize(), 0u);
    }
}

TEST_F(DialogTest, ShowsTranslatedTextsAndFollowsALanguageChangeWhileOpen) {
    DialogUtil::ShowDialog("dialog/leave_level_title", "dialog/leave_level_content");
    Frames(1);
    EXPECT_EQ(Dialog()->_txtTitle->text, "Leave the level?");
    EXPECT_EQ(Dialog()->_txtContent->text, "Your progress in this level will be lost.");
    // The open dialog rewrites its texts during this call; no frame or new show is needed.
    ILUtil::ChangeLanguage(ILLanguage::French);
    EXPECT_EQ(Dialog()->_txtTitle->text, "Quitter le niveau ?");
    EXPECT_EQ(mgr->GetView<DialogView>()->ClassName(), "dialog");

    Dialog()->_btnNo->Press();
    ILUtil::ChangeLanguage(ILLanguage::English);  // closed: no longer listening
    EXPECT_EQ(Dialog()->_txtTitle->text, "Quitter le niveau ?");
}

TEST_F(DialogTest, ASecondRequestWhileOpenKeepsTheFirstDialogAndIsLogged) {
    std::vector<std::string> calls;
    DialogUtil::ShowDialog("dialog/leave_level_title", "dialog/leave_level_content",
                           [&] { calls.push_back("first yes"); });
    Frames(1);
    // Drops what the first dialog logged, so the search below sees only lines written from the
    // second request on.
    console.Clear();
    DialogUtil::ShowDialog("ok", "cancel", [&] { calls.push_back("second yes"); });
    Frames(1);
    bool logged = false;
    for (const auto& line : console.Lines())
        logged = logged || line.text.find("ShowDialog ok ignored") != std::string::npos;
    // A warning, written only by builds that keep logs.
#ifdef ENABLE_LOG
    EXPECT_TRUE(logged);
#else
    EXPECT_FALSE(logged);
#endif
    EXPECT_EQ(Dialog()->_txtTitle->text, "Leave the level?");
    EXPECT_EQ(mgr->StackSize(), 2u);  // the manager still stacks the request

    // One press takes the stack from 2 to 0, so the ignored request does not come up later as a
    // second dialog, and its callback is not run.
    Dialog()->_btnYes->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first yes"}));
    EXPECT_EQ(mgr->StackSize(), 0u);
}

class TipTest : public ViewsFixture {};

TEST_F(TipTest, TheToastStaysExactlyItsTimeAndIgnoresTheBackKeyAndLaterRequests) {
    TipUtil::ShowTip("Saved");
    TipView* tip = mgr->GetView<TipView>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsActived());
    EXPECT_EQ(mgr->StackSize(), 0u);  // never on the back-key stack
    EXPECT_EQ(tip->_txtContent->text, "Saved");

    // Quarter seconds add up exactly: 1.5 s is not yet more than the toast's time.
    Step(0.25f, 2);
    TipUtil::ShowTip("Another");  // ignored: neither the text nor the timer change
    Back();                       // two frames of 1/60 s
    EXPECT_EQ(tip->_txtContent->text, "Saved");
    Step(0.25f, 3);  // 1.28 s
    EXPECT_TRUE(tip->IsActived());
    // 1.28 s plus 0.25 s is 1.53 s, past the limit of 1.5 s. Had the second request restarted the
    // timer at 0.5 s, it would stand at 1.03 s and the toast would still show.
    Step(0.25f, 1);
    EXPECT_FALSE(tip->IsActived());
}

TEST_F(TipTest, TheToastAtTheBoundaryIsStillShown) {
    TipUtil::ShowTip("Saved");
    TipView* tip = mgr->GetView<TipView>();
    // Six quarters make exactly 1.5 in binary floating point, so this hits the limit itself and
    // shows that the toast closes only above it.
    Step(0.25f, 6);
    EXPECT_FLOAT_EQ(tip->Counter(), 1.5f);
    EXPECT_TRUE(tip->IsActived());
    Step(0.25f, 1);
    EXPECT_FALSE(tip->IsActived());
    // Closing puts the timer back to zero, so the next toast gets its full time.
    EXPECT_EQ(tip->Counter(), 0.0f);
}

TEST_F(TipTest, ThePanelRisesFromTheStartEachTime) {
    for (int round = 0; round < 2; ++round) {
        TipUtil::ShowTip("Saved");
        TipView* tip = mgr->GetView<TipView>();
        // Read before a frame runs. In the second round this shows that the panel was put back,
        // since the first round left it risen.
        EXPECT_EQ(tip->_rectPanel->anchoredPosition().y, 0.0f);
        Step(0.25f, 2);
        EXPECT_NEAR(tip->_rectPanel->anchoredPosition().y, TipView::kRiseHeight, 0.01f);
        // Together with the half second above this makes 1.75 s, so the toast is gone and the next
        // round's request is not ignored as a repeat.
        Step(0.25f, 5);
        EXPECT_FALSE(tip->IsActived());
    }
}

class LoadingTest : public ViewsFixture {
protected:
    LoadingView* Loading() const { return mgr->GetView<LoadingView>(); }
    // Gives an empty string when nothing plays on track 0, so a missing animation fails as a plain
    // mismatch and not as a null access.
    std::string Track0() const {
        auto entry = Loading()->skeletonGraphic->state.GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }
    bool CoverShown() const {
        const LoadingView* v = Loading();
        return v->text->enabled() && v->image->enabled() && v->bgImage->enabled() &&
               v->rotateSelf->isRotate() && v->rotateSelf->gameObject()->activeSelf();
    }
};

TEST_F(LoadingTest, ClosesWhenTheOpenAnimationCompletesAndNotOnTheBackKey) {
    mgr->ShowView<LoadingView>();
    ASSERT_NE(Loading(), nullptr);
    EXPECT_TRUE(CoverShown());
    // The names describe the curtain, not the view: "close" draws it over the screen, and "open"
    // uncovers the screen and ends with the view closing.
    EXPECT_EQ(Track0(), "close");
    EXPECT_EQ(Loading()->text->text, "Loading...");
    Back();
    EXPECT_TRUE(mgr->IsViewShow<LoadingView>());

    Step(0.25f, 2);
    Loading()->CloseLoading();
    // The cover's parts go off during CloseLoading, before a frame runs, while the view itself
    // stays until the animation ends.
    EXPECT_FALSE(Loading()->text->enabled());
    EXPECT_FALSE(Loading()->bgImage->enabled());
    EXPECT_FALSE(Loading()->rotateSelf->gameObject()->activeSelf());
    EXPECT_EQ(Track0(), "open");
    const float duration = Loading()->skeletonGraphic->state.GetCurrent(0)->Duration();
    ASSERT_GT(duration, 0.1f);
    const int frames = static_cast<int>(duration * 60);
    // Two frames of slack on either side absorb the cut to a whole number and the frame on which
    // completion is noticed. An animation of 1 s gives 60 frames: still shown after 58, gone after
    // 62. The check on the duration above keeps this count positive.
    Frames(frames - 2);
    EXPECT_TRUE(mgr->IsViewShow<LoadingView>());
    Frames(4);
    EXPECT_FALSE(mgr->IsViewShow<LoadingView>());
    EXPECT_EQ(mgr->StackSize(), 0u);

    // Shown again, it starts over with the curtain closing.
    mgr->ShowView<LoadingView>();
    EXPECT_TRUE(CoverShown());
    EXPECT_EQ(Track0(), "close");
}

TEST_F(LoadingTest, CloseLoadingOnAHiddenOverlayOnlyPlaysTheAnimation) {
    mgr->ShowView<LoadingView>();
    Loading()->CloseLoading();
    Frames(60);
    ASSERT_FALSE(mgr->IsViewShow<LoadingView>());

    // The view is already closed here. The animation is switched at once, and the 60 frames that
    // follow must not show the view again, unbalance the stack or log an error.
    Loading()->CloseLoading();
    EXPECT_EQ(Track0(), "open");
    Frames(60);
    EXPECT_FALSE(mgr->IsViewShow<LoadingView>());
    EXPECT_EQ(mgr->StackSize(), 0u);
    EXPECT_TRUE(console.Errors().empty());
}

}  // namespace
}  // namespace ph::views_test
