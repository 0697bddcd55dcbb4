/*
 * Runs the tutorial as a chain whose position is kept in step_: the Close method of steps 1 and 2
 * starts the next step, and CloseScaleGuide ends the view. Buttons move steps 1 and 2 on, a zoom
 * event ends step 3, and the handlers test step_ so that a late or repeated signal is dropped. The
 * guide borrows switches of GameTouchManager; OnClose hands them back on an early end,
 * StopZoomWatch and a delayed call on the regular one.
 */
#include "screens/home/NewUserGuideView.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/SpriteResolver.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoroutineUtil.h"
#include "framework/core/EventMgr.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"
#include "play/input/GameTouchManager.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelFindIt.h"
#include "services/analytics/Analytics.h"

namespace ph {

namespace {

void SetShown(const engine::Ref<engine::Transform>& part, bool shown) {
    if (engine::Transform* t = part.get()) t->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const char* key) {
    if (engine::Text* t = text.get()) {
        t->text = ILUtil::Translate(key);
        t->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
}

GameTouchManager* TouchManager() {
    return GameTouchManager::Instance();
}

// The find-it level being played, when there is one.
Map::MapLevelFindIt* CurrentFindItLevel() {
    Map::LevelManager* levels = Map::LevelManager::Instance();
    // The cast also gives null when no map is loaded or another mode is being played, so callers
    // need a single test.
    return levels != nullptr ? dynamic_cast<Map::MapLevelFindIt*>(levels->currentMapBase.get()) : nullptr;
}

}  // namespace

ViewAttribute NewUserGuideView::GetViewAttribute() { return ViewAttributeOf("NewUserGuideView"); }

void NewUserGuideView::OnInitView() {
    SetText(txtItemFind, kItemFindKey);
    SetText(txtCollect, kCollectKey);
    SetText(txtCollectButton, kCollectButtonKey);
    SetText(txtScale, kScaleKey);
    // The open hand has to be read here, before HandShrikExpand first writes to image->sprite, or
    // the flips would have no open sprite to return to.
    if (engine::ui::Image* image = imgHand.get()) handOpen_ = image->sprite;
    SetShown(transCollectUIGuide, false);
    SetShown(transScaleGuide, false);
}

// disableBack is static and so holds for the whole view manager until OnClose clears it.
void NewUserGuideView::OnShow(const ViewArgs& /*datas*/) { ViewMgr::disableBack = true; }

void NewUserGuideView::OnClose() {
    ViewMgr::disableBack = false;
    StopAllCoroutines();
    // Step 0 has not set the mask yet. Step 4 is left out because CloseScaleGuide has already
    // stopped the zoom watch and scheduled the unmasking; clearing the mask here would cut that
    // delay short.
    if (step_ >= 1 && step_ <= 3) {
        // Closed before its end: the picture takes taps and zooms as usual again.
        StopZoomWatch();
        if (GameTouchManager* touch = TouchManager()) touch->HaveUIMask = false;
    }
}

void NewUserGuideView::OnDestroy() {
    // Runs whether or not step 3 was reached, and also after StopZoomWatch has removed the
    // listener, so removing an absent listener has to be harmless.
    EventMgr::Instance().RemoveListener<EventTouchScale>({this, &NewUserGuideView::OnTouchScaleEventRaise});
    ViewBase::OnDestroy();
}

// --- Step 1 ---

void NewUserGuideView::ShowItemFindGuide() {
    step_ = 1;
    Analytics::NoviceGuidance_tutorial_begin();
    // The mask goes on before the routine's wait, so taps during that first half second are held
    // off too.
    if (GameTouchManager* touch = TouchManager()) touch->HaveUIMask = true;
    StartCoroutine(ItemFindGuideRoutine());
}

engine::Routine NewUserGuideView::ItemFindGuideRoutine() {
    co_await engine::WaitForSeconds(kShowDelay);
    GamePlay::TipShaderController* tip = tipItemFindGuide.get();
    if (tip != nullptr) tip->ShowNoviceGuidanceHighLight(nullptr, nullptr);
    // The callbacks below can run after the view is gone, so they hold a Ref and test it instead
    // of capturing this.
    engine::Ref<NewUserGuideView> self(this);
    auto arrived = [self] {
        if (!self) return;
        self->ArrowMoveUp(self->rectItemFindGuideArrow.get());
        self->HandScale();
    };
    if (firstItemGuide) {
        // The guide may call arrived before it returns, while findFirstItem_ is still unset; that
        // works because arrived only starts the pulses.
        findFirstItem_ = firstItemGuide(arrived);
    } else if (Map::MapLevelFindIt* level = CurrentFindItLevel()) {
        findFirstItem_ = level->MoveToFirstItem(arrived);
    } else {
        // On this path findFirstItem_ stays empty, which is why the click handler tests it before
        // calling.
        arrived();
    }
    if (tip != nullptr && tip->_noviceGuidanceHighLight) {
        tip->_noviceGuidanceHighLight->onClick.AddListener([self] {
            // CloseItemFindGuide moves step_ to 2, so a second click on the highlight ends here
            // and cannot restart step 2.
            if (!self || self->step_ != 1) return;
            Analytics::NoviceGuidance_tutorial_1_next_clk();
            if (self->findFirstItem_) self->findFirstItem_();
            // findFirstItem_ runs code outside the view, so the view is tested again before it is
            // used.
            if (self) self->CloseItemFindGuide();
        });
    }
}

void NewUserGuideView::CloseItemFindGuide() {
    if (GamePlay::TipShaderController* tip = tipItemFindGuide.get()) tip->CloseTip();
    // Both pulses loop without end (SetLoops(-1)), so they stop only when killed.
    if (engine::RectTransform* arrow = rectItemFindGuideArrow.get()) engine::TweenManager::Kill(arrow);
    if (engine::RectTransform* h = hand.get()) engine::TweenManager::Kill(h);
    ShowCollectUIGuide();
}

// --- Step 2 ---

void NewUserGuideView::ShowCollectUIGuide() {
    step_ = 2;
    Analytics::NoviceGuidance_tutorial_2_imp();
    if (engine::Button* button = btnCollectUIGuide.get()) {
        engine::Ref<NewUserGuideView> self(this);
        // Clearing first keeps a repeated call from stacking handlers on the button.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (self && self->step_ == 2) self->CloseCollectUIGuide();
        });
    }
    SetShown(transCollectUIGuide, true);
    ArrowMoveUp(rectCollectUIGuideArrow.get());
}

void NewUserGuideView::CloseCollectUIGuide() {
    SetShown(transCollectUIGuide, false);
    if (engine::RectTransform* arrow = rectCollectUIGuideArrow.get()) engine::TweenManager::Kill(arrow);
    Analytics::NoviceGuidance_tutorial_2_next_clk();
    ShowScaleGuide();
}

// --- Step 3 ---

void NewUserGuideView::ShowScaleGuide() {
    step_ = 3;
    Analytics::NoviceGuidance_tutorial_3_imp();
    SetShown(transScaleGuide, true);
    StartCoroutine(HandShrikExpand());
    // The listener is in place before the switch goes on, so the first event raised already finds
    // it.
    EventMgr::Instance().AddListener<EventTouchScale>({this, &NewUserGuideView::OnTouchScaleEventRaise});
    GameTouchManager::IsScaleOPRaiseEvent = true;
    StartCoroutine(OneFingerZoomRoutine());
}

engine::Routine NewUserGuideView::OneFingerZoomRoutine() {
    // A zoom within these two seconds closes the guide while this routine still waits. OnClose
    // then stops it; otherwise it would turn the switch on again after StopZoomWatch had cleared
    // it.
    co_await engine::WaitForSeconds(kOneFingerZoomDelay);
    GameTouchManager::IsTouchScaleOPRaiseEvent = true;
}

void NewUserGuideView::OnTouchScaleEventRaise(const EventTouchScale& /*e*/) {
    if (step_ != 3) return;
    // The watch stops before the step closes, so the rest of the same gesture cannot end the guide
    // twice.
    StopZoomWatch();
    CloseScaleGuide();
}

void NewUserGuideView::StopZoomWatch() {
    EventMgr::Instance().RemoveListener<EventTouchScale>({this, &NewUserGuideView::OnTouchScaleEventRaise});
    GameTouchManager::IsScaleOPRaiseEvent = false;
    GameTouchManager::IsTouchScaleOPRaiseEvent = false;
}

void NewUserGuideView::CloseScaleGuide() {
    // Set before CloseSelf, so that OnClose sees a finished guide and skips its early-end cleanup.
    step_ = 4;
    SetShown(transScaleGuide, false);
    GameGlobalData::LocalData().SetHavePassedNoviceGuidance(true);
    Analytics::NoviceGuidance_tutorial_3_next_clk();
    Analytics::NoviceGuidance_tutorial_complete();
    // The view is destroyed when it closes, its routines with it: the shared host clears the mask.
    if (CoroutineUtil* host = CoroutineUtil::Instance()) {
        // The lambda captures nothing of the view and looks the touch manager up again when it
        // runs, as either may be gone by then.
        host->StartDelayed(kUnmaskDelay, [] {
            if (GameTouchManager* touch = GameTouchManager::Instance()) touch->HaveUIMask = false;
        });
    }
    CloseSelf();
}

// --- Animations ---

void NewUserGuideView::ArrowMoveUp(engine::RectTransform* arrow) {
    if (arrow == nullptr) return;
    // The present position is the low point of the swing: an arrow at y = -100 moves between -100
    // and -50, and one rise and fall takes two beats, 0.8 s. Calling this again in mid-swing would
    // take the raised position as the new base.
    const engine::Vector2 from = arrow->anchoredPosition();
    engine::tween::AnchorMove(arrow, {from.x, from.y + kArrowRise}, kBeat).SetLoops(-1, engine::LoopType::Yoyo);
}

void NewUserGuideView::HandScale() {
    engine::RectTransform* h = hand.get();
    if (h == nullptr) return;
    // The tween starts from the current scale, so the small end of the pulse has to be set first.
    h->SetLocalScale({0.7f, 0.8f, 1});
    engine::tween::Scale(h, engine::Vector3{1.1f, 1.1f, 1}, kBeat).SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Routine NewUserGuideView::HandShrikExpand() {
    co_await engine::WaitForSeconds(kHandFlip);
    bool closed = false;
    while (true) {
        // Flipped before use, so the closed hand appears first, at 0.5 s, and the open one returns
        // at 1.0 s. The loop has no exit of its own and relies on OnClose stopping the view's
        // routines.
        closed = !closed;
        if (engine::ui::Image* image = imgHand.get()) image->sprite = closed ? spriteHandSuo : handOpen_;
        co_await engine::WaitForSeconds(kHandFlip);
    }
}

void NewUserGuideView::BindFields(NewUserGuideView& view, engine::FieldVisitor& fields) {
    fields.Ref("tipItemFindGuide", view.tipItemFindGuide);
    fields.Ref("rectItemFindGuideArrow", view.rectItemFindGuideArrow);
    fields.Ref("hand", view.hand);
    fields.Ref("transCollectUIGuide", view.transCollectUIGuide);
    fields.Ref("btnCollectUIGuide", view.btnCollectUIGuide);
    fields.Ref("rectCollectUIGuideArrow", view.rectCollectUIGuideArrow);
    fields.Ref("transScaleGuide", view.transScaleGuide);
    fields.Ref("imgHand", view.imgHand);
    // The sprite travels as a string key, and one Field call serves both directions: when writing,
    // the key is filled beforehand; when reading, it is resolved afterwards. A value that is not a
    // string leaves spriteHandSuo as it was.
    nlohmann::json key;
    if (!fields.reading()) key = engine::SpriteResolver::KeyOf(view.spriteHandSuo);
    fields.Field("spriteHandSuo", key);
    if (fields.reading() && key.is_string()) view.spriteHandSuo = engine::SpriteResolver::Resolve(key.get<std::string>());
    fields.Ref("txtItemFind", view.txtItemFind);
    fields.Ref("txtCollect", view.txtCollect);
    fields.Ref("txtCollectButton", view.txtCollectButton);
    fields.Ref("txtScale", view.txtScale);
}

void NewUserGuideView::Register() {
    // The template's spotlight.
    GamePlay::TipShaderController::Register();
    engine::ComponentRegistry::Instance().Register<NewUserGuideView>("NewUserGuideView", &NewUserGuideView::BindFields);
    ViewMgr::RegisterViewClass<NewUserGuideView>();
}

}  // namespace ph
