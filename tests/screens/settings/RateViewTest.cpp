// The rate prompt driven by taps: the flags and reports of closing, the two ways through the stars,
// the no-break spaces, the store page and the feedback mail as sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SystemLanguage.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/views/ViewsFixture.h"
#include "game/config/ContactSettings.h"
#include "game/state/GameGlobalData.h"
#include "play/level/LevelManager.h"
#include "screens/settings/FeedbackMail.h"
#include "screens/settings/RateView.h"
#include "sdk/web/UrlOpener.h"
#include "services/analytics/Analytics.h"
#include "services/backend/KVAConfig.h"

namespace ph {
namespace {

// U+00A0 as its two UTF-8 bytes, so the field's text can be compared byte for byte.
const std::string kNbsp = "\xC2\xA0";

// Each test gets the prompt from Show, acts on it through TapOn and Star, and then reads the
// results from process-wide state: the opened addresses, the recorded analytics calls and the
// saved flags. That state outlives a test, so it is reset around each one.
class RateViewTest : public views_test::ViewsFixture {
protected:
    // The recorded calls and opened addresses are emptied first because the tests compare whole
    // lists, and a leftover entry would break them. The level manager component is added before
    // Instance() is read.
    RateViewTest() {
        RateView::Register();
        sdk::UrlOpener::ResetForTests();
        Analytics::ClearRecordedCalls();
        GameGlobalData::Instance().ResetForTests();
        engine::GameObject::Create("Game")->AddComponent<Map::LevelManager>();
        levels = Map::LevelManager::Instance();
        Frames(1);
        KVAConfig::KVA_BRAND = "Acme";
        KVAConfig::KVA_MODEL = "X1";
        KVAConfig::KVA_DEVICE_ID = "device-123";
        engine::SystemLocale::SetRegionCode("DE");
    }
    // The brand, model, device id and region are static values, so without this a later test in
    // the same process would start with them.
    ~RateViewTest() override {
        sdk::UrlOpener::ResetForTests();
        KVAConfig::KVA_BRAND.clear();
        KVAConfig::KVA_MODEL.clear();
        KVAConfig::KVA_DEVICE_ID.clear();
        engine::SystemLocale::ClearOverride();
        GameGlobalData::Instance().ResetForTests();
    }

    // Uses EXPECT, since gtest's ASSERT macros need a function returning void. The wait for the
    // scale-in matters to the taps that follow: they aim at the centre of a rect, which should be
    // at its final size.
    RateView* Show(ViewArgs datas) {
        mgr->ShowView<RateView>(std::move(datas));
        EXPECT_TRUE(RunUntil([this] { return mgr->IsViewShow<RateView>(); }, 10));
        Step(0.1f, 8);  // past the scale-in (0.6 s)
        EXPECT_FALSE(mgr->GetView<RateView>()->IsPlayingAnimation());
        return mgr->GetView<RateView>();
    }
    // A tap at the centre of a button (the canvas is the 1080 x 1920 screen).
    void TapOn(const engine::Component* target) {
        // The cast is needed for worldRect(). A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        const auto* rect = dynamic_cast<const engine::RectTransform*>(target->transform());
        ASSERT_NE(rect, nullptr);
        const engine::Vector2 at = rect->worldRect().center();
        // Press and release go into separate frames, so that the view gets an update with the
        // finger down before it is lifted.
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    // n counts from 1, so Star(view, 4) taps btnStars[3]. Zero would wrap round to a huge index.
    void Star(RateView* view, int n) {
        TapOn(view->btnStars[static_cast<std::size_t>(n - 1)].get());
        Step(0.1f, 7);  // the star row's move
    }
    // Gives one entry per recorded call, its arguments joined by commas: RateNow with 0 and true
    // becomes "0,true". Comparing the whole vector therefore also checks that the call was made
    // exactly once.
    std::vector<std::string> CallsNamed(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& c : Analytics::RecordedCalls()) {
            if (c.name != name) continue;
            std::string joined;
            for (const auto& a : c.args) joined += (joined.empty() ? "" : ",") + a;
            out.push_back(joined);
        }
        return out;
    }

    Map::LevelManager* levels = nullptr;
};

TEST_F(RateViewTest, ClosingAtOnceRecordsADoneRatingWithoutFive) {
    RateView* view = Show({true});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CallsNamed("RateImp"), std::vector<std::string>{"true"});
    EXPECT_FALSE(levels->isContinue) << "the interstitial timer stops while the prompt is up";
    EXPECT_TRUE(view->objThumbRate->activeSelf());
    EXPECT_FALSE(view->objAdviceRate->activeSelf());
    EXPECT_EQ(view->txtInviteTitle->text, ILUtil::Translate("rate/rate_title"));

    TapOn(view->btnClose.get());
    Frames(2);
    // Closing with no star still marks the rating as finished; the five-star flag is separate and
    // stays off.
    const LocalData& flags = GameGlobalData::LocalData();
    EXPECT_TRUE(flags.HaveFinishRate());
    EXPECT_FALSE(flags.HaveRate5());
    EXPECT_GT(flags.LastRateTimestamp(), 0);
    EXPECT_EQ(CallsNamed("RateNow"), std::vector<std::string>{"0,true"});
    // From here on the view pointer dangles and must not be used.
    EXPECT_EQ(mgr->GetView<RateView>(), nullptr) << "the prompt is destroyed when it closes";
    EXPECT_FALSE(levels->isContinue) << "the prompt does not restart the timer";
    EXPECT_TRUE(sdk::UrlOpener::OpenedUrls().empty());
}

TEST_F(RateViewTest, TwoThenFourStarsSendsRateFourWithTheThanks) {
    RateView* view = Show({false});
    Star(view, 2);
    EXPECT_EQ(view->title->text, ILUtil::Translate("rate/advice_title"));
    EXPECT_EQ(view->advice->text, ILUtil::Translate("rate/advice_content"));
    EXPECT_TRUE(view->objAdviceRate->activeSelf()) << "the feedback part opens once the row has moved";
    EXPECT_FALSE(view->objThumbRate->activeSelf());
    EXPECT_NEAR(dynamic_cast<engine::RectTransform*>(view->objRate->transform())->anchoredPosition().y, 95.5f, 0.01f);
    EXPECT_NEAR(view->imgPanelBg->rect().height, RateView::kFeedbackPanelHeight, 0.01f);

    // The row has moved since the first tap. TapOn reads the rect anew each time, so it still hits
    // the star, and the second choice replaces the first.
    Star(view, 4);
    EXPECT_EQ(view->rateStarNum, 4);
    EXPECT_EQ(view->title->text, ILUtil::Translate("rate/thank_rate_title"));
    EXPECT_EQ(view->advice->text, ILUtil::Translate("rate/thank_rate_content"));
    // Counts the stars showing the selected sprite; it checks how many are lit, not which ones.
    int chosen = 0;
    for (const auto& s : view->btnStars)
        chosen += s->gameObject()->GetComponent<engine::ui::Image>()->sprite == view->spriteSelectStar ? 1 : 0;
    EXPECT_EQ(chosen, 4);

    // The tap gives the field the focus before the text is injected.
    TapOn(view->inputFieldAdviceContent.get());
    engine::Input::InjectText("too many ads");
    Frames(1);
    EXPECT_EQ(view->inputFieldAdviceContent->text(), "too" + kNbsp + "many" + kNbsp + "ads")
        << "spaces become no-break spaces in the field";
    TapOn(view->btnSubmit.get());
    // An ASSERT, because the next line reads element 0 and an empty list would be undefined
    // behaviour.
    ASSERT_EQ(sdk::UrlOpener::OpenedUrls().size(), 1u) << "the mail only, no store page below five stars";
    const std::string& mail = sdk::UrlOpener::OpenedUrls()[0];
    // Brackets and the comma are percent-encoded: ( is %28, the comma %2C and ) is %29.
    EXPECT_NE(mail.find("?subject=Rate%20Feedback-Spyloft%281.0.0%2Crate-4%29&body="), std::string::npos) << mail;
    // Each byte of a no-break space is encoded by itself, giving %C2%A0 where a plain space would
    // give %20. The closing %0A is the line break after the typed text.
    EXPECT_NE(mail.find("&body=too%C2%A0many%C2%A0ads%0A"), std::string::npos) << "no-break spaces in the mail: " << mail;
    EXPECT_TRUE(view->objThanksRate->activeSelf());
    EXPECT_FALSE(view->objRate->activeSelf());

    // The report is made on closing, with the last star chosen and the false given to Show:
    // "4,false".
    view->CloseSelf();
    Frames(2);
    EXPECT_FALSE(GameGlobalData::LocalData().HaveRate5());
    EXPECT_EQ(CallsNamed("RateNow"), std::vector<std::string>{"4,false"});
}

TEST_F(RateViewTest, FiveStarsOpenTheStorePageOnceAndThank) {
    RateView* view = Show({});
    EXPECT_EQ(CallsNamed("RateImp"), std::vector<std::string>{"false"}) << "no data: not in a level";
    Star(view, 5);
    // Comparing the whole list shows that exactly one address was opened, without Submit being
    // pressed.
    EXPECT_EQ(sdk::UrlOpener::OpenedUrls(), std::vector<std::string>{ContactSettings::Load().storePageUrl});
    EXPECT_TRUE(view->objThanksRate->activeSelf());
    EXPECT_FALSE(view->objRate->activeSelf());
    EXPECT_FALSE(view->objAdviceRate->activeSelf());
    EXPECT_NEAR(view->imgPanelBg->anchoredPosition().y, RateView::kThanksPanelY, 0.01f);
    EXPECT_NEAR(view->imgPanelBg->rect().height, RateView::kThanksPanelHeight, 0.01f);
    for (const auto& s : view->btnStars) EXPECT_FALSE(s->enabled()) << "the stars are switched off";

    TapOn(view->btnOK.get());
    Frames(2);
    // Still one address after OK: closing does not open the store page again.
    EXPECT_EQ(sdk::UrlOpener::OpenedUrls().size(), 1u);
    EXPECT_TRUE(GameGlobalData::LocalData().HaveRate5());
    EXPECT_EQ(CallsNamed("RateNow"), std::vector<std::string>{"5,false"});
}

TEST_F(RateViewTest, WrongShowDataIsLoggedAndReadAsAbsent) {
    // Set before Show, since the error is logged while the prompt is being shown.
    console.ExpectError("RateView: the show data is not a bool (inside a level); read as absent");
    Show({std::string("yes")});
    EXPECT_EQ(CallsNamed("RateImp"), std::vector<std::string>{"false"});
}

// Needs no view or fixture: the details are filled in by hand, so the exact text does not depend
// on the device state.
TEST(FeedbackMailTest, MailtoTextAsSent) {
    FeedbackMail::DeviceDetails d;
    d.version = "0.1.0";
    d.deviceId = "device-123";
    d.country = "DE";
    d.language = "English";
    d.brand = "Acme";
    d.model = "X1";
    // The literal is split after \xA0 because a hex escape takes in every hex digit that follows,
    // and the d of "d&e" would become part of it. The text holds +, &, = and ?, which would be
    // misread in an address if left unencoded.
    const std::string body = "a+b c\xC2\xA0" "d&e=f?\n" + FeedbackMail::DeviceBlock(d);
    // With no user id set the block says null, and the device id appears only as its digest.
    EXPECT_EQ(FeedbackMail::DeviceBlock(d),
              "--------------------\nUSER_ID:null\nVERSION:0.1.0\nDEVICEID:27bb7491278d5a37\nCOUNTRY:DE\n"
              "LANGUAGE:English\nBRAND:Acme MODEL:X1");
    // A space becomes %20 and a real plus %2B, so the two cannot be confused. Letters, digits,
    // hyphens and dots pass unchanged.
    EXPECT_EQ(FeedbackMail::MailtoUrl({"help@example.com"}, "Rate Feedback-Spyloft(1.0.0,rate-3)", body),
              "mailto:help@example.com?subject=Rate%20Feedback-Spyloft%281.0.0%2Crate-3%29"
              "&body=a%2Bb%20c%C2%A0d%26e%3Df%3F%0A--------------------%0AUSER_ID%3Anull%0AVERSION%3A0.1.0%0A"
              "DEVICEID%3A27bb7491278d5a37%0ACOUNTRY%3ADE%0ALANGUAGE%3AEnglish%0ABRAND%3AAcme%20MODEL%3AX1");
    EXPECT_EQ(body.find("device-123"), std::string::npos) << "the raw id never goes into the mail";
    // Reuses the same details with two fields changed: a set user id replaces null, and an empty
    // device id leaves its line in place with nothing after the colon.
    d.userId = "cloud-7";
    d.deviceId.clear();
    EXPECT_NE(FeedbackMail::DeviceBlock(d).find("USER_ID:cloud-7\n"), std::string::npos);
    EXPECT_NE(FeedbackMail::DeviceBlock(d).find("\nDEVICEID:\n"), std::string::npos) << "no id, no digest";
    // Recipients are joined by a bare comma, unlike the encoded one inside a subject, and an empty
    // body still keeps its "&body=" part.
    EXPECT_EQ(FeedbackMail::MailtoUrl({"a@x.example", "b@y.example"}, "s", ""), "mailto:a@x.example,b@y.example?subject=s&body=");
}

}  // namespace
}  // namespace ph
