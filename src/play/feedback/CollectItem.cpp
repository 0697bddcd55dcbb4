/*
 * Runs one cell of the item bar, from its setup through each find to its completion. Init fills
 * the cell and wires the tap; RefreshText then stores a new count and starts the find pulse, whose
 * end decides whether CompleteSteps runs. The find pulse acts on scaleTransform and the hint pulse
 * on the icon's transform, so each is killed through its own target. Callbacks hold a Ref to the
 * cell, and the HUD's completion callback also compares generation_ to recognise a reused cell.
 */
#include "play/feedback/CollectItem.h"

#include <exception>

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameLog.h"
#include "play/feedback/CollectTip.h"
#include "play/feedback/FeedbackParts.h"
#include "play/hud/LevelViewBase.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

namespace {

std::string Counter(int passcount, int allcount) { return std::to_string(passcount) + "/" + std::to_string(allcount); }

}  // namespace

void CollectItem::Init(const engine::SpritePtr& image, int allcount, int passcount, const std::string& name) {
    if (engine::Button* button = clickedBtn.get()) circleObj = button->gameObject();
    if (engine::ui::Image* icon = itemImage.get()) icon->sprite = image;
    if (image) feedback::SetIcon(nullptr, fitter.get(), image, true);
    engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
    // The group is added at most once per cell; a later Init finds the one already there.
    if (group == nullptr) group = gameObject()->AddComponent<engine::CanvasGroup>();
    itemCanvasGroup = group;
    // Needed for a reused cell: CompleteSteps may have left it transparent when its callback was
    // dropped.
    group->alpha = 1;
    if (engine::Button* button = clickedBtn.get()) {
        // Init can run again on a pooled cell, and without this each run would add another handler
        // for the same tap.
        button->onClick.RemoveAllListeners();
        engine::Ref<CollectItem> self(this);
        button->onClick.AddListener([self] {
            if (self) self->ShowTextTip();
        });
    }
    itemKey = name;
    if (engine::Text* text = numbText.get()) text->text = Counter(passcount, allcount);
    // Both counts have to be stored before IsShowCompleteImage, which compares against Allcount.
    Allcount = allcount;
    Passcount = passcount;
    IsShowCompleteImage(passcount);
}

void CollectItem::SetSprite(const engine::SpritePtr& sprite) {
    if (!sprite) return;
    feedback::SetIcon(itemImage.get(), fitter.get(), sprite, true);
}

void CollectItem::RefreshText(int passcount) {
    // Stored before ScaleTip, because the end of the pulse asks IsComplete, which reads Passcount.
    Passcount = passcount;
    if (engine::Text* text = numbText.get()) text->text = Counter(passcount, Allcount);
    IsShowCompleteImage(passcount);
    ScaleTip();
}

void CollectItem::IsShowCompleteImage(int passCount) {
    // With Allcount 3, a count of 2 keeps the counter and 3 switches to the tick.
    const bool done = passCount >= Allcount;
    if (engine::Text* text = numbText.get()) text->gameObject()->SetActive(!done);
    if (engine::ui::Image* tick = complete.get()) tick->gameObject()->SetActive(done);
}

void CollectItem::ScaleTip() { Pulse(true); }

void CollectItem::ApproachScale() { Pulse(false); }

void CollectItem::Pulse(bool thenComplete) {
    engine::Transform* target = scaleTransform.get();
    if (target == nullptr) return;
    // A second find during a pulse replaces the running one, so two sequences never scale the same
    // target together.
    engine::TweenManager::Kill(target);
    engine::Sequence pulse = engine::Sequence::Create();
    // With the default values the target shrinks to 0.618 by 0.15 s and is back at 1 by 0.3 s.
    // SetTarget ties the sequence to the transform, which is what the Kill above looks for.
    pulse.Append(engine::tween::Scale(target, engine::Vector3{minScale.x, minScale.y, 0}, kPulseSeconds))
        .Append(engine::tween::Scale(target, engine::Vector3{maxScale.x, maxScale.y, 0}, kPulseSeconds))
        .SetTarget(target);
    if (!thenComplete) return;
    engine::Ref<CollectItem> self(this);
    pulse.OnComplete([self] {
        // Completion is tested when the pulse ends and not when it starts, so the latest Passcount
        // counts.
        if (self && self->IsComplete()) self->CompleteSteps();
    });
}

void CollectItem::CompleteSteps() {
    if (engine::CanvasGroup* group = itemCanvasGroup.get()) group->alpha = 0;
    LevelViewBase* hud = feedback::CurrentHud();
    if (hud == nullptr) return;
    engine::ui::Image* icon = itemImage.get();
    engine::Ref<CollectItem> self(this);
    // A pooled cell stays alive, so the Ref alone can't tell that it was reused. If 4 is captured
    // here and OnDespawned raises the field to 5, the callback returns without touching the cell.
    const std::uint64_t generation = generation_;
    hud->ShowItemComplete(transform()->position(), icon ? icon->sprite : nullptr, itemKey, [self, generation] {
        // A cell given back to its pool meanwhile may already show another item.
        if (!self || self->generation_ != generation) return;
        if (LevelViewBase* current = feedback::CurrentHud()) {
            // Sibling indices start at 0, so a count of 6 gives index 5. The move comes before the
            // opacity is restored, so the cell changes place while still transparent.
            self->transform()->SetSiblingIndex(current->AllItemTransformCount() - 1);
            current->HideOffScreen({0, 0});
        }
        if (engine::CanvasGroup* group = self->itemCanvasGroup.get()) group->alpha = 1;
    });
}

engine::Transform* CollectItem::IconTransform() const {
    engine::ui::Image* icon = itemImage.get();
    return icon ? icon->transform() : nullptr;
}

void CollectItem::StartScale() {
    // Ends a loop that is already running; otherwise a second StartScale would leave two loops
    // working on one icon.
    if (engine::Transform* icon = IconTransform()) engine::TweenManager::Kill(icon);
    Discharge();
}

void CollectItem::Discharge() {
    engine::Transform* icon = IconTransform();
    if (icon == nullptr) return;
    engine::Ref<CollectItem> self(this);
    // Discharge and Shrink start each other on completion, which makes the loop endless. One full
    // swell and return takes 1.236 s.
    engine::tween::Scale(icon, Dischargevalue, kHintSeconds).OnComplete([self] {
        if (self) self->Shrink();
    });
}

void CollectItem::Shrink() {
    engine::Transform* icon = IconTransform();
    if (icon == nullptr) return;
    engine::Ref<CollectItem> self(this);
    engine::tween::Scale(icon, engine::Vector3{1, 1, 1}, kHintSeconds).OnComplete([self] {
        if (self) self->Discharge();
    });
}

void CollectItem::PauseScale() {
    engine::Transform* icon = IconTransform();
    if (icon == nullptr) return;
    engine::TweenManager::Kill(icon);
    // The kill can stop the icon anywhere between 1 and Dischargevalue, so the scale is put back
    // by hand.
    icon->SetLocalScale({1, 1, 1});
}

void CollectItem::ShowTextTip() {
    // A standard exception from the HUD or the tip ends here: it is logged and reported, and does
    // not reach the button's click dispatch.
    try {
        LevelViewBase* hud = feedback::CurrentHud();
        if (hud == nullptr) return;
        if (ph::CollectTip* tip = hud->CollectTip()) tip->ShowCollectTip(itemKey, transform());
        hud->MoveItemBanner(itemKey, false);
    } catch (const std::exception& e) {
        const std::string line = std::string("ShowTextTip") + e.what();
        GameLog::LogError(line);
        FirebaseUtil::CrashReportLog(line);
    }
}

// The counts, itemKey and itemCanvasGroup are not listed because Init sets them for each item.
void CollectItem::BindFields(CollectItem& cell, engine::FieldVisitor& fields) {
    fields.Ref("itemImage", cell.itemImage);
    fields.Ref("complete", cell.complete);
    fields.Ref("numbText", cell.numbText);
    fields.Ref("clickedBtn", cell.clickedBtn);
    fields.Ref("fitter", cell.fitter);
    fields.Ref("scaleTransform", cell.scaleTransform);
    fields.Field("minScale", cell.minScale);
    fields.Field("maxScale", cell.maxScale);
    fields.Ref("circleObj", cell.circleObj);
    fields.Field("Dischargevalue", cell.Dischargevalue);
}

}  // namespace ph
