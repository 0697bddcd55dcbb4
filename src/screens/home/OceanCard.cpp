/*
 * Fills a home card from the find-it catalogue and opens its level on a click. Refresh and
 * OnClickPlay each look the level up anew through FindCardLevel, so neither depends on a result
 * kept from earlier. Refresh runs when the card is enabled and, while it is active, on a change of
 * language.
 */
#include "screens/home/OceanCard.h"

#include <memory>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/EventMgr.h"
#include "framework/core/GameLog.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "game/content/MapAssetMgr.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "play/hud/FindItLevelOpener.h"
#include "screens/home/BackgroundView.h"

namespace ph {
namespace {

// The find-it catalogue's entry of the card's picture and the picture's files; none (a warning)
// when the catalogue or the entry is missing.
struct CardLevel {
    // Held next to entry, a raw pointer obtained from it, so the catalogue stays alive while the
    // lookup is in use.
    std::shared_ptr<OneTypesLevelConfig> catalogue;
    const LevelData* entry = nullptr;
    std::shared_ptr<MapAsset> files;
};

CardLevel FindCardLevel() {
    CardLevel card;
    card.catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
    // Each lookup runs only if the one before it succeeded, so files being set implies that
    // catalogue and entry are set too. Callers rely on this and test files alone.
    if (card.catalogue) card.entry = card.catalogue->GetLevelData(OceanCard::kCardLevelId);
    if (card.entry != nullptr)
        card.files = MapAssetMgr::Instance()->GetOrCreateMapAsset(card.catalogue, card.entry);
    if (!card.files) GAME_LOG_WARNING("OceanCard", std::string("no find-it picture ") + OceanCard::kCardLevelId);
    return card;
}

}  // namespace

void OceanCard::Awake() {
    if (_btnPlay) {
        engine::Ref<OceanCard> self(this);
        _btnPlay->onClick.AddListener([self] {
            if (self) self->OnClickPlay();
        });
    }
    // The card lives as long as the shell, shown or hidden: its texts follow the language all along.
    EventMgr::Instance().AddListener<EventChangeLanguage>({this, &OceanCard::OnLanguageChange});
    _listening = true;
}

void OceanCard::OnEnable() { Refresh(); }

void OceanCard::Refresh() {
    if (_txtPlay) {
        _txtPlay->text = ILUtil::Translate(kPlayKey);
        _txtPlay->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
    const CardLevel card = FindCardLevel();
    if (_card) _card->SetActive(card.files != nullptr);
    if (!card.files) return;
    if (_txtCardName) {
        // The name comes from the catalogue as text, not as a key, so it is prepared for display
        // instead of going through Translate.
        _txtCardName->text = ILUtil::PrepareForDisplay(card.catalogue->GetLevelNameText(*card.entry));
        _txtCardName->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
    // The thumbnail when it is on the device (a shipped picture's always is); the card does not
    // download it.
    if (!card.files->currentThumbnailAsset()->IsSaveComplete()) return;
    // The callback gets its own copy of the reference, not this, so it may run after the card is
    // gone. If no texture arrives, the image keeps what it showed.
    engine::Ref<engine::RawImage> thumbnail = _imgThumbnail;
    card.files->TryGetThumbnailAsset([thumbnail](std::shared_ptr<engine::Texture> texture, const std::string&) {
        if (thumbnail && texture) thumbnail->texture = std::move(texture);
    });
}

void OceanCard::OnClickPlay() {
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffectMusic(GameDefine::Sound_BtnClick);
    const CardLevel card = FindCardLevel();
    if (!card.files) return;
    // The overlay goes up before the check, so the failing branch has to take it down itself.
    FindItLevelOpener::ShowLoading();
    if (!FindItLevelOpener::CanOpen(*card.files)) {
        GameLog::LogError(std::string("OceanCard: the files of ") + kCardLevelId + " are not all on the device");
        FindItLevelOpener::CloseLoading();
        return;
    }
    // The callback captures nothing of the card and looks the view manager up when it runs; a home
    // screen that is no longer shown is left alone.
    FindItLevelOpener::Load(*card.entry, *card.files, [] {
        if (ViewMgr* views = ViewMgr::Instance(); views && views->IsViewShow<BackgroundView>())
            views->CloseView<BackgroundView>();
    });
}

void OceanCard::OnLanguageChange(const EventChangeLanguage& /*e*/) {
    // A hidden card skips the work, since OnEnable refreshes it in the then current language when
    // it is shown again.
    if (gameObject()->activeInHierarchy()) Refresh();
}

void OceanCard::OnDestroy() {
    // The flag is false if Awake never ran, and then there is nothing to remove.
    if (_listening) EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &OceanCard::OnLanguageChange});
    _listening = false;
}

void OceanCard::BindFields(OceanCard& card, engine::FieldVisitor& fields) {
    fields.Ref("_card", card._card);
    fields.Ref("_imgThumbnail", card._imgThumbnail);
    fields.Ref("_txtCardName", card._txtCardName);
    fields.Ref("_btnPlay", card._btnPlay);
    fields.Ref("_txtPlay", card._txtPlay);
}

}  // namespace ph
