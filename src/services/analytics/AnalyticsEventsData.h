#pragma once
// The daily-events analytics record: how many events levels the current run has passed. Stored as
// compact JSON in the stored settings under "events_anlytics_data".
//
// A value type. Main thread only.

namespace ph {

class AnalyticsEventsData {
public:
    static constexpr const char* kKey = "events_anlytics_data";

    int passedCount = 1;

    // The stored record; else a new one (passedCount 1), saved at once. A stored text that does
    // not parse is logged and replaced the same way.
    static AnalyticsEventsData GetAnalyticsData();
    void SaveData() const;

    template <typename V>
    void Fields(V& v) {
        v("passedCount", passedCount);
    }
};

}  // namespace ph
