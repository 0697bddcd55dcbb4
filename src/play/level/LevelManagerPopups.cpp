// The in-level popup queue of the level manager, and the showing of one queued popup.
#include <memory>
#include <utility>

#include "engine/objects/Object.h"
#include "framework/core/GameLog.h"
#include "framework/views/ViewMgr.h"
#include "play/level/LevelManager.h"
#include "play/level/LevelPopupView.h"

namespace ph::Map {

void LevelManager::AddPopupView(LevelPopSort sort, LevelPopupView popupView) {
    // A second popup under a waiting key is dropped; the key of the popup showing is free again.
    if (!popupActionList.try_emplace(sort, std::move(popupView)).second) return;
    ShowNextPopupView();
}

void LevelManager::ShowNextPopupView() {
    if (_currentPopupView || popupActionList.empty()) return;
    auto next = popupActionList.extract(popupActionList.begin());
    // Held here as well: a popup whose view cannot open runs the continuation inside Show, which
    // clears _currentPopupView.
    auto popup = std::make_shared<const LevelPopupView>(std::move(next.mapped()));
    _currentPopupView = popup;
    popup->Show();
}

void LevelManager::ClearCurrentPopupAction() {
    _currentPopupView = nullptr;
}

void LevelPopupView::Show() const {
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) return;
    levels->isContinue = false;

    const bool isNewPicture = viewType == kNewPictureView;
    engine::Ref<LevelManager> owner(levels);
    auto ran = std::make_shared<bool>(false);
    const Continuation next = [owner, isNewPicture, ran] {
        // Once: a second run would take away the popup shown after this one.
        if (*ran || !owner) return;
        *ran = true;
        owner->ClearCurrentPopupAction();
        if (!isNewPicture) owner->ADContinue();
        owner->ShowNextPopupView();
    };
    std::function<void()> closeAction;
    if (callback) closeAction = [closeCallback = callback, next] { closeCallback(next); };
    // A view that cannot open closes at once; the queue goes on even without a callback.
    auto failed = [closeAction, next](const ViewShowFailure& failure) {
        GAME_LOG_WARNING("LevelPopup", failure.Describe() + "; the popup is skipped");
        if (closeAction) {
            closeAction();
        } else {
            next();
        }
    };

    ViewMgr* views = ViewMgr::Instance();
    if (views == nullptr) {
        failed({ViewShowFailure::Reason::ClassNotRegistered, viewType, ""});
        return;
    }
    if (isNewPicture) views->ShowViewByName(kLevelEndBackView, nullptr);
    views->ShowViewByName(viewType, std::move(closeAction), datas, std::move(failed));
}

}  // namespace ph::Map
