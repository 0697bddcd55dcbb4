// The download popup: the percent of the source's progress (clamped, cut toward zero), the open
// action once per show at 100 %, OK closing without opening, the mark alone without a source,
// the mark's steps, and the failed face with Retry.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "framework/core/CoroutineTools.h"
#include "framework/views/DownLoadingAssetsTipView.h"
#include "framework/views/ViewsFixture.h"

namespace ph::views_test {
namespace {

// A source whose progress and failure the test sets.
class ScriptedSource : public ShowProgressLevelBase {
public:
    explicit ScriptedSource(bool withAction = true) {
        // The action captures this, so it must not run after the source is gone. Without
        // withAction, open_ stays empty, which lets a test watch the popup finish with nothing to
        // run.
        if (withAction) open_ = [this] { ++opened; };
    }
    const Action& OpenLevelActon() const override { return open_; }
    void OnShow() override { ++shows; }
    float GetProgress() const override { return progress; }
    bool HasFailed() const override { return failed; }
    // Clears the failure itself, so the popup's next look at HasFailed finds a healthy source and
    // does not return to the failed face.
    void Retry() override {
        ++retries;
        failed = false;
    }

    float progress = 0;
    bool failed = false;
    int opened = 0;
    int shows = 0;
    int retries = 0;

private:
    Action open_;
};

class DownLoadingAssetsTipViewTest : public ViewsFixture {
protected:
    DownLoadingAssetsTipView* Popup() const { return mgr->GetView<DownLoadingAssetsTipView>(); }
    bool Shown() const { return mgr->IsViewShow<DownLoadingAssetsTipView>(); }
    void ShowWith(const std::shared_ptr<ScriptedSource>& source) {
        // The pointer is converted to the base type before it goes into ViewArgs, because the
        // popup accepts it only in that form. A shared_ptr to ScriptedSource is logged and
        // ignored, as a later test shows.
        mgr->ShowView<DownLoadingAssetsTipView>(ViewArgs{std::shared_ptr<ShowProgressLevelBase>(source)});
    }
    bool PercentShown() const { return Popup()->downLoadProgressText->gameObject()->activeInHierarchy(); }
    // The count belongs to a shared instance and may include steps of others, so tests compare it
    // with a value taken before the show, not with a fixed number.
    int StepsRegistered() const { return CoroutineTools::Instance()->UpdateFunctionCount(); }
};

TEST_F(DownLoadingAssetsTipViewTest, ThePercentIsTheProgressClampedAndCutTowardZero) {
    struct Case {
        float progress;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Cutting matters near the end: 0.126 is 12.6 and reads 12%, 0.9999 is 99.99 and reads 99%, so
    // 100% does not appear early. A negative value and NaN both read 0%. The values that are
    // numbers stay below 1, since reaching 1 would close the popup in mid-loop.
    const std::vector<Case> cases{{0.5f, "50%"}, {0.126f, "12%"}, {0.999f, "99%"}, {0, "0%"},
                                  {-0.25f, "0%"}, {nan, "0%"},     {0.9999f, "99%"}};
    auto source = std::make_shared<ScriptedSource>();
    ShowWith(source);
    Frames(1);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(PercentShown());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(DownLoadingAssetsTipView::PercentText(c.progress), c.text);
        source->progress = c.progress;
        Frames(1);
        EXPECT_EQ(Popup()->downLoadProgressText->text, c.text);
        EXPECT_TRUE(Shown()) << "below 1 the popup stays";
    }
    EXPECT_EQ(source->opened, 0);
    // The upper clamp is checked on the static function alone, because a shown source at 7 would
    // count as finished and close the popup.
    EXPECT_EQ(DownLoadingAssetsTipView::PercentText(7), "100%");
}

TEST_F(DownLoadingAssetsTipViewTest, ASourceAtOneOpensOnTheFirstFrameOncePerShow) {
    const int before = StepsRegistered();
    auto source = std::make_shared<ScriptedSource>();
    source->progress = 1;
    ShowWith(source);
    // The step is registered during the show itself, before a frame has run.
    EXPECT_EQ(StepsRegistered(), before + 1);
    Frames(1);
    EXPECT_EQ(source->opened, 1);
    EXPECT_FALSE(Shown());
    // The closed view can still be fetched from the manager, so its fields can be read here. The
    // dropped pointer means a closed popup does not keep its source alive.
    EXPECT_EQ(Popup()->showProgressLevel, nullptr) << "closing forgets the source";
    EXPECT_EQ(StepsRegistered(), before) << "the per-frame step is removed";
    // The progress is still 1, so a step left running would open the level again in these frames.
    Frames(3);
    EXPECT_EQ(source->opened, 1);

    // An open action that shows the popup again with the same source: that show opens once more,
    // not the closing one again.
    auto reopening = std::make_shared<ScriptedSource>(false);
    reopening->progress = 2.5f;  // read as 1
    ShowWith(reopening);
    Frames(1);
    EXPECT_FALSE(Shown()) << "a source without an open action closes silently";
    // The same source object is shown a second time and its count goes from 1 to 2: the limit of
    // one opening belongs to the show, not to the source.
    ShowWith(source);
    Frames(1);
    EXPECT_EQ(source->opened, 2);
}

TEST_F(DownLoadingAssetsTipViewTest, OkBeforeTheEndClosesWithoutOpeningAndTheWatchingStops) {
    const int before = StepsRegistered();
    auto source = std::make_shared<ScriptedSource>();
    source->progress = 0.4f;
    ShowWith(source);
    Frames(1);
    EXPECT_EQ(Popup()->downLoadProgressText->text, "40%");
    Popup()->_btnOK->Press();
    Frames(1);
    EXPECT_FALSE(Shown());
    // The source finishes only after OK was pressed. Nothing may open now, because closing has
    // ended the watching.
    source->progress = 1;
    Frames(3);
    EXPECT_EQ(source->opened, 0);
    EXPECT_EQ(StepsRegistered(), before);
}

TEST_F(DownLoadingAssetsTipViewTest, WithoutASourceOnlyTheMarkTurnsInStepsOfATenthEveryEighthOfASecond) {
    struct Case {
        const char* name;
        ViewArgs datas;
        bool logged;
    };
    // Three ways to end up without a source. Empty data is a normal request and stays silent,
    // while data that is present but not usable is logged; the popup opens in each case.
    std::vector<Case> cases;
    cases.push_back({"no data", {}, false});
    cases.push_back({"data of another type", ViewArgs{std::string("ocean")}, true});
    cases.push_back({"a source not held as the base", ViewArgs{std::make_shared<ScriptedSource>()}, true});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.logged) console.ExpectError("the show data is not a progress source");
        mgr->ShowView<DownLoadingAssetsTipView>(c.datas);
        Frames(1);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Popup()->showProgressLevel, nullptr);
        EXPECT_FALSE(PercentShown());
        EXPECT_FALSE(Popup()->IsShowingFailure());
        // Frames of 0.05 s: the mark steps on the first frame after 0.125 s have gathered, i.e.
        // every third frame; after 0.9 it starts again from 0.
        Popup()->_curtime = 0;
        // The frame run after the show has already moved the timer, so timer and fill are both set
        // to zero to make the frame count below exact.
        Popup()->_loadImage->fillAmount = 0;
        std::vector<float> fills;
        for (int frame = 0; frame < 33; ++frame) {
            Step(0.05f);
            // Three frames of 0.05 s gather 0.15 s, the first sum above 0.125 s, so the fill is
            // read just after each expected step; 33 frames give 11 readings.
            if (frame % 3 == 2) fills.push_back(Popup()->_loadImage->fillAmount);
        }
        ASSERT_EQ(fills.size(), 11u);
        // Reading 0 is 0.1, reading 8 is 0.9, reading 9 is 0 again and reading 10 is 0.1, so the
        // eleven readings cover the wrap and the step after it.
        for (size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], static_cast<float>((i + 1) % 10) / 10, 1e-6) << i;
        EXPECT_LE(*std::max_element(fills.begin(), fills.end()), 0.9f + 1e-6f);
        Popup()->_btnOK->Press();
        Frames(1);
        EXPECT_FALSE(Shown());
    }
    // Each show starts from an empty mark.
    mgr->ShowView<DownLoadingAssetsTipView>();
    EXPECT_FLOAT_EQ(Popup()->_loadImage->fillAmount, 0);
}

TEST_F(DownLoadingAssetsTipViewTest, AFailedFileShowsTheFailedFaceAndRetryGoesBackToThePercent) {
    auto source = std::make_shared<ScriptedSource>();
    source->progress = 0.6f;
    ShowWith(source);
    Frames(1);
    EXPECT_FALSE(Popup()->IsShowingFailure());
    EXPECT_FALSE(Popup()->_failedFace->activeSelf());

    // The popup polls the source, so a frame has to run before the failed face appears.
    source->failed = true;
    Frames(1);
    EXPECT_TRUE(Popup()->IsShowingFailure());
    EXPECT_TRUE(Popup()->_failedFace->activeInHierarchy());
    EXPECT_FALSE(PercentShown());
    EXPECT_EQ(Popup()->_txtFailed->text, "Download failed. Check your connection.");
    EXPECT_EQ(Popup()->_txtRetry->text, "Retry");
    EXPECT_TRUE(Shown()) << "a failure does not close the popup";

    // No frame runs between the press and the checks: the press itself calls Retry once and brings
    // the percent back.
    Popup()->_btnRetry->Press();
    EXPECT_EQ(source->retries, 1);
    EXPECT_FALSE(Popup()->IsShowingFailure());
    EXPECT_TRUE(PercentShown());
    source->progress = 1;
    Frames(1);
    EXPECT_EQ(source->opened, 1);

    // A failure at the moment the files are all there does not hold the level back.
    source->failed = true;
    // The progress is still 1, so the source is finished and failed at the same time. Being
    // finished wins, and the count goes from 1 to 2.
    ShowWith(source);
    Frames(1);
    EXPECT_EQ(source->opened, 2);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace ph::views_test
