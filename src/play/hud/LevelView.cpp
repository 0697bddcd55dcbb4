#include "play/hud/LevelView.h"

#include <any>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/audio/MusicManager.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "play/feedback/FeedbackParts.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "play/level/LevelManager.h"
#include "screens/home/BackgroundView.h"

namespace ph {

ViewAttribute LevelView::GetViewAttribute() {
    return ViewAttributeOf("LevelView");
}

void LevelView::BindFields(LevelView& view, engine::FieldVisitor& fields) {
    fields.Ref("_returnBtn", view._returnBtn);
    fields.Ref("_mapName", view._mapName);
    fields.Ref("_topBar", view._topBar);
    fields.Ref("_clickedMiss", view._clickedMiss);
}

void LevelView::Register() {
    engine::ComponentRegistry::Instance().Register<LevelView>("LevelView", &LevelView::BindFields);
    feedback::RegisterComponents();
    ViewMgr::RegisterViewClass<LevelView>();
}

engine::RectTransform* LevelView::rectTransform() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

void LevelView::OnInitView() {
    LevelViewBase::OnInitView();
    if (_returnBtn) {
        engine::Ref<LevelView> self(this);
        _returnBtn->onClick.AddListener([self] {
            if (self) self->CloseBtnClick();
        });
    }
}

void LevelView::OnShow(const ViewArgs& datas) {
    LevelViewBase::OnShow(datas);
    // Taps reach the bar again (a finished level stops them).
    SetViewClickable(true);
    if (_mapName) {
        _mapName->text = LevelNameText();
        _mapName->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
}

std::string LevelView::LevelNameText() {
    Map::LevelManager* levels = Map::LevelManager::Instance();
    if (levels == nullptr) return {};
    auto catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(levels->currentLevelType);
    if (!catalogue) return {};
    return ILUtil::PrepareForDisplay(catalogue->GetLevelNameText(levels->currentMapID));
}

void LevelView::CloseBtnClick() {
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffectMusic(GameDefine::Sound_BtnClick);
    if (Map::LevelManager* levels = Map::LevelManager::Instance()) levels->UnLoadCurrentLevel(nullptr);
    CloseSelf();
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<BackgroundView>(ViewArgs{std::any(true)});
}

}  // namespace ph
