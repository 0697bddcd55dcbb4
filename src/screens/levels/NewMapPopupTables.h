#pragma once
// The tables from which the new-picture popup announces and opens the player's next find-it
// picture, keyed by the picture's index in the find-it catalogue: its files, a ready-made find-it
// level, its translated name and its map id. The find-it level cards fill them as they are bound;
// the popup reads them. `TryShowView` is the home popup queue's entry, called when all files of
// the player's next picture have been stored; RegisterHomePopups (screens/home/HomePopups.h) points
// it at PopupWindowsMgr::TryShowViewIfAny, and it is empty before. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ph {

namespace Map {
class MapLevelBase;
}

class MapAsset;

struct NewMapPopupTables {
    static inline std::map<int, std::shared_ptr<MapAsset>> allMapAsset;
    static inline std::map<int, std::shared_ptr<Map::MapLevelBase>> allMapLevelBase;
    static inline std::map<int, std::string> allTitle;
    static inline std::map<int, std::string> allMapID;
    static inline std::function<void()> TryShowView;

    // Forgets every entry and the entry point (tests).
    static void Clear() {
        allMapAsset.clear();
        allMapLevelBase.clear();
        allTitle.clear();
        allMapID.clear();
        TryShowView = nullptr;
    }
};

}  // namespace ph
