#pragma once
// The match level object: a picture on which every treasure kind stands twice; the player taps
// the two objects of a kind one after the other to remove the pair, and the picture is passed when
// every pair is gone. It reads the picture's pair-position file (the packaged text asset, else a
// local file), loads through the base's pipeline, restores or makes the progress record
// "<mapID>_Match" (where the randomly placed kinds stand in this play-through, which pairs are
// gone), sets the camera, places both objects of every pair not yet removed (registered for
// culling) and releases it all at unload. The play: the selection (enlarged, pulsing, drawn above
// the picture on the white backdrop), the match and its feedback, the magnifier hint and the pass.
//
//     auto level = std::make_shared<Map::MapLevelMatch>(
//         "ocean", mapPath, scenePath, adapterPath, "LevelResources/ocean_TreasurePosAssetMatch",
//         true, true, true, true);
//     LevelManager::Instance()->LoadLevel(level, onLoaded, {});
//
// Shared like every level object. The level owns the parsed pair-position file and its tables; the
// progress record is shared with the local-record store, which writes it; the placed objects belong
// to the picture's scene (held here by weak handles). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "game/content/map/MatchLevelData.h"
#include "game/content/map/MatchTreasuresData.h"
#include "play/level/MapLevelBase.h"

namespace ph {
class UseMagnifier;
}

namespace ph::Map {

class MapLevelMatch : public MapLevelBase {
public:
    // An integer in [minInclusive, maxExclusive): the draws of the arrangement and of the hint.
    using RandomSource = std::function<int(int minInclusive, int maxExclusive)>;

    // The sorting order of a selected object's first sprite renderer.
    static constexpr int kSelectedOrder = 7000;
    // The order an object without sprite renderers counts as.
    static constexpr int kNoRendererOrder = 700;
    // Seconds of each half of the selection pulse.
    static constexpr float kPulseSeconds = 0.618f;
    // The renderer of the hint circle, left out of every re-layering and bounds.
    static constexpr std::string_view kMagnifierCircle = "Magnifier_Circle";

    // The picture's map id, the paths of its map, scene and adapter archives and of its
    // pair-position file (an address of a text asset when isPkg, else a file), and whether each
    // archive ships with the app.
    MapLevelMatch(std::string mapID, std::string mapABPath, std::string mapLevelScenePath,
                  std::string treasuresABPath, std::string treasuresDataPath, bool mapAssetBundleIsPkg,
                  bool sceneAssetBundleIsPkg, bool adapterAssetBundleIsPkg, bool isPkg);

    ELevelType LevelType() const override { return ELevelType::Match; }
    GameType Type() const override { return GameType::Match; }
    const std::string& MapID() const override { return MapID_; }
    void SetMapID(const std::string& value) override { MapID_ = value; }
    const std::string& MapAssetBundlePath() const override { return MapAssetBundlePath_; }
    void SetMapAssetBundlePath(const std::string& value) override { MapAssetBundlePath_ = value; }
    const std::string& SceneAssetBundlePath() const override { return SceneAssetBundlePath_; }
    void SetSceneAssetBundlePath(const std::string& value) override { SceneAssetBundlePath_ = value; }
    const std::string& AdapterAssetBundlePath() const override { return AdapterAssetBundlePath_; }
    void SetAdapterAssetBundlePath(const std::string& value) override { AdapterAssetBundlePath_ = value; }

    // --- Loading ---

    // Reads and parses the pair-position file (the text asset when packaged, else the file), then
    // runs the base's LoadLevelBefore. A file that is missing, that the asset manager answers with
    // none, or that does not parse ends the load through the base's failure path.
    void LoadLevelBefore() override;
    // Parses `text` into the pair-position file. A local file that does not parse is deleted when
    // it is a downloaded one; the crash log gets "Match Read File Fail : ", the error log
    // "match宝藏坐标文件反序列化失败", each with the error's text; then it throws.
    void ParseMatchData(std::string_view text);
    // The level's set-up, in order: load time reported, statistics reset and the level clock
    // started, the interstitial timer (unless the lives feature is on), the three parent objects,
    // the record, the camera, the random then the fixed pairs, the colliders of
    // "TreasuresOnWhatAnimation" switched off.
    void OnSceneLoaded() override;
    // Restores the record "<mapId>_Match" (cached, else stored, else blank); with isRefreshData, or
    // when it lists no kind or every kind as found, replaces it by a fresh one (a new arrangement,
    // every placed kind unfound, saved at once). It becomes the current record.
    void GetLevelTreasuresData(const std::string& mapId, bool isRefreshData);
    // A new arrangement of the random kinds: the pair positions shuffled (RandomSortList), the
    // i-th random id given the i-th pair. Ids beyond the last pair get none ("坐标对数和宝藏数量不对"
    // logged once). None without a pair-position file.
    std::optional<engine::OrderedMap<std::string, MatchAPairPosData>> GetTreasuresAndPosDic();
    // Walks `list` in order, inserting each element into a new list at an index drawn from 0 to
    // that list's count inclusive.
    template <typename T>
    static std::vector<T> RandomSortList(const std::vector<T>& list, const RandomSource& random);
    // The camera: size orthographic_size (9 when 0), position (cameraPos, -10), the touch
    // manager's smallest size from the level configuration, then moved inside the touch area.
    void InitCamera();

    // --- Unloading ---

    // Hides the magnifier circle and the white backdrop.
    void OnUnLoadLevelBefore() override;
    // Releases the level: the clock and the interstitial timer stopped, the record saved at once,
    // the data, hint target, selection, tables, atlas and record dropped.
    void OnUnLoadLeveled() override;

    // --- Play ---

    // The display name from the file's nameAndILData; the id itself without one.
    std::string GetItemName(const std::string& itemName) override;
    // A tap on a placed object: selects it, or matches it with the selected twin.
    void FindItem(engine::Transform* _transform) override;
    // The picture is passed (the success action of the last match).
    void OnPassMap() override;
    // The magnifier hint: the selection's twin, else a random unfound pair.
    void MagnifierFindItem() override;
    // True once a pair has been matched.
    bool IsContinue() override { return allPassCount() > 0; }
    // The thumbnail of a kind from the adapter archive's "TreasuresAtlas", cached per name; none
    // (logged "获取宝藏缩略图失败") when it cannot be had.
    engine::SpritePtr GetThumbnailSprite(const std::string& itemName);
    // Matches the first pair, in placing order, not yet removed (the HUD's debug button).
    void DebugFindItem();
    // Whether the hint has something to show: the selection's twin, or an unfound placed pair.
    // The HUD spends a magnifier only then.
    bool HasHintTarget() const;

    // Shows `item` as selected: the previous selection restored, `item` at order 7000, pulsing.
    void TreasureScale(engine::Transform* item);
    // Gives every sprite renderer under `obj` but "Magnifier_Circle" the order layer + (its order -
    // the first renderer's order). Nothing without renderers.
    static void Modify_Layer(engine::Transform* obj, int layer);
    // The order of the first sprite renderer under `obj`; 700 without one.
    static int GetLayer(engine::Transform* obj);
    // The match feedback: two icon flights from pos1 and pos2 (picture world) into the kind's cell
    // (the second one completes it and runs successAction), the found label, the progress text.
    void FindItemAnim(const std::string& id, engine::Vector3 pos1, engine::Vector3 pos2,
                      std::function<void()> successAction);

    // --- State ---

    // Pairs in the picture / pairs removed (0 without a record).
    int allNeedFindCount() const;
    int allPassCount() const;
    const std::shared_ptr<MatchTreasuresData>& CurLevelTreasuresData() const { return curLevelTreasuresData; }
    const engine::OrderedMap<std::string, ItemDatas>& AllItemTransform() const { return allItemTransform; }
    const ItemData& OneFindItem() const { return oneFindItem; }
    const MatchLevelData* TreasurePosAssetMatchData() const {
        return TreasurePosAssetMatchData_ ? &*TreasurePosAssetMatchData_ : nullptr;
    }
    const std::string& TreasurePosAssetMatchPath() const { return TreasurePosAssetMatchPath_; }
    bool TextIsPkg() const { return textIsPkg; }
    // The level manager's magnifier circle; null without one.
    ph::UseMagnifier* UseMagnifier() const;
    // The draws of the arrangement and of the hint (engine::Random by default).
    void SetRandomSource(RandomSource random) { random_ = std::move(random); }

private:
    // Reads the packaged pair-position text, then runs the base's LoadLevelBefore.
    static engine::Routine ReadPackagedMatchData(std::shared_ptr<MapLevelMatch> self);
    // Places both objects of every pair of `pairs` not removed yet under `parent`.
    void PlacePairs(const engine::OrderedMap<std::string, MatchAPairPosData>& pairs, engine::Transform* parent);
    // One copy of the template `id` under `parent` at `at`, effect Match, orders from at.sortingOrder.
    engine::Transform* PlaceOne(const engine::Prefab& prefab, engine::Transform* parent, const MatchPosData& at);
    // The pair is gone: feedback, record, selection cleared.
    void Match(const std::string& id, engine::Transform* selected, engine::Transform* tapped);
    // One half of the selection pulse (to `large` or back to 1); each starts the other until the
    // object's tweens are stopped.
    static void Pulse(engine::Transform* item, engine::Vector3 large, bool enlarge);
    // The other object of the selected kind; none when the kind has no placed pair.
    engine::Transform* Twin(const ItemData& selection) const;
    // The unfound kinds with placed objects, in record order (the random hint's choices).
    std::vector<std::string> HintKinds() const;

    // The picture's map id.
    std::string MapID_;
    // The map archive's path.
    std::string MapAssetBundlePath_;
    // The adapter archive's path (one template per kind, "TreasuresAtlas").
    std::string AdapterAssetBundlePath_;
    // The scene archive's path.
    std::string SceneAssetBundlePath_;
    // The pair-position file ships with the app (a text asset's address) rather than lying in a file.
    bool textIsPkg = false;
    // The pair-position file's address or path.
    std::string TreasurePosAssetMatchPath_;
    // The parsed pair-position file; none before loading and after unloading.
    std::optional<MatchLevelData> TreasurePosAssetMatchData_;
    // The current selection; an empty name means none.
    ItemData oneFindItem;
    // Both objects of every pair placed at load, by kind, in placing order.
    engine::OrderedMap<std::string, ItemDatas> allItemTransform;
    // The adapter archive's "TreasuresAtlas", loaded on first use.
    engine::AssetPtr<engine::SpriteAtlas> currentTreasureSpriteAtlas;
    // The thumbnails asked for so far, by kind.
    std::map<std::string, engine::SpritePtr> currentLeveSprites;
    // The progress record of this picture; shared with the local-record store.
    std::shared_ptr<MatchTreasuresData> curLevelTreasuresData;
    // The object the last hint chose; cleared once the circle is on it.
    engine::Ref<engine::Transform> findTran;
    // The object last shown as selected, and its first renderer's order before.
    engine::Ref<engine::Transform> lastTransform;
    int lastLayer = 0;
    // The enlarged scale of the selection pulse.
    engine::Vector3 DischargeValue{1.5f, 1.5f, 1};
    // The scene's parents "RandomTreasures", "Treasures" and "TreasuresOnWhatAnimation".
    engine::Ref<engine::Transform> randomTransform;
    engine::Ref<engine::Transform> treasuresTransform;
    engine::Ref<engine::Transform> treasuresOnWhatAnimation;
    // The draws of the arrangement and of the hint.
    RandomSource random_;
};

template <typename T>
std::vector<T> MapLevelMatch::RandomSortList(const std::vector<T>& list, const RandomSource& random) {
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const T& item : list) {
        const int index = random(0, static_cast<int>(sorted.size()) + 1);
        sorted.insert(sorted.begin() + index, item);
    }
    return sorted;
}

}  // namespace ph::Map
