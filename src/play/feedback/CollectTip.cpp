/*
 * Shows one shared name tip at whichever cell was tapped. ShowCollectTip attaches and resets the
 * tip at once, then SetTipBgRect finishes the job a frame later and registers ResetTip, which
 * hides the tip and unregisters itself. The counter shows_ links the two steps, so only the latest
 * show gets finished.
 */
#include "play/feedback/CollectTip.h"

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoroutineUtil.h"
#include "framework/core/EventMgr.h"
#include "play/feedback/FeedbackParts.h"

namespace ph {

void CollectTip::ShowCollectTip(const std::string& id, engine::Transform* collectItem) {
    transform()->SetParent(collectItem, false);
    if (engine::Text* text = tipText.get()) text->text = feedback::ItemName(id);
    if (engine::RectTransform* rect = tipRect.get()) {
        // A rise still running would pull the tip away from tipStartPos again.
        engine::TweenManager::Kill(rect);
        rect->SetAnchoredPosition(tipStartPos);
    }
    // Raised before the coroutine begins, so that the step records its own show. Two taps in one
    // frame give 1 and 2; the first step then finds 2 and ends.
    ++shows_;
    CoroutineUtil::Instance()->Begin(SetTipBgRect(this));
}

engine::Routine CollectTip::SetTipBgRect(engine::Ref<CollectTip> self) {
    const unsigned show = self ? self->shows_ : 0;
    co_await engine::NextFrame();
    // Gone, or a later show has its own step.
    if (!self || self->shows_ != show) co_return;
    if (engine::RectTransform* bg = self->_tipBg.get()) {
        // A text 120 wide gives a background of 170; without a text only the margin of 50 remains.
        // The height is kept.
        const float textWidth = self->tipText ? self->tipText->rectTransform()->rect().width : 0;
        bg->SetSizeDelta({textWidth + kBackgroundMargin, bg->sizeDelta().y});
    }
    if (engine::CanvasGroup* group = self->tip.get()) group->alpha = 1;
    if (engine::RectTransform* rect = self->tipRect.get()) engine::tween::AnchorMove(rect, self->tipEndPos, kRiseSeconds);
    EventMgr::Instance().AddListener<ResetLevelBottomItemTip>({self.get(), &CollectTip::ResetTip});
}

void CollectTip::ResetTip(const ResetLevelBottomItemTip& /*e*/) {
    if (engine::RectTransform* rect = tipRect.get()) engine::TweenManager::Kill(rect);
    // The position stays where the rise stopped, since the next show sets it anyway.
    if (engine::CanvasGroup* group = tip.get()) group->alpha = 0;
    EventMgr::Instance().RemoveListener<ResetLevelBottomItemTip>({this, &CollectTip::ResetTip});
}

void CollectTip::OnDestroy() {
    EventMgr::Instance().RemoveListener<ResetLevelBottomItemTip>({this, &CollectTip::ResetTip});
}

void CollectTip::BindFields(CollectTip& tip, engine::FieldVisitor& fields) {
    fields.Ref("tipText", tip.tipText);
    fields.Ref("tipRect", tip.tipRect);
    fields.Ref("tip", tip.tip);
    fields.Ref("_tipBg", tip._tipBg);
    fields.Field("tipStartPos", tip.tipStartPos);
    fields.Field("tipEndPos", tip.tipEndPos);
}

}  // namespace ph
