#pragma once
// The download progress of the day's daily-events levels: the mean over the levels of each
// level's progress (map, scene and adapter). A list without levels has nothing to wait for and
// reads 1. Holds the levels (shared with the asset registry) and the open action.

#include <memory>
#include <vector>

#include "framework/views/ShowProgressLevelBase.h"

namespace ph {

class EventsMapAsset;

class ShowProgressLevelEvents : public ShowProgressLevelBase {
public:
    ShowProgressLevelEvents(std::vector<std::shared_ptr<EventsMapAsset>> allAssets, Action openLevel);

    const Action& OpenLevelActon() const override { return OpenLevelActon_; }
    // The events files keep their place in the queue.
    void OnShow() override {}
    float GetProgress() const override;
    bool HasFailed() const override;
    void Retry() override;

    const std::vector<std::shared_ptr<EventsMapAsset>>& AllAssets() const { return AllAssets_; }

private:
    // The day's levels (null entries count as not downloaded).
    std::vector<std::shared_ptr<EventsMapAsset>> AllAssets_;
    // The action that opens the first level.
    Action OpenLevelActon_;
};

}  // namespace ph
