/*
 * Loads, creates and saves the record of one picture. Loading and saving take their key from
 * StoreKey, where an empty key turns storage off for that kind.
 */
#include "services/analytics/AnalyticsData.h"

#include <optional>

#include "services/analytics/StoredRecord.h"

namespace ph {

std::string AnalyticsData::StoreKey(GameType type, const std::string& mapID) {
    switch (type) {
        case GameType::FindIt:
            return mapID + "_anlytics_data";
        case GameType::Match:
            return "Match_" + mapID + "_anlytics_data";
        default:
            return {};
    }
}

AnalyticsData AnalyticsData::GetAnalyticsData(GameType type, const std::string& mapID) {
    const std::string key = StoreKey(type, mapID);
    if (!key.empty()) {
        if (std::optional<AnalyticsData> stored = stored_record::Read<AnalyticsData>(key)) return *stored;
    }
    // Kind and map id go in before SaveData, which builds its key from them; a record still at
    // GameType::None would not be written.
    AnalyticsData fresh;
    fresh.type = type;
    fresh.mapID = mapID;
    fresh.SaveData();
    return fresh;
}

void AnalyticsData::SaveData() const {
    const std::string key = StoreKey(type, mapID);
    if (!key.empty()) stored_record::Write(key, *this);
}

void AnalyticsData::PassMap() {
    isNewMap = true;
    hasPassed = true;
    SaveData();
}

}  // namespace ph
