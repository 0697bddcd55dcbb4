/*
 * Shows the popup for a newly opened area and hands control back to the level when it is
 * dismissed. OnShow unpacks the arguments into fields, picks the picture and sends the events.
 * Either button, or the back key, then passes TakePress, closes the view, runs the unlock action
 * and ends in ContinueLevel, directly or through the camera action. The handlers copy the fields
 * they need after CloseSelf, since a new show overwrites them.
 */
#include "play/hud/NewAreaUnlockView.h"

#include <any>
#include <memory>
#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelFindIt.h"
#include "services/analytics/Analytics.h"

namespace ph {
namespace {

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a missing or
// differently typed argument becomes T{}: 0 for the area, an empty function for an action. The
// match is exact: a long in place of the int also gives 0.
template <typename T>
T Arg(const ViewArgs& datas, std::size_t i) {
    if (i >= datas.size()) return T{};
    if (const auto* v = std::any_cast<T>(&datas[i])) return *v;
    return T{};
}

// A string literal put into std::any is held as const char*, which a cast to std::string would not
// match, so that type is tried first. A null pointer gives an empty string.
std::string TextArg(const ViewArgs& datas, std::size_t i) {
    if (i < datas.size()) {
        if (const auto* c = std::any_cast<const char*>(&datas[i])) return *c ? *c : "";
    }
    return Arg<std::string>(datas, i);
}

// The current level when it is a find-it level; null otherwise (nothing logged: the popup also
// shows without one).
Map::MapLevelFindIt* CurrentFindIt() {
    Map::LevelManager* levels = Map::LevelManager::Instance();
    if (levels == nullptr || !levels->currentMapBase) return nullptr;
    return dynamic_cast<Map::MapLevelFindIt*>(levels->currentMapBase.get());
}

void SetText(const engine::Ref<engine::Text>& label, const char* key) {
    if (!label) return;
    label->text = ILUtil::Translate(key);
    label->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
}

}  // namespace

ViewAttribute NewAreaUnlockView::GetViewAttribute() {
    return ViewAttributeOf("NewAreaUnlockView");
}

void NewAreaUnlockView::BindFields(NewAreaUnlockView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("nextAreaButton", view.nextAreaButton);
    fields.Ref("image", view.image);
    fields.Ref("closeButton", view.closeButton);
    fields.Ref("_txtTitle", view._txtTitle);
    fields.Ref("_txtNext", view._txtNext);
}

void NewAreaUnlockView::Register() {
    engine::ComponentRegistry::Instance().Register<NewAreaUnlockView>("NewAreaUnlockView",
                                                                      &NewAreaUnlockView::BindFields);
    ViewMgr::RegisterViewClass<NewAreaUnlockView>();
}

void NewAreaUnlockView::OnInitView() {
    // Listeners are added at set-up rather than in OnShow, where every further show would add
    // another pair.
    engine::Ref<NewAreaUnlockView> self(this);
    if (nextAreaButton)
        nextAreaButton->onClick.AddListener([self] {
            if (self) self->OnClickNextButton();
        });
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->OnCloseButtonClick();
        });
}

void NewAreaUnlockView::OnShow(const ViewArgs& datas) {
    // Reset on each show, or a view shown again would ignore its buttons.
    _pressed = false;
    areaNum = Arg<int>(datas, 0);
    mapID = TextArg(datas, 1);
    unlockMapArea = Arg<std::function<void()>>(datas, 2);
    moveCamera = Arg<std::function<void(std::function<void()>)>>(datas, 3);
    SetText(_txtTitle, kTitleKey);
    SetText(_txtNext, kNextKey);
    if (image) {
        // Only areas 2 to 4 look for a sprite; area 3 asks the level for "area3". For other
        // numbers the image keeps its current sprite and is still set to native size.
        if (areaNum >= 2 && areaNum <= 4) {
            // A picture without this area's sprite keeps the image as it is.
            Map::MapLevelFindIt* level = CurrentFindIt();
            if (engine::SpritePtr sprite = level ? level->GetCurrentLevelThumbnailSprite("area" + std::to_string(areaNum)) : nullptr)
                image->sprite = sprite;
        }
        image->SetNativeSize();
    }
    Analytics::NewZoneUnlockImp(mapID, areaNum);
    ReportFirstPictureMilestone();
}

// Sends an event only when a find-it level is current and the shown map is the first entry of the
// catalogue. Areas 2, 3 and 4 send the 1st, 2nd and 3rd event; other areas send none.
void NewAreaUnlockView::ReportFirstPictureMilestone() const {
    if (CurrentFindIt() == nullptr) return;
    auto catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
    if (!catalogue || catalogue->level_datas.empty() || catalogue->level_datas.front().MapID() != mapID) return;
    switch (areaNum) {
        case 2:
            Analytics::FirstLevel_1st_Clk(EAnalyticsLevelType::main, mapID);
            break;
        case 3:
            Analytics::FirstLevel_2nd_Clk(EAnalyticsLevelType::main, mapID);
            break;
        case 4:
            Analytics::FirstLevel_3rd_Clk(EAnalyticsLevelType::main, mapID);
            break;
        default:
            break;
    }
}

// Both handlers call this before anything else, and the back key goes through the close handler,
// so next followed by back acts once.
bool NewAreaUnlockView::TakePress() {
    if (_pressed) return false;
    _pressed = true;
    return true;
}

// Static, so a camera completion can call it without holding the view. The current popup action is
// cleared before the next popup is requested.
void NewAreaUnlockView::ContinueLevel() {
    Map::LevelManager* levels = Map::LevelManager::Instance();
    if (levels == nullptr) return;
    levels->ADContinue();
    levels->ClearCurrentPopupAction();
    levels->ShowNextPopupView();
}

void NewAreaUnlockView::OnCloseButtonClick() {
    if (!TakePress()) return;
    // Sent before closing, while mapID and areaNum still belong to this show.
    Analytics::NewZoneUnlockClose(mapID, areaNum);
    // Copies: closing may show the view again (the next popup), which replaces the fields.
    const std::function<void()> unlock = unlockMapArea;
    CloseSelf();
    if (unlock) unlock();
    ContinueLevel();
}

void NewAreaUnlockView::OnClickNextButton() {
    if (!TakePress()) return;
    const std::function<void()> unlock = unlockMapArea;
    const auto camera = moveCamera;
    // The event below goes out after the close and the actions, so it needs its own copies of the
    // map and area.
    const std::string map = mapID;
    const int area = areaNum;
    CloseSelf();
    if (unlock) unlock();
    // With a camera action, the queue waits until that action runs its completion; without one it
    // continues at once, so the popups are not left waiting.
    if (camera) {
        camera([] { ContinueLevel(); });
    } else {
        ContinueLevel();
    }
    Analytics::NewZoneUnlockClk(map, area);
}

}  // namespace ph
