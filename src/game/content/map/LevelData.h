#pragma once
// The find-it positions file of a picture: where each item stands, the random items and their
// candidate places, the areas that open as items are found, the camera start and the item names.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/OrderedMap.h"
#include "framework/localization/ILData.h"
#include "game/content/GameType.h"
#include "game/content/map/LevelItemData.h"

namespace ph::Map {

class LevelData {
public:
    // Reads a positions file (the general JSON convention). A text that is not one, an empty
    // text included, throws ContentFileError naming `fileName`.
    static LevelData Parse(std::string_view text, const std::string& fileName);

    engine::Vector2 cameraPos;
    float cameraSize = 6;  // read values of 5 or less become 6
    std::vector<int> unlockArea;
    GameType gameType = GameType::None;
    std::vector<LevelItemData> findItem;
    engine::OrderedMap<std::string, int> findItemAndCount;
    std::vector<Vector2AndInt> randomPosAndOder;
    std::vector<LevelItemData> randomItem;
    std::vector<AnimationTreasuresItem> animationItem;
    engine::OrderedMap<std::string, ILData> ILDatas;

    // The number of things to find (cached once it is not 0).
    int AllCount();
    int ReturnAllCount() const;
    // The camera size to open with: 6 when the file's value is 5 or less.
    float OpeningCameraSize() const { return cameraSize <= 5 ? 6.0f : cameraSize; }

    template <typename V>
    void Fields(V& v) {
        v("cameraPos", cameraPos);
        v.Property(
            "cameraSize", [this] { return cameraSize; }, [this](float s) { cameraSize = s <= 5 ? 6.0f : s; });
        v("unlockArea", unlockArea);
        v("gameType", gameType);
        v("findItem", findItem);
        v("findItemAndCount", findItemAndCount);
        v("randomPosAndOder", randomPosAndOder);
        v("randomItem", randomItem);
        v("animationItem", animationItem);
        v("ILDatas", ILDatas);
    }

private:
    int allCount = 0;
};

}  // namespace ph::Map
