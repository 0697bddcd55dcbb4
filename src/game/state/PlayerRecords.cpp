/*
 * Decides whether a level counts as opened, keeps a level list in step with its catalogue and
 * turns reward texts into bonus items. The opened state is worked out from the find-it progress
 * held by PlayerDataMgr and written back into the entry as a side effect, so asking for it can
 * change the record. Index lookups share one bounds check, and reward texts pass through two small
 * helpers that refuse anything but a whole number.
 */
#include <charconv>
#include <string>

#include "framework/core/GameLog.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/BonusItem.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/PlayerLevelData.h"
#include "game/state/SaturatingAdd.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

// With n = 3, the entry of Index 1 (number 2) becomes opened, Index 3 (number 4) becomes closed,
// and Index 2 (number 3) answers with its stored flag. The flag is overwritten in memory only; no
// save is made here.
bool PlayerLevelData::IsOpened() {
    const int n = PlayerDataMgr::Instance().GetFindItPlayLevelCount();
    // Index + 1, kept from wrapping for an index read from a file.
    const int number = AddSaturated(Index, 1);
    if (n < number) {
        isOpened = false;
        return false;
    }
    if (number < n) {
        isOpened = true;
        return true;
    }
    return isOpened;
}

// Compares with the stored flag, not with IsOpened(), so an unchanged flag costs no save.
void PlayerLevelData::SetIsOpened(bool opened) {
    if (isOpened == opened) return;
    isOpened = opened;
    PlayerDataMgr::Instance().SaveOrCreatPlayerData();
}

// A null config counts as zero levels but still leaves an empty list in place. Entries beyond the
// catalogue's count are kept.
void PlayerThisTypeLevelData::InitPlayerThisTypeLevelData(const OneTypesLevelConfig* config) {
    const int count = config ? config->LevelCount() : 0;
    if (!PlayerLevelDataList) PlayerLevelDataList.emplace();
    auto& list = *PlayerLevelDataList;
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(list.size()) <= i) list.emplace_back();
        list[static_cast<std::size_t>(i)].Index = i;
    }
    // Moves on by at most one level per call: with PlayedLevelCount 5 and entry 5 already passed,
    // it becomes 6. With only five entries, index 5 is out of range and the count stays.
    if (LevelType == ELevelType::Find_It && PlayedLevelCount >= 0 &&
        PlayedLevelCount < static_cast<int>(list.size()) &&
        list[static_cast<std::size_t>(PlayedLevelCount)].PassedTimes > 0) {
        PlayedLevelCount += 1;
    }
}

PlayerLevelData* PlayerThisTypeLevelData::GetFirstLevel() {
    if (!PlayerLevelDataList || PlayerLevelDataList->empty()) return nullptr;
    return &PlayerLevelDataList->front();
}

PlayerLevelData* PlayerThisTypeLevelData::GetPlayerLevelData(int levelIndex) {
    if (!PlayerLevelDataList || levelIndex < 0 || levelIndex >= static_cast<int>(PlayerLevelDataList->size())) {
        return nullptr;
    }
    return &(*PlayerLevelDataList)[static_cast<std::size_t>(levelIndex)];
}

int PlayerThisTypeLevelData::GetLevelPassed(int index) {
    if (PlayerLevelData* level = GetPlayerLevelData(index)) return level->PassedTimes;
    const std::string line = "获取通关次数出错 no level at index " + std::to_string(index);
    GameLog::LogError(line);
    FirebaseUtil::CrashReportLog(line);
    return 0;
}

void PlayerThisTypeLevelData::AddPlayedLevelCount() { PlayedLevelCount = AddSaturated(PlayedLevelCount, 1); }

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A 32-bit integer as texts are usually read: blanks around it, an optional "+" or "-" straight
// before the digits, nothing else; out-of-range values do not read.
bool ReadInt(std::string_view text, int& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        // from_chars takes a minus but no plus, so the plus is removed by hand; "+-5" has to be
        // refused here or it would read as -5.
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return false;
    }
    if (text.empty()) return false;
    int value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text refuses "12x", where from_chars stops after 12.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace

// Splits at the first comma: "Coin, 5" gives Coin and 5, while "Coin,5,6" is refused because "5,6"
// is no number. An id that is neither a number nor a listed name keeps the item's initial id.
std::optional<BonusItem> BonusItem::Parse(std::string_view rewardStr) {
    const std::size_t comma = rewardStr.find(',');
    if (comma == std::string_view::npos) {
        GameLog::LogError("BonusItem refuses \"" + std::string(rewardStr) + "\": no comma");
        return std::nullopt;
    }
    const std::string_view idText = Trim(rewardStr.substr(0, comma));
    const std::string_view numText = rewardStr.substr(comma + 1);
    BonusItem item;
    if (!ReadInt(numText, item.num)) {
        GameLog::LogError("BonusItem refuses \"" + std::string(rewardStr) + "\": the count is not a number");
        return std::nullopt;
    }
    int id = 0;
    if (ReadInt(idText, id)) {
        item.id = static_cast<PropsType>(id);
    } else if (idText == "Coin") {
        item.id = PropsType::Coin;
    } else if (idText == "Magnifier") {
        item.id = PropsType::Magnifier;
    } else if (idText == "Hourglasses") {
        item.id = PropsType::Hourglasses;
    }
    return item;
}

BonusItem::BonusItem(std::string_view rewardStr) {
    if (auto parsed = Parse(rewardStr)) *this = *parsed;
}

}  // namespace ph
