#include "screens/home/BackgroundView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/EventMgr.h"
#include "framework/core/GameLog.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/content/MapAssetMgr.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "play/hud/FindItLevelOpener.h"

namespace ph {

ViewAttribute BackgroundView::GetViewAttribute() {
    return ViewAttributeOf("BackgroundView");
}

void BackgroundView::OnInitView() {
    if (_txtTitle) _titleFontSize = _txtTitle->fontSize;
    if (_btnPlay) {
        engine::Ref<BackgroundView> self(this);
        _btnPlay->onClick.AddListener([self] {
            if (self) self->OnClickPlay();
        });
    }
    // The view lives for the whole run, shown or hidden: its title follows the language all along.
    EventMgr::Instance().AddListener<EventChangeLanguage>({this, &BackgroundView::OnLanguageChange});
}

void BackgroundView::OnShow(const ViewArgs& /*datas*/) {
    RefreshTitle();
    RefreshCard();
}

namespace {

// The find-it catalogue's entry of the card's picture and the picture's files; none (a warning)
// when the catalogue or the entry is missing.
struct CardLevel {
    std::shared_ptr<OneTypesLevelConfig> catalogue;
    const LevelData* entry = nullptr;
    std::shared_ptr<MapAsset> files;
};

CardLevel FindCardLevel() {
    CardLevel card;
    card.catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
    if (card.catalogue) card.entry = card.catalogue->GetLevelData(BackgroundView::kCardLevelId);
    if (card.entry != nullptr)
        card.files = MapAssetMgr::Instance()->GetOrCreateMapAsset(card.catalogue, card.entry);
    if (!card.files)
        GAME_LOG_WARNING("BackgroundView", std::string("no find-it picture ") + BackgroundView::kCardLevelId);
    return card;
}

}  // namespace

void BackgroundView::RefreshCard() {
    if (_txtPlay) {
        _txtPlay->text = ILUtil::Translate(kPlayKey);
        _txtPlay->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
    const CardLevel card = FindCardLevel();
    if (_oceanCard) _oceanCard->SetActive(card.files != nullptr);
    if (!card.files) return;
    if (_txtCardName) {
        _txtCardName->text = ILUtil::PrepareForDisplay(card.catalogue->GetLevelNameText(*card.entry));
        _txtCardName->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
    // The thumbnail when it is on the device (a shipped picture's always is); the card does not
    // download it.
    if (!card.files->currentThumbnailAsset()->IsSaveComplete()) return;
    engine::Ref<engine::RawImage> thumbnail = _imgThumbnail;
    card.files->TryGetThumbnailAsset(
        [thumbnail](std::shared_ptr<engine::Texture> texture, const std::string&) {
            if (thumbnail && texture) thumbnail->texture = std::move(texture);
        });
}

void BackgroundView::OnClickPlay() {
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffectMusic(GameDefine::Sound_BtnClick);
    const CardLevel card = FindCardLevel();
    if (!card.files) return;
    FindItLevelOpener::ShowLoading();
    if (!FindItLevelOpener::CanOpen(*card.files)) {
        GameLog::LogError(std::string("BackgroundView: the files of ") + kCardLevelId +
                          " are not all on the device");
        FindItLevelOpener::CloseLoading();
        return;
    }
    engine::Ref<BackgroundView> self(this);
    FindItLevelOpener::Load(*card.entry, *card.files, [self] {
        if (self && self->IsActived()) self->CloseSelf();
    });
}

void BackgroundView::RefreshTitle() {
    if (!_txtTitle) return;
    _txtTitle->text = ILUtil::Translate(kTitleKey);
    // Right-to-left translations come prepared for display; the label is told so.
    _txtTitle->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    FitTitle();
}

void BackgroundView::FitTitle() {
    engine::Text& title = *_txtTitle;
    title.fontSize = _titleFontSize;
    const float width = title.rectTransform()->rect().width;
    // A text's width grows about in step with its size; a few steps settle rounding.
    for (int step = 0; step < 4 && title.fontSize > 1 && title.preferredWidth() > width; ++step) {
        const int scaled = static_cast<int>(std::floor(static_cast<float>(title.fontSize) * width / title.preferredWidth()));
        title.fontSize = std::max(1, std::min(scaled, title.fontSize - 1));
    }
}

void BackgroundView::OnLanguageChange(const EventChangeLanguage& /*e*/) {
    RefreshTitle();
    if (IsActived()) RefreshCard();
}

void BackgroundView::OnDestroy() {
    EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &BackgroundView::OnLanguageChange});
    ViewBase::OnDestroy();
}

void BackgroundView::BindFields(BackgroundView& view, engine::FieldVisitor& fields) {
    fields.Ref("_imgBackground", view._imgBackground);
    fields.Ref("_txtTitle", view._txtTitle);
    fields.Ref("_oceanCard", view._oceanCard);
    fields.Ref("_imgThumbnail", view._imgThumbnail);
    fields.Ref("_txtCardName", view._txtCardName);
    fields.Ref("_btnPlay", view._btnPlay);
    fields.Ref("_txtPlay", view._txtPlay);
}

void BackgroundView::Register() {
    engine::ComponentRegistry::Instance().Register<BackgroundView>("BackgroundView", &BackgroundView::BindFields);
    ViewMgr::RegisterViewClass<BackgroundView>();
}

}  // namespace ph
