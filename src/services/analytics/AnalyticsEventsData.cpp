/*
 * Loads, creates and saves one record for all events levels: the key is fixed, so each save
 * replaces the record stored before it.
 */
#include "services/analytics/AnalyticsEventsData.h"

#include <optional>

#include "services/analytics/StoredRecord.h"

namespace ph {

AnalyticsEventsData AnalyticsEventsData::GetAnalyticsData() {
    if (std::optional<AnalyticsEventsData> stored = stored_record::Read<AnalyticsEventsData>(kKey))
        return *stored;
    AnalyticsEventsData fresh;
    fresh.SaveData();
    return fresh;
}

void AnalyticsEventsData::SaveData() const {
    stored_record::Write(kKey, *this);
}

}  // namespace ph
