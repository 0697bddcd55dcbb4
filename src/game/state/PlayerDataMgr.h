#pragma once
// Owns the player record for the whole run: loads it at start, falls back to a default record when
// the file cannot be read (keeping the bad file aside), and saves the whole file on every change.
// A save that fails leaves the record marked unsaved: the next change writes it, and so does the
// app's losing focus, pausing or quitting. Counts saturate at the largest int instead of wrapping.

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/objects/Component.h"
#include "framework/core/Singleton.h"
#include "game/content/ELevelType.h"
#include "game/state/BonusItem.h"
#include "game/state/PlayerData.h"

namespace ph {

class OneTypesLevelConfig;
class CloudPlayerData;

class PlayerDataMgr : public Singleton<PlayerDataMgr> {
public:
    PlayerDataMgr();

    // The record; a default record until ReadPlayerData replaces it.
    PlayerData playerData;

    // ReadPlayerData, then the progress repair in the background.
    void InitData();
    void ReadPlayerData();
    // Writes the record atomically; false when the write failed, which is logged as an error and
    // leaves the record marked unsaved.
    bool SaveOrCreatPlayerData();
    // Writes the record when its last save failed; true when nothing is left unsaved.
    bool SaveIfUnsaved();
    // Whether the record in memory has changes that its last save could not write.
    bool HasUnsavedChanges() const { return unsaved_; }
    const std::string& JsonPath() const { return JsonPath_; }

    // Progress.
    void InitThisType(const OneTypesLevelConfig& stageLevelConfig, bool save);
    // The entry of a type, made from the type's catalogue (no catalogue: no levels) when missing.
    PlayerThisTypeLevelData& GetPlayerThisTypeLevelData(ELevelType levelType);
    // The 1-based number of the find-it level the player is at.
    int GetFindItPlayLevelCount();
    bool GetIsPlayedLevel(ELevelType levelType, int levelIndex);
    void CompleteLevel(ELevelType levelType, int levelIndex, bool isLockNextLevel);
    void AddPlayerLevelCount(bool save);
    void AddMainLevelCount(bool save);
    // Raises the find-it played count to the number of passed levels once the asset cache is ready.
    engine::Task<void> TryFixPlayerMainProgress();
    // Overwrites local progress from the player's cloud document.
    void RestorePlayerProgress(const CloudPlayerData& cloud);

    // Coins and props.
    int Coin() const { return playerData.Coin; }
    void SetCoin(int value);
    int MagnifierCount() const { return playerData.MagnifierCount; }
    void SetMagnifierCount(int value);
    int TimerCount() const { return playerData.TimerCount; }
    void SetTimerCount(int value);
    // Coin + count (and the bought or earned counter + count), held at the largest int.
    void AddCoin(const std::string& category, int count, bool isIapCoin);
    // Spends coins; refused (false, nothing changed or reported) when the balance cannot cover it.
    bool CostCoin(const std::string& category, int count);
    void CheatSetCoin(int value) { SetCoin(value); }
    // The count of a prop; -1 for any other id, coins included.
    int GetItemCount(PropsType id) const;
    void SetItemCount(PropsType id, int count);
    void GetBonus(const std::vector<BonusItem>& bonusItems, const std::string& category);
    void GetBonus(const BonusItem& bonusItem, const std::string& category);

    // Flags and identity.
    bool IsNoAD() const { return playerData.IsNoAd; }
    void SetIsNoAD(bool value);
    void SetPlayerIsPayer(bool isPayer);
    // Adds a finite amount (others are refused, logged); the total stays a finite number.
    void AddPlayerPayMoney(double payMoney);
    bool HasFreeTrial() const { return playerData.HasFreeTrial; }
    void SetUUID(const std::string& uuid);

    // For tests: a default record, and the record path of the current data folder.
    void ResetForTests();

    // The find-it played count without creating anything (used while the record is written).
    int FindItPlayedCountNoCreate() const;
    bool writing() const { return writing_; }

private:
    PlayerThisTypeLevelData* FindType(ELevelType type);
    // Adds the entry of a type from its catalogue (no catalogue: no levels).
    PlayerThisTypeLevelData& MakeType(ELevelType type, bool save);
    void RestorePlayerTypeProgress(ELevelType type, const std::vector<int>& passes, int count);
    void RepairPlayedCount(PlayerThisTypeLevelData& entry, bool logIt);
    // Puts the component that saves an unsaved record on focus loss, pause and quit in place.
    void EnsureFlushHook();

    // The record's file: the data folder plus "/PlayerData/Data.json".
    std::string JsonPath_;
    // True while the record is being serialised (the opened rule then creates nothing).
    bool writing_ = false;
    // True when the last save failed, so the record in memory is ahead of its file.
    bool unsaved_ = false;
    // The flush component, once a failed save has put it in place; empty when it is gone.
    engine::Ref<engine::Component> flushHook_;
};

}  // namespace ph
