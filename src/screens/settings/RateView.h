#pragma once
// The rate prompt: five stars. Five take the player to the game's page in the app store and show
// the thank-you part; four show thanks and one to three an apology, both above a feedback field
// (the star row moves up and the field opens below it). Submitting opens the player's mail app
// with the feedback, the rating and the device details (FeedbackMail). Spaces typed into the
// field become no-break spaces, in the field and the mail. Closing records the prompt as done in
// the local flags (with whether it got five stars, and when) and reports the score.
//
// Opened with ViewMgr::ShowView<RateView>: [true] inside a level, [false] on the picture-complete
// popup, or no data (the debug panel). Showing it stops the level's interstitial timer, which it
// does not restart. Template "Views/RateView" (class "RateView", screen "rate", the tip layer,
// scale-in, built anew for every show and destroyed when closed).
//
// The view manager owns the instance; the template owns the parts referenced below. Main thread only.

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class RateView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "RateView"; }
    std::string ViewName() const override { return "rate"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::Scale; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    bool DontDestroy() const override { return false; }

    // A tap on star `starNum` (1 to 5).
    void OnStarClick(int starNum);
    // Stars 1 to starNum show the chosen look, the others their own; rateStarNum = starNum.
    void SwitchStarimage(int starNum);
    // Switches the star buttons on or off.
    void EnableStarClick(bool enabled);
    // The game's page in the app store, through the platform's URL opener.
    void OpenGameStoreUrl();
    // Only the thank-you part shows, on a smaller panel.
    void ShowRateThank();
    // The feedback mail: subject with the version and the rating, body with the text and the
    // device block; then the thank-you part.
    void OnSubmitCallMobileEmail();
    void SendMailByMailApp(const std::vector<std::string>& toEmails, const std::string& subject,
                           const std::string& body);
    // The field's value-changed handler: every space becomes a no-break space (U+00A0).
    void FixSpace(const std::string& text);

    // Set in the template.
    // The panel's background; resized per step.
    engine::Ref<engine::RectTransform> imgPanelBg;
    // The invitation part (shown first).
    engine::Ref<engine::GameObject> objThumbRate;
    // The feedback part: input field and submit button.
    engine::Ref<engine::GameObject> objAdviceRate;
    // The player's feedback text.
    engine::Ref<engine::InputField> inputFieldAdviceContent;
    // Sends the feedback.
    engine::Ref<engine::Button> btnSubmit;
    // The thank-you part.
    engine::Ref<engine::GameObject> objThanksRate;
    // Both close the prompt.
    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::Button> btnClose;
    // The row of stars with its texts.
    engine::Ref<engine::GameObject> objRate;
    // The stars, first to last.
    std::vector<engine::Ref<engine::Button>> btnStars;
    // The look of a chosen star (a sprite key in the template).
    std::shared_ptr<const engine::Sprite> spriteSelectStar;
    // Title and message above the feedback field.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> advice;
    // The fixed texts of the parts, translated when shown: the invitation's title and text, the
    // field's placeholder, the submit label, the thank-you text and the OK label.
    engine::Ref<engine::Text> txtInviteTitle;
    engine::Ref<engine::Text> txtInviteContent;
    engine::Ref<engine::Text> txtPlaceholder;
    engine::Ref<engine::Text> txtSubmit;
    engine::Ref<engine::Text> txtThanks;
    engine::Ref<engine::Text> txtOK;
    // Anchored y to which the star row moves when the feedback part opens.
    float rateStarPosY = 95.5f;
    // The chosen rating; 0 until a star is tapped.
    int rateStarNum = 0;
    // Opened inside a level (the show's first argument; false without one).
    bool showIsInLevel = false;

    // The field list of object trees: RectAnimPanel and the fields above (spriteSelectStar a
    // sprite key, btnStars a list of references).
    static void BindFields(RateView& view, engine::FieldVisitor& fields);
    // Registers the component type and the view class; safe to call again.
    static void Register();

    static constexpr float kFeedbackPanelHeight = 980;
    static constexpr float kThanksPanelHeight = 596;
    static constexpr float kThanksPanelY = 150;
    static constexpr float kStarMoveSeconds = 0.5f;

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;

private:
    // Translates the fixed texts and the title and message for the current rating.
    void RefreshTexts();
    static void SetTranslated(engine::Text* text, const char* key);

    // The star row's rectangle (of objRate).
    engine::Ref<engine::RectTransform> ractTransform;
    // Recipients of the feedback mail: the support address.
    std::vector<std::string> sendToEmails;
    // Each star's own (not chosen) look, by star.
    std::vector<std::shared_ptr<const engine::Sprite>> starOwnSprites;
    // The translation keys of the title and message now shown ("" before a star is tapped).
    std::string titleKey;
    std::string adviceKey;
};

}  // namespace ph
