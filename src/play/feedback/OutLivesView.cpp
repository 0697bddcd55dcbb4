/*
 * Offers a player who is out of lives two ways on: watching an ad, which refills the star row and
 * returns to the level, or closing, which unloads the level and shows the background view.
 * OnInitView wires the buttons, OnShow refreshes the texts, and the click handlers pass control to
 * the view manager. The callbacks hold the view by engine::Ref, since it may be gone when they
 * run.
 */
#include "play/feedback/OutLivesView.h"

#include <functional>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/TextFormat.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/startup/GameManager.h"
#include "play/feedback/StarTableScreen.h"
#include "play/hud/LevelView.h"
#include "play/level/LevelManager.h"
#include "screens/home/BackgroundView.h"
#include "services/ads/ADLoadingView.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

namespace {

std::string CurrentMapID() {
    // Gives an empty id when there is no level manager, so the analytics calls need no check of
    // their own.
    return Map::LevelManager::InstanceExists() ? Map::LevelManager::Instance()->currentMapID : std::string();
}

}  // namespace

ViewAttribute OutLivesView::GetViewAttribute() {
    return ViewAttributeOf("OutLivesView");
}

void OutLivesView::OnInitView() {
    engine::Ref<OutLivesView> self(this);
    if (button) button->onClick.AddListener([self] {
            if (self) self->OnWatchClick();
        });
    if (CloseButton) CloseButton->onClick.AddListener([self] {
            if (self) self->OnCloseClick();
        });
}

void OutLivesView::OnShow(const ViewArgs& /*datas*/) {
    if (LiveCount) LiveCount->text = FormatText("X {0}", FirebaseUtil::GetMaxLives());
    if (_txtWatch) {
        _txtWatch->text = ILUtil::Translate(kWatchKey);
        // The direction flag is set along with the text on each show, so both match the language
        // current at that moment.
        _txtWatch->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
    Analytics::OutLivesClk(CurrentMapID());
}

void OutLivesView::OnWatchClick() {
    Analytics::OutLivesImp(CurrentMapID());
    ViewMgr* views = ViewMgr::Instance();
    if (views == nullptr) return;
    engine::Ref<OutLivesView> self(this);
    // The ad view reaches the callback as a pointer that may be null; in that case nothing is set
    // up and this view stays open.
    views->ShowView<ADLoadingView>(std::function<void(ADLoadingView*)>([self](ADLoadingView* ad) {
        if (ad == nullptr) return;
        ad->SetData(
            EADVideoCategory::out_lives,
            [self] {
                // The refill stands outside the check on self, so it happens even if this view was
                // destroyed during the ad. Closing does need a live view that is still active.
                if (StarTableScreen* row = StarTableScreen::Instance()) row->MaxStar();
                if (self && self->IsActived()) self->CloseSelf();
            },
            nullptr);
    }));
}

void OutLivesView::OnCloseClick() {
    // The level is unloaded first, and this happens even when there is no view manager to carry
    // out the later steps.
    if (Map::LevelManager::InstanceExists()) Map::LevelManager::Instance()->UnLoadCurrentLevel(nullptr);
    if (IsActived()) CloseSelf();
    ViewMgr* views = ViewMgr::Instance();
    if (views == nullptr) return;
    views->TryCloseView<LevelView>();
    // The HUD of another mode, when that is the current one.
    if (GameManager::InstanceExists()) {
        // The test for an active view skips a HUD that is no longer showing, such as one already
        // closed by the call above.
        if (LevelViewBase* hud = GameManager::Instance()->LevelViewBase.get(); hud != nullptr && hud->IsActived())
            hud->CloseSelf();
    }
    views->ShowView<BackgroundView>(ViewArgs{true});
}

void OutLivesView::BindFields(OutLivesView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("button", view.button);
    fields.Ref("CloseButton", view.CloseButton);
    fields.Ref("LiveCount", view.LiveCount);
    fields.Ref("_txtWatch", view._txtWatch);
}

void OutLivesView::Register() {
    engine::ComponentRegistry::Instance().Register<OutLivesView>("OutLivesView", &OutLivesView::BindFields);
    // The first registration lets object trees build the component and fill its fields; this one
    // makes the class known to the view manager.
    ViewMgr::RegisterViewClass<OutLivesView>();
}

}  // namespace ph
