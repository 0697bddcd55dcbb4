#pragma once
// Watches a group of level files and runs one action when all of them are stored: the events tab
// watches the day's events files with it, then lets the home popups try their next popup.
//
//     LevelIndependentAssetsList list;
//     list.InitData({map, scene, adapter});
//     list.SetAssetsComplete([] { PopupWindowsMgr::TryShowView(); });
//
// The check runs on every save of a watched file. The action runs when the check first finds
// every file stored, and again only after a check has found the group incomplete, so the
// downloads of staged replacements do not run it over and over. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "game/content/LevelIndependentAssets.h"

namespace ph {

class LevelIndependentAssetsList {
public:
    LevelIndependentAssetsList() = default;
    // Stops watching.
    ~LevelIndependentAssetsList();
    LevelIndependentAssetsList(const LevelIndependentAssetsList&) = delete;
    LevelIndependentAssetsList& operator=(const LevelIndependentAssetsList&) = delete;

    // Watches these files (instead of any watched before). Null entries are skipped.
    void InitData(std::vector<std::shared_ptr<LevelIndependentAssets>> assets);
    // Watches one more file; a file already watched is ignored.
    void AddData(const std::shared_ptr<LevelIndependentAssets>& asset);
    // The action run when all files are stored (replaces an earlier one).
    void SetAssetsComplete(std::function<void()> action);

    const std::vector<std::shared_ptr<LevelIndependentAssets>>& allAssets() const { return allAssets_; }
    // Every watched file is stored.
    bool IsAllSaveComplete() const;

private:
    LevelIndependentAssets::Action CheckHandler() {
        return LevelIndependentAssets::Action(this, &LevelIndependentAssetsList::Check);
    }
    void Check();
    void StopWatching();

    std::vector<std::shared_ptr<LevelIndependentAssets>> allAssets_;
    std::function<void()> allAssetsComplete_;
    // The action has run for the current completion.
    bool reported_ = false;
};

}  // namespace ph
