#pragma once
// Watches a group of level files and runs one action when all of them are stored: the events tab
// watches the day's events files with it, then lets the home popups try their next popup.
//
//     auto files = std::make_shared<LevelIndependentAssetsList::AssetList>(
//         LevelIndependentAssetsList::AssetList{map, scene, adapter});
//     LevelIndependentAssetsList list;
//     list.InitData(files);
//     list.SetAssetsComplete([] { PopupWindowsMgr::TryShowView(); });
//
// The list is the caller's own (shared, not copied): entries the caller adds to it later count in
// the completion check, and AddData adds to it. The check runs on every save event of a watched
// file and runs the action whenever it finds every entry stored, so the action can run more than
// once (a staged replacement stored later runs it again); the action checks what it needs.
// Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "game/content/LevelIndependentAssets.h"

namespace ph {

class LevelIndependentAssetsList {
public:
    using AssetList = std::vector<std::shared_ptr<LevelIndependentAssets>>;

    LevelIndependentAssetsList() = default;
    // Takes the completion check off every file it was subscribed to.
    ~LevelIndependentAssetsList();
    LevelIndependentAssetsList(const LevelIndependentAssetsList&) = delete;
    LevelIndependentAssetsList& operator=(const LevelIndependentAssetsList&) = delete;

    // Keeps `assets` itself and subscribes the completion check to every entry in it (null
    // entries are skipped). A second call watches the new list instead of the first.
    void InitData(std::shared_ptr<AssetList> assets);
    // Adds an entry that is not in the list yet and subscribes the check to it; an entry already
    // in the list, or null, is ignored. Refused (logged) before InitData.
    void AddData(const std::shared_ptr<LevelIndependentAssets>& asset);
    // The action run when all entries are stored (replaces an earlier one).
    void SetAssetsComplete(std::function<void()> action);

    // The watched list (the one InitData was given); null before InitData.
    const std::shared_ptr<AssetList>& allAssets() const { return allAssets_; }
    // Every entry of the list is stored (a null entry never is).
    bool IsAllSaveComplete() const;

private:
    LevelIndependentAssets::Action CheckHandler() {
        return LevelIndependentAssets::Action(this, &LevelIndependentAssetsList::Check);
    }
    void Subscribe(const std::shared_ptr<LevelIndependentAssets>& asset);
    void Check();
    void StopWatching();

    // The caller's list of entries, shared.
    std::shared_ptr<AssetList> allAssets_;
    // The action run when the check finds every entry stored.
    std::function<void()> allAssetsComplete_;
    // The entries the check is subscribed to, once per subscription, so they can be undone.
    std::vector<std::weak_ptr<LevelIndependentAssets>> subscribed_;
};

}  // namespace ph
