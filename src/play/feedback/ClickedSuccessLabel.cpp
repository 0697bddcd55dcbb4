/*
 * Fills a label with an item's icon, name and progress, slides and fades it into view, and hides
 * it again. ShowLabel prepares the widgets and endPos, ShowLabelMove starts the tweens, and their
 * completion starts the WaitReset coroutine, which ends in Reset. ResetPos is the event-driven way
 * to the same Hide. The paths share isShowing and the canvas group's opacity, where 0 means
 * hidden.
 */
#include "play/feedback/ClickedSuccessLabel.h"

#include "engine/core/Console.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoroutineUtil.h"
#include "framework/core/EventMgr.h"
#include "play/feedback/FeedbackParts.h"
#include "play/level/LevelManager.h"

namespace ph {

void ClickedSuccessLabel::ShowLabel(const engine::SpritePtr& image, engine::Vector3 pos, int allcount, int passcount,
                                    const std::string& name) {
    if (engine::ui::Image* icon = _itemImage.get()) icon->sprite = image;
    if (!image) {
        engine::Console::LogError("空的");
        return;
    }
    feedback::SetIcon(nullptr, _fitter.get(), image, true);
    // With no LevelManager instance the level counts as not a challenge, so the name is still
    // written.
    const bool challenge = Map::LevelManager::InstanceExists() &&
                           Map::LevelManager::Instance()->currentGameType == GameType::Challenge;
    if (!challenge) {
        if (engine::Text* text = _itemName.get()) text->text = feedback::ItemName(name);
    }
    transform()->SetPosition(pos);
    // Must be set before ShowLabelMove, which reads it: a label shown at y 3.0 ends at y 2.5.
    endPos = {pos.x, pos.y - 0.5f};
    IsShowCompleteImage(passcount, allcount);
    ShowLabelMove();
}

void ClickedSuccessLabel::IsShowCompleteImage(int passcount, int allcount) {
    // 3 of 5 gives "3/5", while 5 of 5, or a count above the total, gives the tick. A total of 0
    // counts as complete.
    const bool complete = passcount >= allcount;
    if (engine::Text* progress = _progress.get()) {
        if (!complete) progress->text = std::to_string(passcount) + "/" + std::to_string(allcount);
        progress->gameObject()->SetActive(!complete);
    }
    if (engine::GameObject* tick = _checkImage.get()) tick->SetActive(complete);
}

void ClickedSuccessLabel::ShowLabelMove() {
    engine::TweenManager::Kill(gameObject());
    isShowing = true;
    engine::Tween move = engine::tween::Move(transform(), {endPos.x, endPos.y, 0}, kMoveSeconds);
    engine::Ref<ClickedSuccessLabel> self(this);
    // Runs after the tweens have played, so it holds a Ref and checks it instead of capturing a
    // bare this.
    auto done = [self] {
        if (!self) return;
        self->isShowing = false;
        CoroutineUtil::Instance()->Begin(WaitReset(self));
    };
    // Exactly one of the two tweens carries the callback, so a single wait is started. Both tweens
    // last kMoveSeconds, so the timing is the same either way.
    if (engine::CanvasGroup* group = _canvasGroup.get()) {
        engine::tween::Fade(group, 1, kMoveSeconds).OnComplete(done);
    } else {
        move.OnComplete(done);
    }
}

engine::Routine ClickedSuccessLabel::WaitReset(engine::Ref<ClickedSuccessLabel> label) {
    co_await engine::WaitForSeconds(kShowSeconds);
    if (label) label->Reset();
}

void ClickedSuccessLabel::Reset() {
    engine::CanvasGroup* group = _canvasGroup.get();
    if (group != nullptr && group->alpha != 0) Hide();
}

void ClickedSuccessLabel::ResetPos(const ResetSuccessLabelEvent& /*e*/) {
    engine::CanvasGroup* group = _canvasGroup.get();
    // A touch during the move-in is ignored, and the timed hide then remains.
    if ((group != nullptr && group->alpha == 0) || isShowing) return;
    Hide();
}

void ClickedSuccessLabel::Hide() {
    // Opacity 0 is also the mark that Reset and ResetPos test to skip a label that is already
    // hidden.
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 0;
    transform()->SetPosition({resetPos.x, resetPos.y, 0});
}

void ClickedSuccessLabel::AddListener() {
    EventMgr::Instance().AddListener<ResetSuccessLabelEvent>({this, &ClickedSuccessLabel::ResetPos});
}

void ClickedSuccessLabel::RemoveListener() {
    EventMgr::Instance().RemoveListener<ResetSuccessLabelEvent>({this, &ClickedSuccessLabel::ResetPos});
}

// The bus was given a plain pointer to this label, so the registration has to end with the object.
void ClickedSuccessLabel::OnDestroy() { RemoveListener(); }

void ClickedSuccessLabel::BindFields(ClickedSuccessLabel& label, engine::FieldVisitor& fields) {
    fields.Ref("_fitter", label._fitter);
    fields.Ref("_itemImage", label._itemImage);
    fields.Ref("_progress", label._progress);
    fields.Ref("_itemName", label._itemName);
    fields.Ref("_checkImage", label._checkImage);
    fields.Ref("_canvasGroup", label._canvasGroup);
    fields.Field("resetPos", label.resetPos);
}

}  // namespace ph
