#pragma once
// The match positions file of a picture: every treasure is placed twice, at random pairs of places
// or at fixed ones.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/OrderedMap.h"
#include "framework/localization/ILData.h"
#include "game/content/GameType.h"

namespace ph::Map {

struct MatchPosData {
    engine::Vector2 pos;
    int sortingOrder = 0;
    template <typename V>
    void Fields(V& v) {
        v("pos", pos);
        v("sortingOrder", sortingOrder);
    }
    friend bool operator==(const MatchPosData&, const MatchPosData&) = default;
};

// The two places of one treasure.
struct MatchAPairPosData {
    MatchPosData pos1;
    MatchPosData pos2;
    template <typename V>
    void Fields(V& v) {
        v("pos1", pos1);
        v("pos2", pos2);
    }
    friend bool operator==(const MatchAPairPosData&, const MatchAPairPosData&) = default;
};

class MatchLevelData {
public:
    // Reads a match positions file (the general JSON convention). A text that is not one, an
    // empty text included, throws ContentFileError naming `fileName`.
    static MatchLevelData Parse(std::string_view text, const std::string& fileName);

    engine::Vector2 cameraPos;
    GameType gameType = GameType::None;
    float orthographic_size = 9;
    std::vector<MatchAPairPosData> posRandomDatas;
    std::vector<std::string> randomTreasure;
    engine::OrderedMap<std::string, MatchAPairPosData> fixedTreasureAndPos;
    // Its keys are the picture's complete list of treasure names, in file order.
    engine::OrderedMap<std::string, ILData> nameAndILData;

    // The current language's name of a treasure; the id itself when it has no names.
    std::string GetItemName(const std::string& id) const;

    template <typename V>
    void Fields(V& v) {
        v("cameraPos", cameraPos);
        v("gameType", gameType);
        v("orthographic_size", orthographic_size);
        v("posRandomDatas", posRandomDatas);
        v("randomTreasure", randomTreasure);
        v("fixedTreasureAndPos", fixedTreasureAndPos);
        v("nameAndILData", nameAndILData);
    }
};

}  // namespace ph::Map
