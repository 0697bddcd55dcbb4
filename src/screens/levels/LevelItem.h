#pragma once
// One picture card of a level gallery. Bound to a catalogue level by its row, it shows the
// picture's thumbnail (a spinner until it comes, a retry mark when it failed or could not be
// read), its translated name, a badge with how often the level was passed, and a lock while the
// level is locked; the lock is decided once the thumbnail is shown or has failed. A tap opens the
// level when it is unlocked and its files are stored, otherwise shows the no-network popup when
// offline or the download popup while the files come first in the queue. A card past the last
// level shows "coming soon"; one past that is hidden.
//
// The card is a component of the row template; the template owns its objects. The card holds its
// picture's MapAsset (shared with the asset registry) while bound.

#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/content/ELevelType.h"
#include "game/content/LevelData.h"
#include "game/content/OneTypesLevelConfig.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

namespace Map {
class MapLevelBase;
}

class EventChangeLanguage;
class LevelGalleryViewFragmentChild;
class MapAsset;
class PlayerLevelData;

class LevelItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::CanvasGroup> cgItemView;
    engine::Ref<engine::CanvasGroup> thumbnailAndName;
    engine::Ref<engine::CanvasGroup> comingSoon;
    engine::Ref<engine::Button> btnLevelItem;
    engine::Ref<engine::ui::Image> frame;
    engine::Ref<engine::RawImage> rawImgThumbnail;
    engine::Ref<engine::Text> txtLevelName;
    engine::Ref<engine::Text> txtLevelPassedCount;
    engine::Ref<engine::Text> txtComingSoon;
    engine::Ref<engine::GameObject> passedCountBG;
    engine::Ref<engine::GameObject> lock;
    engine::Ref<engine::GameObject> loading;
    // The retry mark of a thumbnail that failed.
    engine::Ref<engine::GameObject> failed;

    // The binding: catalogue index, entry, type and catalogue, the owning gallery.
    int levelIndex = -1;
    LevelData levelData;
    ELevelType levelType = ELevelType::Find_It;
    std::shared_ptr<OneTypesLevelConfig> levelConfig;
    engine::Ref<LevelGalleryViewFragmentChild> levelGalleryView;
    // The level's progress entry, or null (read again on every refresh of the texts).
    PlayerLevelData* playerLevelData = nullptr;
    // The local paths of the level's files, filled when the level object is built.
    std::string mapPath, levelPath, mapLevelScenePath, treasuresDataPath;
    bool isInit = false;
    std::shared_ptr<MapAsset> mapAsset;

    static constexpr const char* kComingSoonKey = "gallery/coming_soon";

    void SetItemData(int levelIndex, std::shared_ptr<OneTypesLevelConfig> levelConfig, const LevelData& levelData,
                     LevelGalleryViewFragmentChild* levelGalleryView);
    // The passed-count badge: hidden for a count of 0 or less, "999+" from 1000.
    void RefreshItemText();
    // The lock, and the background download of an unlocked level's files.
    void RefreshItemShowByState();
    void OnLanguageChange(const EventChangeLanguage& e);
    // The card's tap: online, a failed thumbnail is fetched again first; then nothing for a locked
    // level, else it opens, or shows the no-network or the download popup.
    void TryOpenLevel();
    // Opens the bound level when its files are stored.
    void Open();
    // The level object of the bound picture, or null when its files are not all stored or the
    // type has no level object here.
    std::shared_ptr<Map::MapLevelBase> GetLevelBase(ELevelType levelType);
    void OpenLevel(const std::shared_ptr<Map::MapLevelBase>& level);
    void Hide();
    void SetComingSoon();

    // Whether the bound level is unlocked: passed before, or (find-it) as many find-it levels
    // played as its index, or (match) one more than its index.
    bool IsLevelUnlocked() const;
    // States the tests and the screenshots read.
    bool IsThumbnailShown() const { return thumbnailShown_; }
    bool IsThumbnailFailed() const { return thumbnailFailed_; }
    bool IsLockShown() const;
    bool IsSpinnerShown() const;

    // The field list of object trees: the template fields above.
    static void BindFields(LevelItem& item, engine::FieldVisitor& fields);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // What a tap's download popup opens once the files are there: the binding at the tap.
    struct Binding {
        ELevelType type = ELevelType::Find_It;
        LevelData entry;
        std::shared_ptr<MapAsset> files;
    };
    Binding CurrentBinding() const;
    static void OpenBinding(const Binding& binding);
    static std::shared_ptr<Map::MapLevelBase> LevelBaseOf(const Binding& binding);
    static void LoadLevel(const Binding& binding, const std::shared_ptr<Map::MapLevelBase>& level);
    // Asks the MapAsset for the thumbnail; the callback checks the map id.
    void RequestThumbnail();
    void OnThumbnail(const std::shared_ptr<engine::Texture>& texture, const std::string& mapId);
    void ShowThumbnailFailed();
    void RetryThumbnail();
    void FillNewMapTables();
    void SetLockShown(bool shown);
    void Listen();
    void StopListening();

    // The thumbnail is shown, or its load failed (retry mark up); a request is outstanding.
    bool thumbnailShown_ = false;
    bool thumbnailFailed_ = false;
    bool waitingThumbnail_ = false;
    // The language listener is registered.
    bool listening_ = false;
    // The listener id of the button's tap.
    int tapListener_ = 0;
};

}  // namespace ph
