#pragma once
// One entry of a level catalogue: the picture's id, its files and its display name.

#include <string>

#include "framework/localization/Multilingual.h"

namespace ph {

class LevelData {
public:
    std::string map_id;
    std::string thumbnail;  // file name without ".png"
    Multilingual multilingual;

    const std::string& MapID() const { return map_id; }
    const std::string& Thumbnail() const { return thumbnail; }

    // The current language's name, else the English name, else the map id.
    std::string GetLevelName() const;
    // The English name when there is one, else the map id.
    std::string GetEnglishId() const;

    template <typename V>
    void Fields(V& v) {
        v("map_id", map_id);
        v("thumbnail", thumbnail);
        v("multilingual", multilingual);
    }
};

}  // namespace ph
