#pragma once
// The map data of a picture ("<mapID>_MapData"): the map grid's size and its animation groups.

#include <optional>
#include <string>
#include <vector>

namespace ph::Map {

class MapLevelData {
public:
    int mapPosW = 0;
    int mapPosH = 0;
    std::vector<std::vector<std::string>> needSyncAnimation;
    std::vector<std::string> noNeedSyncAnimation;

    // "noNeedSyncAnimation" followed by every name of every group of "needSyncAnimation", built once.
    const std::vector<std::string>& NotNeedCommonAnimation();

    template <typename V>
    void Fields(V& v) {
        v("mapPosW", mapPosW);
        v("mapPosH", mapPosH);
        v("needSyncAnimation", needSyncAnimation);
        v("noNeedSyncAnimation", noNeedSyncAnimation);
    }

private:
    std::optional<std::vector<std::string>> notNeedCommonAnimation;
};

}  // namespace ph::Map
