/*
 * Builds the five entries of one picture, then answers questions about them and starts their
 * downloads by looping over FourFiles or FiveFiles. Create checks the input, constructs the object
 * and runs Init, and hands the picture out only when all five entries exist, so the other methods
 * can use them without null checks. TryGetThumbnailAsset picks between the held texture, a load
 * and a download; a finished download comes back through OnThumbnailSaved to GetThumbnailAsset.
 * Loads that end later test life_ before they touch the picture.
 */
#include "game/content/MapAsset.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/core/DataPath.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/core/GameLog.h"
#include "framework/storage/FileUtil.h"
#include "game/content/MapAssetMgr.h"
#include "game/content/PackagePictureConfig.h"

namespace ph {
namespace {

constexpr const char* kTag = "MapAsset";
// Logged without a tag whenever a thumbnail load ends with no texture, after the specific reason
// where there is one here.
constexpr const char* kThumbnailMissing = "加载缩略图资源为空";

// Makes a std::string of a name constant, since a string_view cannot be appended to a string with
// + before C++26.
std::string Name(std::string_view name) {
    return std::string(name);
}

}  // namespace

std::shared_ptr<MapAsset> MapAsset::Create(MapAssetMgr& registry,
                                           std::shared_ptr<const OneTypesLevelConfig> levelConfig,
                                           const ph::LevelData& levelData) {
    // A null catalogue is refused silently; the other refusals below are logged.
    if (!levelConfig) return nullptr;
    const ph::ELevelType type = levelConfig->LevelsType();
    if (type != ph::ELevelType::Find_It && type != ph::ELevelType::Match) {
        GameLog::LogError(kTag,
                          "a picture belongs to a find-it or a match catalogue, not to " + ToString(type));
        return nullptr;
    }
    // Checked before any entry is made, so a refused picture leaves nothing behind.
    if (!engine::DataPath::IsSafeName(levelData.map_id) ||
        !engine::DataPath::IsSafeName(levelData.thumbnail + ".png")) {
        GameLog::LogError(kTag, "refused a picture whose map id or thumbnail is not a safe file name");
        return nullptr;
    }
    // make_shared needs a public constructor; the private Key type keeps other code from calling
    // it.
    auto picture = std::make_shared<MapAsset>(Key{}, std::move(levelConfig), levelData);
    // When an entry is refused, the half-filled picture is destroyed here, and its destructor
    // copes with the entries that are still null.
    if (!picture->Init(registry)) return nullptr;
    return picture;
}

// The order of the members matters: levelID_ is copied before the parameter is moved from, and the
// URLs are computed from the members levelConfig_ and levelData_, which must be set by then. A
// null levelConfig would be dereferenced here, which is why Create rejects it first.
MapAsset::MapAsset(Key, std::shared_ptr<const OneTypesLevelConfig> levelConfig, ph::LevelData levelData)
    : levelID_(levelData.map_id),
      levelConfig_(std::move(levelConfig)),
      levelData_(std::move(levelData)),
      mapUrl_(levelConfig_->GetMapUrl(levelData_)),
      sceneUrl_(levelConfig_->GetSceneUrl(levelData_)),
      adapterUrl_(levelConfig_->GetAdapterUrl(levelData_)),
      treasurePosUrl_(levelConfig_->GetTreasurePosUrl(levelData_)),
      thumbnailUrl_(levelConfig_->GetThumbnailUrl(levelData_)) {}

bool MapAsset::Init(MapAssetMgr& registry) {
    const std::string& m = levelID_;
    const bool packaged = IsPackageAsset();
    // Packaging is decided separately for archives and thumbnail: a listed picture other than
    // "ocean" gets a packaged thumbnail, but its other four files are not packaged.
    const bool archivesPackaged = packaged && m == _packageABAsset;
    const bool match = GetLevelType() == ph::ELevelType::Match;
    const auto other = EAssetType::Other;

    // The third argument is the id that entries are shared by, the fourth the file name. For map
    // id "ocean" they are "ocean_MapAsset" and "MapAsset".
    map_ = registry.GetOrCreateLevelIndependentAssets(m, mapUrl_, m + "_" + Name(_mapAsset), Name(_mapAsset),
                                                      archivesPackaged, other);
    scene_ = registry.GetOrCreateLevelIndependentAssets(m, sceneUrl_, m + "_" + Name(_sceneAsset),
                                                        Name(_sceneAsset), archivesPackaged, other);
    if (match) {
        // The match form needs its own id and its own file name, or it would share the entry of
        // the find-it form. For "ocean" the id is "ocean_AdapterAsset_match" and the file
        // "AdapterAssetMatch".
        adapter_ = registry.GetOrCreateLevelIndependentAssets(
            m, adapterUrl_, m + "_" + Name(_adapterAsset) + "_match", Name(_adapterAssetMatch),
            archivesPackaged, other);
        treasurePos_ = registry.GetOrCreateLevelIndependentAssets(
            m, treasurePosUrl_, m + "_" + Name(_treasurePosAsset) + "_match", Name(_treasurePosAssetMatch),
            archivesPackaged, other);
    } else {
        adapter_ = registry.GetOrCreateLevelIndependentAssets(m, adapterUrl_, m + "_" + Name(_adapterAsset),
                                                              Name(_adapterAsset), archivesPackaged, other);
        treasurePos_ =
            registry.GetOrCreateLevelIndependentAssets(m, treasurePosUrl_, m + "_" + Name(_treasurePosAsset),
                                                       Name(_treasurePosAsset), archivesPackaged, other);
    }
    const std::string thumbnailName = levelData_.thumbnail + ".png";
    // The id is the thumbnail name without the map id, so pictures that name the same thumbnail
    // ask the registry for the same id.
    thumbnailAsset_ = registry.GetOrCreateLevelIndependentAssets(
        m, thumbnailUrl_, thumbnailName, thumbnailName, packaged, EAssetType::Thumbnail);
    return map_ && scene_ && adapter_ && treasurePos_ && thumbnailAsset_;
}

MapAsset::~MapAsset() {
    // The entries are shared and can outlive the picture, while these handlers point at it.
    // RemoveAll is used because SetDownLoadAllAssetComplete may have subscribed the check several
    // times. Actions that callers passed to CacheAsset, CacheAssetOther or CoverAsset are not
    // taken off here.
    for (LevelIndependentAssets* entry : FiveFiles()) {
        entry->OnAssetSaveComplete().RemoveAll(Action(this, &MapAsset::CheckAllComplete));
        entry->OnAssetSaveComplete().RemoveAll(Action(this, &MapAsset::OnThumbnailSaved));
    }
}

// The pointers do not own the entries; they are good while the picture holds them. Null entries
// are left out, which matters only for a picture whose Init failed.
std::vector<LevelIndependentAssets*> MapAsset::FourFiles() const {
    std::vector<LevelIndependentAssets*> files;
    for (const auto* entry : {&map_, &scene_, &adapter_, &treasurePos_}) {
        if (*entry) files.push_back(entry->get());
    }
    return files;
}

std::vector<LevelIndependentAssets*> MapAsset::FiveFiles() const {
    std::vector<LevelIndependentAssets*> files = FourFiles();
    if (thumbnailAsset_) files.push_back(thumbnailAsset_.get());
    return files;
}

bool MapAsset::IsPackageAsset() const {
    const std::shared_ptr<const PackagePictureConfig> config = PackagePictureConfig::Instance();
    // Without a loaded configuration no picture counts as packaged.
    return config && config->IsPackagePicture(levelID_);
}

bool MapAsset::HaveOneAssetIsPackage() const {
    const auto files = FourFiles();
    return std::any_of(files.begin(), files.end(), [](const auto* f) { return f->IsPackageAsset(); });
}

bool MapAsset::ABIsPackageAsset() const {
    // Stays true until none of the four is used from the package. With three files live and only
    // the positions still packaged, OpenPath keeps giving packaged paths for all five.
    return levelID_ == _packageABAsset && HaveOneAssetIsPackage();
}

bool MapAsset::IsAllAssetSave2Local() const {
    const auto files = FourFiles();
    return std::all_of(files.begin(), files.end(), [](const auto* f) { return f->IsSaveComplete(); });
}

bool MapAsset::IsAllAssetAndThumbnailSave2Local() const {
    return IsAllAssetSave2Local() && thumbnailAsset_->IsSaveComplete();
}

bool MapAsset::HaveOneAssetSave2Local() const {
    const auto files = FourFiles();
    return std::any_of(files.begin(), files.end(), [](const auto* f) { return f->IsSaveComplete(); });
}

bool MapAsset::IsAllPreAssetSave2Local() const {
    const auto files = FiveFiles();
    return std::all_of(files.begin(), files.end(),
                       [](const auto* f) { return f->IsPreAssetsSaveComplete(); });
}

void MapAsset::CacheAsset(bool addFirst, const Action& succesAction) {
    // All handlers are added before the first download starts, so a save raised during a DownLoad
    // call already finds them on each of the four entries.
    for (LevelIndependentAssets* entry : FourFiles()) {
        if (succesAction) entry->OnAssetSaveComplete().Add(succesAction);
    }
    for (LevelIndependentAssets* entry : FourFiles()) entry->DownLoad(addFirst);
}

void MapAsset::CacheAssetOther(bool addFirst, const Action& succesAction) {
    for (LevelIndependentAssets* entry : {adapter_.get(), treasurePos_.get()}) {
        if (succesAction) entry->OnAssetSaveComplete().Add(succesAction);
    }
    adapter_->DownLoad(addFirst);
    treasurePos_->DownLoad(addFirst);
}

void MapAsset::CoverAsset(bool addFirst, const Action& succesAction) {
    for (LevelIndependentAssets* entry : FiveFiles()) {
        if (succesAction) entry->OnAssetSaveComplete().Add(succesAction);
    }
    for (LevelIndependentAssets* entry : FiveFiles()) entry->DownLoadCover(addFirst);
}

bool MapAsset::PreAssetsMoveToAssets(bool isMoveScene) {
    bool moved = false;
    for (LevelIndependentAssets* entry : {map_.get(), isMoveScene ? scene_.get() : nullptr, adapter_.get(),
                                          treasurePos_.get(), thumbnailAsset_.get()}) {
        if (entry != nullptr && FileUtil::Exists(entry->LocalPreResourcesPath())) {
            // The move is the left operand so that it runs even when an earlier file has moved;
            // with the operands swapped, || would skip the remaining files after the first
            // success.
            moved = entry->PreAssetsMoveToAssets() || moved;
        }
    }
    return moved;
}

void MapAsset::TryMoveFirst() {
    for (LevelIndependentAssets* entry : FiveFiles()) entry->TryMoveFirst();
}

void MapAsset::RefreshAllAssetState() {
    for (LevelIndependentAssets* entry : FourFiles()) entry->RefreshState();
}

float MapAsset::DownLoadProgress() const {
    float sum = 0;
    for (const LevelIndependentAssets* entry : FiveFiles()) sum += entry->DownLoadProgress();
    // With three of the five files stored this gives 3 / 5 = 0.6.
    return sum / 5.0f;
}

// Only subscribes and does not check at once: if all five files are stored already, the action
// waits for the next save.
void MapAsset::SetDownLoadAllAssetComplete(std::function<void()> action) {
    action_ = std::move(action);
    for (LevelIndependentAssets* entry : FiveFiles()) {
        entry->OnAssetSaveComplete().Add(Action(this, &MapAsset::CheckAllComplete));
    }
}

void MapAsset::CheckAllComplete() {
    if (!action_ || !IsAllAssetAndThumbnailSave2Local()) return;
    const std::function<void()> action = action_;  // the action may replace itself
    action();
}

void MapAsset::TryGetThumbnailAsset(ThumbnailCallback callback) {
    // A held texture is handed out without a reload, unlike in GetThumbnailAsset.
    if (thumbnail_) {
        if (callback) callback(thumbnail_, levelID_);
        return;
    }
    if (thumbnailAsset_->IsSaveComplete()) {
        // Adapts the callback to the texture-only form by adding the map id, which is copied into
        // the lambda.
        GetThumbnailAsset(
            [callback = std::move(callback), id = levelID_](std::shared_ptr<engine::Texture> texture) {
                if (callback) callback(std::move(texture), id);
            });
        return;
    }
    DownLoadThumbnailAsset(false, std::move(callback));
}

void MapAsset::DownLoadThumbnailAsset(bool addfirst, ThumbnailCallback callback) {
    // Empty callbacks are not queued, so OnThumbnailSaved can call each waiter unchecked. With no
    // waiter at all the file is downloaded but not loaded.
    if (callback) thumbnailWaiters_.push_back(std::move(callback));
    if (!thumbnailWatched_) {
        thumbnailWatched_ = true;
        thumbnailAsset_->OnAssetSaveComplete().Add(Action(this, &MapAsset::OnThumbnailSaved));
    }
    thumbnailAsset_->DownLoad(addfirst);
    // Serves the waiters when the file is stored by now and no save event may follow. If the event
    // has already served them, the list is empty and this does nothing.
    if (thumbnailAsset_->IsSaveComplete()) OnThumbnailSaved();
}

void MapAsset::OnThumbnailSaved() {
    // A save of the staged copy leaves the waiters waiting for the live one.
    if (thumbnailWaiters_.empty() || !thumbnailAsset_->IsSaveComplete()) return;
    // The list is emptied before the load starts, so a waiter that asks again from its callback
    // joins a new round and is not lost or called twice. The clear is needed because a moved-from
    // vector has no guaranteed content.
    std::vector<ThumbnailCallback> waiters = std::move(thumbnailWaiters_);
    thumbnailWaiters_.clear();
    GetThumbnailAsset(
        [waiters = std::move(waiters), id = levelID_](const std::shared_ptr<engine::Texture>& texture) {
            for (const auto& waiter : waiters) waiter(texture, id);
        });
}

void MapAsset::GetThumbnailAsset(TextureCallback callback) {
    if (thumbnail_ && callback) {
        // A copy keeps the texture alive during the call, even if the callback makes the picture
        // drop its own reference.
        const std::shared_ptr<engine::Texture> held = thumbnail_;
        callback(held);
    }
    // Dropped in every case: the file may have been replaced by the save that led here.
    thumbnail_.reset();
    if (thumbnailAsset_->IsPackageAsset()) {
        LoadPackagedThumbnail(std::move(callback));
    } else {
        LoadLiveThumbnail(std::move(callback));
    }
}

void MapAsset::LoadPackagedThumbnail(TextureCallback callback) {
    const std::string address = thumbnailAsset_->PackagePath();
    GameAssetMgr* assets = GameAssetMgr::Instance();
    if (assets == nullptr) {
        GameLog::LogError(kTag, "no asset manager to load the packaged thumbnail " + address);
        GameLog::LogError(kThumbnailMissing);
        return;
    }
    // The picture is the only owner of life_, so this reference expires with it. The callback
    // below has to test it before using the captured this.
    const std::weak_ptr<char> life = life_;
    try {
        // At once when the manager holds the texture already, else when its load ends.
        assets->LoadAssetAsync<engine::Texture>(
            address, [life, this, callback = std::move(callback)](std::shared_ptr<engine::Texture> texture) {
                if (life.expired()) return;
                if (!texture) {
                    // The asset manager has logged its failure; the callback does not run.
                    GameLog::LogError(kThumbnailMissing);
                    return;
                }
                thumbnail_ = texture;
                if (callback) callback(std::move(texture));
            });
    } catch (const std::exception& e) {
        // The address holds an asset of another type. Nothing is deleted: the copy is packaged.
        GameLog::LogError(kTag, e.what());
        GameLog::LogError(kThumbnailMissing);
    }
}

void MapAsset::LoadLiveThumbnail(TextureCallback callback) {
    const std::string path = thumbnailAsset_->LocalPath();
    std::string name = std::filesystem::path(path).filename().string();
    const std::weak_ptr<char> life = life_;
    // The worker gets copies of the path and name and no pointer to the picture, so it can finish
    // after the picture is gone. Its two failures travel as exceptions to the continuation.
    engine::RunAsync([path, name]() -> std::shared_ptr<engine::Texture> {
        const std::optional<FileUtil::Bytes> bytes = FileUtil::ReadFile(path);
        if (!bytes) throw std::runtime_error("no thumbnail file at " + path);
        std::shared_ptr<engine::Texture> texture =
            engine::Texture::LoadFromMemory(std::as_bytes(std::span(*bytes)), name);
        if (!texture) throw std::runtime_error("the thumbnail " + path + " is not a picture");
        return texture;
    })
        .ContinueWith([life, this, path, callback = std::move(callback)](
                          const engine::Task<std::shared_ptr<engine::Texture>>& loaded) {
            if (life.expired()) return;
            std::shared_ptr<engine::Texture> texture;
            try {
                // Result rethrows what the worker threw, so a missing file and undecodable data
                // both end in OnThumbnailLoadFailed.
                texture = loaded.Result();
            } catch (const std::exception& e) {
                OnThumbnailLoadFailed(path, e.what());
                return;
            }
            thumbnail_ = texture;
            if (callback) callback(std::move(texture));
        });
}

void MapAsset::OnThumbnailLoadFailed(const std::string& path, const std::string& why) {
    GameLog::LogError(kTag, why);
    // Also drops a texture that another load may have stored in the meantime, since the file
    // behind it is about to be deleted.
    thumbnail_.reset();
    // Deleted so that the next request downloads it again.
    if (engine::DataPath::IsInsideDataFolder(path) && FileUtil::Exists(path)) FileUtil::DeleteFile(path);
    GameLog::LogError(kThumbnailMissing);
}

}  // namespace ph
