/*
 * Subscribes one completion check to the save event of each non-null entry and runs the stored
 * action when that check finds the whole list stored. InitData starts the watch and AddData
 * extends it; both go through Subscribe, which records what StopWatching has to undo.
 */
#include "game/content/LevelIndependentAssetsList.h"

#include <algorithm>

#include "framework/core/GameLog.h"

namespace ph {

LevelIndependentAssetsList::~LevelIndependentAssetsList() {
    StopWatching();
}

void LevelIndependentAssetsList::StopWatching() {
    // The references are weak, so an entry that is already destroyed is skipped.
    for (const auto& weak : subscribed_) {
        if (const auto asset = weak.lock()) asset->OnAssetSaveComplete().Remove(CheckHandler());
    }
    subscribed_.clear();
}

void LevelIndependentAssetsList::Subscribe(const std::shared_ptr<LevelIndependentAssets>& asset) {
    asset->OnAssetSaveComplete().Add(CheckHandler());
    subscribed_.push_back(asset);
}

void LevelIndependentAssetsList::InitData(std::shared_ptr<AssetList> assets) {
    // Runs before the loop below, because afterwards it would take off the new subscriptions too.
    StopWatching();
    allAssets_ = std::move(assets);
    if (!allAssets_) return;
    for (const auto& asset : *allAssets_) {
        if (asset) Subscribe(asset);
    }
}

void LevelIndependentAssetsList::AddData(const std::shared_ptr<LevelIndependentAssets>& asset) {
    if (!allAssets_) {
        GameLog::LogError("LevelIndependentAssetsList", "AddData before InitData: the file is not watched");
        return;
    }
    if (!asset || std::find(allAssets_->begin(), allAssets_->end(), asset) != allAssets_->end()) return;
    allAssets_->push_back(asset);
    Subscribe(asset);
}

void LevelIndependentAssetsList::SetAssetsComplete(std::function<void()> action) {
    allAssetsComplete_ = std::move(action);
}

bool LevelIndependentAssetsList::IsAllSaveComplete() const {
    // An empty list counts as complete, a list that was not set yet does not.
    return allAssets_ && std::all_of(allAssets_->begin(), allAssets_->end(),
                                     [](const auto& a) { return a && a->IsSaveComplete(); });
}

void LevelIndependentAssetsList::Check() {
    if (!allAssetsComplete_ || !IsAllSaveComplete()) return;
    // A copy: the action may replace itself.
    const std::function<void()> action = allAssetsComplete_;
    action();
}

}  // namespace ph
