// The no-network popup: its message follows the language, and its button and the back key close it.

#include <gtest/gtest.h>

#include "framework/views/ViewsFixture.h"
#include "screens/levels/NoWifiPopupView.h"

namespace ph::views_test {
namespace {

class NoWifiPopupViewTest : public ViewsFixture {
protected:
    NoWifiPopupViewTest() { NoWifiPopupView::Register(); }
    NoWifiPopupView* Popup() const { return mgr->GetView<NoWifiPopupView>(); }
    bool Shown() const { return mgr->IsViewShow<NoWifiPopupView>(); }
    // Shows it and lets its scale-in (0.6 s) end.
    void Open() {
        mgr->ShowView<NoWifiPopupView>();
        Frames(45);
        ASSERT_TRUE(Shown());
    }
};

TEST_F(NoWifiPopupViewTest, TheButtonAndTheBackKeyCloseItAndTheMessageFollowsTheLanguage) {
    Open();
    EXPECT_EQ(Popup()->transform()->parent(), layers->Root(EViewLayer::TipLayer));
    EXPECT_EQ(Popup()->_txtMessage->text, "No internet connection.\nConnect to download this picture.");
    ILUtil::ChangeLanguage(ILLanguage::French);
    Frames(1);
    EXPECT_EQ(Popup()->_txtMessage->text, "Pas de connexion Internet.\nConnectez-vous pour télécharger cette image.");
    ILUtil::ChangeLanguage(ILLanguage::English);
    Popup()->btnClose->Press();
    Frames(2);
    EXPECT_FALSE(Shown());

    Open();
    Back();
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace ph::views_test
