#pragma once
// The player's progress through one catalogue level, and through one level type. Both are parts of
// the player record (PlayerData), which PlayerDataMgr owns; a level entry stays where it is while
// its list grows, so a held PlayerLevelData* is valid until the record is replaced.

#include <deque>
#include <iterator>
#include <optional>
#include <vector>

#include "game/content/ELevelType.h"

namespace ph {

class OneTypesLevelConfig;

class PlayerLevelData {
public:
    bool isOpened = false;  // the stored opened flag
    int Index = 0;
    int PassedTimes = 0;

    // Opened by the find-it progress n (the number of the find-it level the player is at):
    // false before n, true after it, the stored flag at it; computing it stores the flag.
    bool IsOpened();
    // Stores a changed value and saves the player record.
    void SetIsOpened(bool opened);
    bool IsUnlocked(int unlockedCount) const { return unlockedCount >= Index; }
    bool IsPassed() const { return PassedTimes > 0; }

    template <typename V>
    void Fields(V& v) {
        v("isOpened", isOpened);
        v("Index", Index);
        v("PassedTimes", PassedTimes);
        // Read after "isOpened", so the flag ends with this value; reading never saves.
        v.Property(
            "IsOpened", [this] { return IsOpened(); }, [this](bool b) { isOpened = b; });
    }
};

class PlayerThisTypeLevelData {
public:
    ELevelType LevelType = ELevelType::Find_It;
    int PlayedLevelCount = 0;
    // One entry per catalogue level, none until initialised. A deque, so appending the levels of a
    // grown catalogue never moves the entries already handed out.
    std::optional<std::deque<PlayerLevelData>> PlayerLevelDataList;

    PlayerThisTypeLevelData() = default;
    explicit PlayerThisTypeLevelData(ELevelType type) : LevelType(type) {}

    int LevelCount() const { return PlayerLevelDataList ? static_cast<int>(PlayerLevelDataList->size()) : 0; }
    // Brings the entries in line with the catalogue: one per catalogue level, Index set, counts kept.
    void InitPlayerThisTypeLevelData(const OneTypesLevelConfig* config);
    PlayerLevelData* GetFirstLevel();
    // Null when there is no entry at `levelIndex`.
    PlayerLevelData* GetPlayerLevelData(int levelIndex);
    // PlayedLevelCount + 1 (held at the largest int).
    void AddPlayedLevelCount();
    // PassedTimes of the entry at `index`; 0 (logged) when there is none.
    int GetLevelPassed(int index);

    template <typename V>
    void Fields(V& v) {
        v("LevelType", LevelType);
        v("PlayedLevelCount", PlayedLevelCount);
        // Written and read as a plain list (null when there is none).
        v.Property(
            "PlayerLevelDataList",
            [this] {
                std::optional<std::vector<PlayerLevelData>> list;
                if (PlayerLevelDataList) list.emplace(PlayerLevelDataList->begin(), PlayerLevelDataList->end());
                return list;
            },
            [this](std::optional<std::vector<PlayerLevelData>> list) {
                if (!list) {
                    PlayerLevelDataList.reset();
                    return;
                }
                PlayerLevelDataList.emplace(std::make_move_iterator(list->begin()), std::make_move_iterator(list->end()));
            });
        v.WriteOnly("LevelCount", LevelCount());
    }
};

}  // namespace ph
