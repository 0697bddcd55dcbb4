/*
 * Leads the rate prompt from the invitation to the feedback field or the thank-you part by
 * switching template objects on and off and resizing the panel. OnInitView sets the first step and
 * wires the buttons, OnStarClick chooses the branch, and OnSubmitCallMobileEmail ends the feedback
 * branch. They share rateStarNum, which SwitchStarimage sets and which the mail subject and the
 * report in OnClose read.
 */
#include "screens/settings/RateView.h"

#include <any>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteResolver.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "framework/core/GameLog.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/config/ContactSettings.h"
#include "game/state/GameGlobalData.h"
#include "play/level/LevelManager.h"
#include "screens/settings/FeedbackMail.h"
#include "sdk/web/UrlOpener.h"
#include "services/analytics/Analytics.h"

namespace ph {
namespace {

// The two UTF-8 bytes of U+00A0, so a replaced space grows the text by one byte.
constexpr const char* kNoBreakSpace = "\xC2\xA0";

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Null when the star is unset or its object has no Image; callers have to test the result.
engine::ui::Image* StarImage(const engine::Ref<engine::Button>& star) {
    return star ? star->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
}

}  // namespace

ViewAttribute RateView::GetViewAttribute() {
    return ViewAttributeOf("RateView");
}

void RateView::Register() {
    engine::ComponentRegistry::Instance().Register<RateView>("RateView", &RateView::BindFields);
    ViewMgr::RegisterViewClass<RateView>();
}

void RateView::OnInitView() {
    if (imgPanelBg) imgPanelBg->gameObject()->SetActive(true);
    SetActive(objThumbRate, true);
    SetActive(objRate, true);
    SetActive(objAdviceRate, false);
    SetActive(objThanksRate, false);
    // The cast gives null if the transform is not a RectTransform; OnStarClick then opens the
    // feedback part without moving the row.
    if (objRate) ractTransform = dynamic_cast<engine::RectTransform*>(objRate->transform());
    sendToEmails = {ContactSettings::Load().supportEmail};

    // The listeners capture this Ref instead of a bare "this" and test it, so a call that finds
    // the view gone does nothing.
    engine::Ref<RateView> self(this);
    if (btnSubmit) btnSubmit->onClick.AddListener([self] {
        if (self) self->OnSubmitCallMobileEmail();
    });
    for (engine::Button* b : {btnOK.get(), btnClose.get()}) {
        if (b) b->onClick.AddListener([self] {
            if (self) self->CloseSelf();
        });
    }
    if (inputFieldAdviceContent) inputFieldAdviceContent->onValueChanged.AddListener([self](const std::string& text) {
        if (self) self->FixSpace(text);
    });
    // Saves the stars' own looks before SwitchStarimage overwrites them. An entry is pushed even
    // for an unset star, so the indexes keep matching btnStars.
    starOwnSprites.clear();
    for (std::size_t i = 0; i < btnStars.size(); ++i) {
        engine::ui::Image* image = StarImage(btnStars[i]);
        starOwnSprites.push_back(image ? image->sprite : nullptr);
        if (!btnStars[i]) continue;
        btnStars[i]->SetInteractable(true);
        // Ratings count from 1, the list from 0. Each listener captures its own copy of the
        // number.
        const int starNum = static_cast<int>(i) + 1;
        btnStars[i]->onClick.AddListener([self, starNum] {
            if (self) self->OnStarClick(starNum);
        });
    }
    // Has to follow the loop: with starOwnSprites still empty, this call would set every star's
    // sprite to null.
    SwitchStarimage(0);
    rateStarNum = 0;
}

void RateView::OnShow(const ViewArgs& datas) {
    if (!datas.empty()) {
        // The pointer form of any_cast returns null on a wrong type instead of throwing, so bad
        // data is logged and showIsInLevel keeps its value.
        if (const bool* inLevel = std::any_cast<bool>(&datas[0])) {
            showIsInLevel = *inLevel;
        } else {
            GameLog::LogError("RateView: the show data is not a bool (inside a level); read as absent");
        }
    }
    RefreshTexts();
    Analytics::RateImp(showIsInLevel);
    // The prompt can also open outside a level, so a null manager is simply skipped.
    if (auto* levels = Map::LevelManager::Instance()) levels->ADPause();
}

void RateView::OnClose() {
    // Closing without a rating also lands here: it records false and reports "0".
    GameGlobalData::LocalData().RecordRateData(rateStarNum == 5);
    Analytics::RateNow(std::to_string(rateStarNum), showIsInLevel);
}

void RateView::SetTranslated(engine::Text* text, const char* key) {
    if (text == nullptr) return;
    text->text = ILUtil::Translate(key);
    // Set along with every text, so the flag is also cleared again when the language is not
    // right-to-left.
    text->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
}

void RateView::RefreshTexts() {
    SetTranslated(txtInviteTitle.get(), "rate/rate_title");
    SetTranslated(txtInviteContent.get(), "rate/rate_content");
    SetTranslated(txtPlaceholder.get(), "rate/advice_placeholder");
    SetTranslated(txtSubmit.get(), "rate/submit");
    SetTranslated(txtThanks.get(), "rate/thanks");
    SetTranslated(txtOK.get(), "ok");
    // Both keys are empty until a star is tapped; until then these two texts are left as they are.
    if (!titleKey.empty()) SetTranslated(title.get(), titleKey.c_str());
    if (!adviceKey.empty()) SetTranslated(advice.get(), adviceKey.c_str());
}

void RateView::SwitchStarimage(int starNum) {
    for (std::size_t i = 0; i < btnStars.size(); ++i) {
        engine::ui::Image* image = StarImage(btnStars[i]);
        if (image == nullptr) continue;
        // For starNum 3 the indexes 0, 1 and 2 are chosen, while 3 and 4 go back to their own
        // look.
        const bool chosen = static_cast<int>(i) < starNum;
        // Without spriteSelectStar a chosen star keeps its own look as well.
        image->sprite = chosen && spriteSelectStar ? spriteSelectStar
                                                   : (i < starOwnSprites.size() ? starOwnSprites[i] : nullptr);
    }
    rateStarNum = starNum;
}

void RateView::EnableStarClick(bool enabled) {
    for (const auto& star : btnStars) {
        if (star) star->SetEnabled(enabled);
    }
}

void RateView::OnStarClick(int starNum) {
    SwitchStarimage(starNum);
    // Four and five stars share these texts, but four still goes on to the feedback field, because
    // only five returns early below.
    if (starNum >= 4) {
        titleKey = "rate/thank_rate_title";
        adviceKey = "rate/thank_rate_content";
    } else {
        titleKey = "rate/advice_title";
        adviceKey = "rate/advice_content";
    }
    // Must come after the keys are set, since it reads them.
    RefreshTexts();
    if (starNum == 5) {
        // Five can also be tapped after a lower rating has opened the feedback part; ShowRateThank
        // then hides that part. The stars are not switched on again on this path, so the rating
        // stays at 5.
        EnableStarClick(false);
        OpenGameStoreUrl();
        ShowRateThank();
        return;
    }
    if (imgPanelBg) imgPanelBg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, kFeedbackPanelHeight);
    SetActive(objThumbRate, false);
    // Off while the row moves, so that a second tap cannot start another move or change the
    // rating; the callback below switches them on again.
    EnableStarClick(false);
    engine::Ref<RateView> self(this);
    // Runs when the move has ended, half a second later, so the view is tested again first.
    auto open = [self] {
        if (!self) return;
        SetActive(self->objAdviceRate, true);
        self->EnableStarClick(true);
    };
    if (engine::RectTransform* row = ractTransform.get()) {
        // Keeps the row's current x and changes only y. On a later tap of one to four the row is
        // normally at rateStarPosY already.
        engine::tween::AnchorMove(row, {row->anchoredPosition().x, rateStarPosY}, kStarMoveSeconds).OnComplete(open);
    } else {
        // With no row to move nothing would call back, and the stars would stay off with the field
        // closed.
        open();
    }
}

void RateView::OpenGameStoreUrl() {
    sdk::UrlOpener::OpenURL(ContactSettings::Load().storePageUrl);
}

// Reached from the five-star branch and from submitting, so it hides every other part, whichever
// was open.
void RateView::ShowRateThank() {
    if (engine::RectTransform* bg = imgPanelBg.get()) {
        bg->SetAnchoredPosition({0, kThanksPanelY});
        bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, kThanksPanelHeight);
    }
    SetActive(objThumbRate, false);
    SetActive(objRate, false);
    SetActive(objAdviceRate, false);
    SetActive(objThanksRate, true);
}

void RateView::OnSubmitCallMobileEmail() {
    // A missing version text leaves its place empty, so a three-star subject then ends in
    // "(,rate-3)".
    const std::string version = engine::Resources::LoadText("version").value_or("");
    const std::string subject = "Rate Feedback-Spyloft(" + version + ",rate-" + std::to_string(rateStarNum) + ")";
    // Spaces replaced by FixSpace arrive here as U+00A0, which Escape later writes as "%C2%A0".
    const std::string feedback = inputFieldAdviceContent ? inputFieldAdviceContent->text() : std::string();
    const std::string body = feedback + "\n" + FeedbackMail::DeviceBlock(FeedbackMail::CurrentDevice());
    if (rateStarNum == 5) OpenGameStoreUrl();
    SendMailByMailApp(sendToEmails, subject, body);
    ShowRateThank();
}

void RateView::SendMailByMailApp(const std::vector<std::string>& toEmails, const std::string& subject,
                                 const std::string& body) {
    FeedbackMail::SendMailByMailApp(toEmails, subject, body);
}

void RateView::FixSpace(const std::string& text) {
    std::string fixed;
    fixed.reserve(text.size());
    // Going byte by byte is correct for UTF-8, because the bytes of multi-byte characters are all
    // 0x80 or above and cannot equal a space. The result holds no plain space, so a second pass
    // over it changes nothing.
    for (const char c : text) {
        if (c == ' ') {
            fixed += kNoBreakSpace;
        } else {
            fixed += c;
        }
    }
    if (inputFieldAdviceContent) inputFieldAdviceContent->SetText(fixed);
}

void RateView::BindFields(RateView& view, engine::FieldVisitor& f) {
    f.Ref("RectAnimPanel", view.RectAnimPanel);
    f.Ref("imgPanelBg", view.imgPanelBg);
    f.Ref("objThumbRate", view.objThumbRate);
    f.Ref("objAdviceRate", view.objAdviceRate);
    f.Ref("inputFieldAdviceContent", view.inputFieldAdviceContent);
    f.Ref("btnSubmit", view.btnSubmit);
    f.Ref("objThanksRate", view.objThanksRate);
    f.Ref("btnOK", view.btnOK);
    f.Ref("btnClose", view.btnClose);
    f.Ref("objRate", view.objRate);
    f.RefList("btnStars", view.btnStars);
    // The sprite travels as a key, not as a reference: when writing, the key is filled before
    // Field; when reading, it is resolved after. A key that is not a string leaves the sprite
    // unchanged.
    nlohmann::json key;
    if (!f.reading()) key = engine::SpriteResolver::KeyOf(view.spriteSelectStar);
    f.Field("spriteSelectStar", key);
    if (f.reading() && key.is_string()) view.spriteSelectStar = engine::SpriteResolver::Resolve(key.get<std::string>());
    f.Ref("title", view.title);
    f.Ref("advice", view.advice);
    f.Ref("txtInviteTitle", view.txtInviteTitle);
    f.Ref("txtInviteContent", view.txtInviteContent);
    f.Ref("txtPlaceholder", view.txtPlaceholder);
    f.Ref("txtSubmit", view.txtSubmit);
    f.Ref("txtThanks", view.txtThanks);
    f.Ref("txtOK", view.txtOK);
    f.Field("rateStarPosY", view.rateStarPosY);
}

}  // namespace ph
