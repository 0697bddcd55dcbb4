#pragma once
// The find-it progress of a picture, the local record "<mapID>_FindIt".

#include <string>
#include <vector>

#include "engine/data/OrderedMap.h"
#include "framework/storage/NativeDataBase.h"
#include "game/content/map/LevelItemData.h"

namespace ph::Map {

class MapMainLevelData : public NativeDataBase<MapMainLevelData> {
public:
    std::vector<std::string> findItemID;
    engine::OrderedMap<std::string, int> findItemAndCount;
    std::vector<LevelItemData> randomItem;
    std::vector<std::string> findAnimationTreasures;

    // The record name of a picture: "<mapID>_FindIt".
    static std::string RecordName(const std::string& mapID) { return mapID + "_FindIt"; }

    // The number of things found (0: no progress).
    int FindAllCount() const { return ReturnPassCount(); }
    int ReturnPassCount() const;

    template <typename V>
    void Fields(V& v) {
        v("findItemID", findItemID);
        v("findItemAndCount", findItemAndCount);
        v("randomItem", randomItem);
        v("findAnimationTreasures", findAnimationTreasures);
        v.WriteOnly("FindAllCount", FindAllCount());
    }
};

}  // namespace ph::Map
