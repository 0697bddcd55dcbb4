#pragma once
// The analytics record of one picture: whether the player sees it for the first time and has
// passed it, so that a replay can be told from a first play. Stored as compact JSON in the stored
// settings under "<mapID>_anlytics_data" (find-it) or "Match_<mapID>_anlytics_data" (match);
// challenge and events records are made fresh and never stored.
//
//     AnalyticsData data = AnalyticsData::GetAnalyticsData(GameType::FindIt, "ocean");
//     data.hasPassed = true;
//     data.SaveData();
//
// A value type. Main thread only.

#include <string>

#include "game/content/GameType.h"

namespace ph {

class AnalyticsData {
public:
    GameType type = GameType::None;
    std::string mapID;
    bool isNewMap = true;
    bool hasPassed = false;

    // The stored record of the picture; else a new one (isNewMap true, hasPassed false), saved at
    // once. A stored text that does not parse is logged and replaced the same way. Challenge and
    // events records are new every time and not saved.
    static AnalyticsData GetAnalyticsData(GameType type, const std::string& mapID);
    // The stored-settings key of a record; empty for the kinds that are not stored.
    static std::string StoreKey(GameType type, const std::string& mapID);
    // Writes the record back (nothing for the kinds that are not stored).
    void SaveData() const;
    // The picture was completed: isNewMap and hasPassed set, and saved (the next start of the
    // picture is then reported as a replay).
    void PassMap();

    template <typename V>
    void Fields(V& v) {
        v("type", type);
        v("mapID", mapID);
        v("isNewMap", isNewMap);
        v("hasPassed", hasPassed);
    }
};

}  // namespace ph
