/*
 * Turns the state of a level's asset files into a progress number, a failed flag and a retry, for
 * a single picture or for a day's list of events levels. HasFailed and Retry pick files by the
 * same test, so a retry starts the files that made the flag true. Nothing is cached here: the
 * shared assets are read again on each call, so answers may differ from one call to the next.
 */
#include "game/content/EventsMapAsset.h"
#include "game/content/MapAsset.h"
#include "screens/levels/ShowProgressLevelEvents.h"
#include "screens/levels/ShowProgressLevelMain.h"

namespace ph {
namespace {

// The file's latest run failed and it is still missing.
bool Failed(const std::shared_ptr<LevelIndependentAssets>& file) {
    // A stored file does not count, even if its state still reads DownloadFail. A null file is no
    // failure either.
    return file && !file->IsSaveComplete() && file->AssetState() == LevelAssetState::DownloadFail;
}

void RetryIfFailed(const std::shared_ptr<LevelIndependentAssets>& file) {
    if (Failed(file)) file->RetryNow(true);
}

}  // namespace

ShowProgressLevelMain::ShowProgressLevelMain(std::shared_ptr<MapAsset> mapAsset, Action openLevel)
    : mapAsset_(std::move(mapAsset)), OpenLevelActon_(std::move(openLevel)) {}

void ShowProgressLevelMain::OnShow() {
    if (mapAsset_) mapAsset_->TryMoveFirst();
}

float ShowProgressLevelMain::GetProgress() const {
    return mapAsset_ ? mapAsset_->DownLoadProgress() : 0.0f;
}

bool ShowProgressLevelMain::HasFailed() const {
    if (!mapAsset_) return false;
    const MapAsset& m = *mapAsset_;
    return Failed(m.currentMapAsset()) || Failed(m.currentSceneAsset()) || Failed(m.currentAdapterAsset()) ||
           Failed(m.currentTreasurePosAsset()) || Failed(m.currentThumbnailAsset());
}

void ShowProgressLevelMain::Retry() {
    if (!mapAsset_) return;
    const MapAsset& m = *mapAsset_;
    // Takes addresses to avoid copying the shared pointers, so the accessors must return
    // references, not values.
    for (const auto* file : {&m.currentMapAsset(), &m.currentSceneAsset(), &m.currentAdapterAsset(),
                             &m.currentTreasurePosAsset(), &m.currentThumbnailAsset()})
        RetryIfFailed(*file);
}

ShowProgressLevelEvents::ShowProgressLevelEvents(std::vector<std::shared_ptr<EventsMapAsset>> allAssets,
                                                 Action openLevel)
    : AllAssets_(std::move(allAssets)), OpenLevelActon_(std::move(openLevel)) {}

float ShowProgressLevelEvents::GetProgress() const {
    // Also keeps the division below from becoming 0 / 0, which is NaN.
    if (AllAssets_.empty()) return 1.0f;
    float sum = 0;
    // A null entry adds nothing but stays in the divisor: 1, 0.5 and null give 1.5 / 3 = 0.5.
    for (const auto& asset : AllAssets_)
        if (asset) sum += asset->DownLoadProgress();
    return sum / static_cast<float>(AllAssets_.size());
}

bool ShowProgressLevelEvents::HasFailed() const {
    for (const auto& a : AllAssets_)
        if (a && (Failed(a->currentMapAsset()) || Failed(a->currentSceneAsset()) || Failed(a->currentAdapterAsset())))
            return true;
    return false;
}

void ShowProgressLevelEvents::Retry() {
    for (const auto& a : AllAssets_) {
        if (!a) continue;
        RetryIfFailed(a->currentMapAsset());
        RetryIfFailed(a->currentSceneAsset());
        RetryIfFailed(a->currentAdapterAsset());
    }
}

}  // namespace ph
