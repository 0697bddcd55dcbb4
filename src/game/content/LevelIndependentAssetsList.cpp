#include "game/content/LevelIndependentAssetsList.h"

#include <algorithm>

namespace ph {

LevelIndependentAssetsList::~LevelIndependentAssetsList() {
    StopWatching();
}

void LevelIndependentAssetsList::StopWatching() {
    for (const auto& asset : allAssets_) asset->OnAssetSaveComplete().Remove(CheckHandler());
    allAssets_.clear();
}

void LevelIndependentAssetsList::InitData(std::vector<std::shared_ptr<LevelIndependentAssets>> assets) {
    StopWatching();
    reported_ = false;
    for (auto& asset : assets) AddData(asset);
}

void LevelIndependentAssetsList::AddData(const std::shared_ptr<LevelIndependentAssets>& asset) {
    if (!asset || std::find(allAssets_.begin(), allAssets_.end(), asset) != allAssets_.end()) return;
    allAssets_.push_back(asset);
    asset->OnAssetSaveComplete().Add(CheckHandler());
    if (!asset->IsSaveComplete()) reported_ = false;
}

void LevelIndependentAssetsList::SetAssetsComplete(std::function<void()> action) {
    allAssetsComplete_ = std::move(action);
    reported_ = false;
}

bool LevelIndependentAssetsList::IsAllSaveComplete() const {
    return std::all_of(allAssets_.begin(), allAssets_.end(),
                       [](const auto& a) { return a->IsSaveComplete(); });
}

void LevelIndependentAssetsList::Check() {
    if (!IsAllSaveComplete()) {
        reported_ = false;
        return;
    }
    if (reported_ || !allAssetsComplete_) return;
    reported_ = true;
    // A copy: the action may replace itself.
    const std::function<void()> action = allAssetsComplete_;
    action();
}

}  // namespace ph
