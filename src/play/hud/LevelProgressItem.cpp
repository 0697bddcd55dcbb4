/*
 * Passes values from a HUD to the widget's parts and skips a part that is not set. InitItem comes
 * first, since SetActive relies on the group it may have to find.
 */
#include "play/hud/LevelProgressItem.h"

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"

namespace ph {

void LevelProgressItem::InitItem(bool isChallenge) {
    if (!_cgItem) _cgItem = gameObject()->GetComponent<engine::CanvasGroup>();
    // The row is derived from the text, so a template with neither leaves no row to switch.
    if (!_transChallenge && _txtChallengeTime) _transChallenge = _txtChallengeTime->transform()->parent();
    // Also undoes a colour left by UpdateTimeColor.
    if (engine::Text* time = _txtChallengeTime.get()) time->color = engine::Color{0, 0, 0, 1};
    if (engine::Transform* row = _transChallenge.get()) row->gameObject()->SetActive(isChallenge);
}

void LevelProgressItem::SetActive(bool active) {
    engine::CanvasGroup* group = _cgItem.get();
    // Reached when neither the template nor InitItem supplied a group; the widget then keeps its
    // look.
    if (group == nullptr) return;
    group->alpha = active ? 1.0f : 0.0f;
    group->blocksRaycasts = active;
}

void LevelProgressItem::UpdateProgress(const std::string& progress) {
    if (engine::Text* text = _txtProgress.get()) text->text = progress;
}

void LevelProgressItem::UpdateTime(const std::string& time) {
    if (engine::Text* text = _txtChallengeTime.get()) text->text = time;
}

void LevelProgressItem::UpdateTimeColor(engine::Color color) {
    if (engine::Text* text = _txtChallengeTime.get()) text->color = color;
}

void LevelProgressItem::UpdateFillAmount(float fillAmount) {
    // The value is passed on unclamped; the caller keeps it within 0 to 1.
    if (engine::ui::Image* fill = _imgProgressFill.get()) fill->fillAmount = fillAmount;
}

void LevelProgressItem::BindFields(LevelProgressItem& item, engine::FieldVisitor& fields) {
    fields.Ref("_cgItem", item._cgItem);
    fields.Ref("_transChallenge", item._transChallenge);
    fields.Ref("_imgProgressFill", item._imgProgressFill);
    fields.Ref("_txtProgress", item._txtProgress);
    fields.Ref("_txtChallengeTime", item._txtChallengeTime);
}

}  // namespace ph
