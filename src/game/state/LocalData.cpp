/*
 * Changes the local flags and writes the whole object back to its JSON file after a change. It
 * also times the rate prompt by comparing the stored stamp with the current time, using a
 * configured gap in days.
 */
#include "game/state/LocalData.h"

#include <memory>

#include "engine/data/JsonUtility.h"
#include "framework/config/GameConfig.h"
#include "framework/core/TimeUtil.h"
#include "framework/storage/FileTools.h"
#include "game/config/GameRateConfig.h"
#include "game/state/GameDefine.h"

namespace ph {

void LocalData::SetHaveSeeInterAD(bool value) {
    if (_haveSeeInterAD == value) return;
    _haveSeeInterAD = value;
    SaveData();
}

void LocalData::SetHaveFinishRate(bool value) {
    if (_haveFinishRate == value) return;
    _haveFinishRate = value;
    SaveData();
}

void LocalData::SetLastRateTimestamp(std::int64_t value) {
    if (_lastRateTimestamp == value) return;
    _lastRateTimestamp = value;
    SaveData();
}

void LocalData::SetIsUnlockedEvents(bool value) {
    _isUnlockedEvents = value;
    SaveData();
}

void LocalData::SetHavePassedNoviceGuidance(bool value) {
    _havePassedNoviceGuidance = value;
    SaveData();
}

void LocalData::SetHaveShowMatchDescriptionPageView(bool value) {
    _haveShowMatchDescriptionPageView = value;
    SaveData();
}

void LocalData::SetIsFirstEnterTheGame(bool value) {
    _isFirstEnterTheGame = value;
    SaveData();
}

void LocalData::SetIsNewDay(bool value) {
    _isNewDay = value;
    SaveData();
}

bool LocalData::SaveData() const {
    return FileTools::WriteTextFile(GameDefine::GameGlobalLocalData(), engine::JsonUtility::ToJson(*this));
}

bool LocalData::IsMoreLastRatePopDays() {
    const std::int64_t now = TimeUtil::GetCurrentTimeStamp64();
    if (_lastRateTimestamp == 0) {
        _lastRateTimestamp = now;
        SaveData();
    }
    // Integer division drops the started day: 250000 s gives 2 days, so a gap of 3 is not reached
    // until 259200 s. Right after a first stamp the result is 0 days.
    const std::int64_t days = (now - _lastRateTimestamp) / TimeUtil::DAY_TO_SECOND;
    const std::shared_ptr<GameRateConfig> section = GameConfig::GetConfig<GameRateConfig>();
    const int gap = section ? section->last_pop_gap_days : GameRateConfig().last_pop_gap_days;
    return days >= gap;
}

// Sets the fields directly, so the three changes reach the file in one write. The new stamp also
// restarts the wait that IsMoreLastRatePopDays measures.
void LocalData::RecordRateData(bool haveRate5) {
    _haveFinishRate = true;
    _haveRate5 = haveRate5;
    _lastRateTimestamp = TimeUtil::GetCurrentTimeStamp64();
    SaveData();
}

}  // namespace ph
