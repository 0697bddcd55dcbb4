#pragma once
// The match progress of a picture, the local record "<mapID>_Match", and the run-time holders of
// the match mode.

#include <optional>
#include <string>
#include <vector>

#include "engine/data/OrderedMap.h"
#include "engine/objects/Transform.h"
#include "framework/storage/NativeDataBase.h"
#include "game/content/map/MatchLevelData.h"

namespace ph {

struct TreasuresWhetherToFound {
    std::string treasureName;
    bool haveFind = false;
    template <typename V>
    void Fields(V& v) {
        v("treasureName", treasureName);
        v("haveFind", haveFind);
    }
};

class MatchTreasuresData : public NativeDataBase<MatchTreasuresData> {
public:
    engine::OrderedMap<std::string, Map::MatchAPairPosData> curRandomTreasuresAndPos;
    std::vector<TreasuresWhetherToFound> treasuresStateList;
    std::vector<std::string> treasuresHaveFoundList;

    static std::string RecordName(const std::string& mapID) { return mapID + "_Match"; }

    // The pairs of the picture.
    int Allcount() const { return static_cast<int>(treasuresStateList.size()); }
    // A treasure not found yet, drawn at random among all of them; none when every one is found.
    std::optional<std::string> GetARandomTreasuresName() const;

    template <typename V>
    void Fields(V& v) {
        v("curRandomTreasuresAndPos", curRandomTreasuresAndPos);
        v("treasuresStateList", treasuresStateList);
        v("treasuresHaveFoundList", treasuresHaveFoundList);
        v.WriteOnly("Allcount", Allcount());
    }
};

// The first half of a pair the player has tapped.
struct ItemData {
    std::string itemName;
    engine::Ref<engine::Transform> _transform;
};

// The two scene objects of one treasure.
struct ItemDatas {
    engine::Ref<engine::Transform> _transform1;
    engine::Ref<engine::Transform> _transform2;
    ItemDatas() = default;
    ItemDatas(engine::Transform* first, engine::Transform* second) : _transform1(first), _transform2(second) {}
};

}  // namespace ph
