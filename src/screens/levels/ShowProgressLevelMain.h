#pragma once
// The download progress of a find-it or match picture: the mean over its five files (map, scene,
// adapter, treasure positions, thumbnail), so a picture whose thumbnail is still missing reads
// below 1. Made by a level card over the card's MapAsset (shared with the asset registry) with
// the card's open action.

#include <memory>

#include "framework/views/ShowProgressLevelBase.h"

namespace ph {

class MapAsset;

class ShowProgressLevelMain : public ShowProgressLevelBase {
public:
    ShowProgressLevelMain(std::shared_ptr<MapAsset> mapAsset, Action openLevel);

    const Action& OpenLevelActon() const override { return OpenLevelActon_; }
    // MapAsset::TryMoveFirst when there is a picture.
    void OnShow() override;
    // MapAsset::DownLoadProgress; 0 without a picture.
    float GetProgress() const override;
    // One of the five files that is not stored ended its latest run failed.
    bool HasFailed() const override;
    // Starts every failed file of the five again, at the front.
    void Retry() override;

    const std::shared_ptr<MapAsset>& mapAsset() const { return mapAsset_; }

private:
    // The picture whose files are watched.
    std::shared_ptr<MapAsset> mapAsset_;
    // The action that opens the level.
    Action OpenLevelActon_;
};

}  // namespace ph
