#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/ViewsFixture.h"
#include "screens/home/BackgroundView.h"

namespace ph::views_test {
namespace {

class BackgroundViewTest : public ViewsFixture {
protected:
    BackgroundViewTest() {
        BackgroundView::Register();
        EXPECT_EQ(ViewMgr::Instance(), mgr);  // the manager of the scene is the one the views report to
    }
    BackgroundView* Home() const { return mgr->GetView<BackgroundView>(); }
};

// Callers open the home screen with no values (the splash), a flag (leaving a level) or a flag and
// a tab (the events and challenge screens); each opens it on the background layer, and the back
// key leaves it open.
TEST_F(BackgroundViewTest, OpensWithNoneOneOrTwoValuesOnTheBackgroundLayer) {
    struct Case {
        const char* name;
        ViewArgs datas;
    };
    const std::vector<Case> cases{
        {"none", {}}, {"a flag", {true}}, {"a flag and the events tab", {true, 2}}, {"the challenge tab", {false, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr->ShowView<BackgroundView>(c.datas);
        Frames(1);
        ASSERT_TRUE(mgr->IsViewShow<BackgroundView>());
        EXPECT_EQ(Home()->transform()->parent(), layers->Root(EViewLayer::BackgroundLayer));
        EXPECT_EQ(ViewMgr::GetTopView(), Home());
        Back();
        EXPECT_TRUE(mgr->IsViewShow<BackgroundView>());
        mgr->CloseView<BackgroundView>();
        Frames(1);
        EXPECT_FALSE(mgr->IsViewShow<BackgroundView>());
        EXPECT_EQ(mgr->StackSize(), 0u);
    }
}

// The title follows the language, on one line on its plaque in every language: at the template's
// size where it fits, smaller where it would not (French is long).
TEST_F(BackgroundViewTest, TheTitleIsTranslatedAndFitsOnOneLine) {
    mgr->ShowView<BackgroundView>();
    Frames(1);
    ASSERT_TRUE(Home()->_txtTitle);
    engine::Text& title = *Home()->_txtTitle;
    EXPECT_EQ(title.text, "Picture Hunt");
    const int full = title.fontSize;
    enum class Size { Full, Smaller, Either };
    struct Case {
        ILLanguage language;
        std::string logical;
        bool prepared;
        Size size;
    };
    const std::vector<Case> cases{{ILLanguage::French, "Chasse aux images", false, Size::Smaller},
                                  {ILLanguage::English, "Picture Hunt", false, Size::Full},
                                  {ILLanguage::Arabic, "صيد الصور", true, Size::Either},
                                  {ILLanguage::Hebrew, "ציד תמונות", true, Size::Either}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logical);
        ILUtil::ChangeLanguage(c.language);
        Frames(1);
        EXPECT_EQ(title.text, ILUtil::PrepareForDisplay(c.logical));
        EXPECT_EQ(title.rightToLeftPrepared, c.prepared);
        EXPECT_LE(title.preferredWidth(), title.rectTransform()->rect().width);
        if (c.size == Size::Full) EXPECT_EQ(title.fontSize, full);
        if (c.size == Size::Smaller) EXPECT_LT(title.fontSize, full);
        EXPECT_GE(title.fontSize, full * 2 / 3);
    }
    // Hidden, it keeps following, so it shows the right title when it opens again.
    mgr->CloseView<BackgroundView>();
    Frames(1);
    ILUtil::ChangeLanguage(ILLanguage::French);
    EXPECT_EQ(title.text, "Chasse aux images");
    mgr->ShowView<BackgroundView>(ViewArgs{true});
    Frames(1);
    EXPECT_EQ(title.text, "Chasse aux images");
    EXPECT_LE(title.preferredWidth(), title.rectTransform()->rect().width);
}

}  // namespace
}  // namespace ph::views_test
