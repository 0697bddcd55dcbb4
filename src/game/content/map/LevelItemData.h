#pragma once
// Small parts of a picture's layout: a placed item, a candidate place, an item on an animated object.

#include <string>

#include "engine/core/Math.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"

namespace ph::Map {

// One placed item.
struct LevelItemData {
    std::string ID;          // the item's identity in progress records
    std::string prefabName;  // the item's object in the adapter archive, and its name for counting
    engine::Vector2 pos;
    int sortingOrder = 0;

    LevelItemData() = default;
    LevelItemData(std::string id, std::string prefab, float x, float y, int order = 0)
        : ID(std::move(id)), prefabName(std::move(prefab)), pos{x, y}, sortingOrder(order) {}

    template <typename V>
    void Fields(V& v) {
        v("ID", ID);
        v("prefabName", prefabName);
        v("pos", pos);
        v("sortingOrder", sortingOrder);
    }
    friend bool operator==(const LevelItemData&, const LevelItemData&) = default;
};

// One candidate place of a random item, with the drawing order the item placed there gets.
struct Vector2AndInt {
    engine::Vector2 key;
    int value = 0;
    float rotat = 0;  // carried, not read

    Vector2AndInt() = default;
    Vector2AndInt(float x, float y, int v) : key{x, y}, value(v) {}

    template <typename V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
        v("rotat", rotat);
    }
};

// An item that sits on an animated object; built at run time from the scene.
struct AnimationTreasuresItem {
    std::string ID;  // the animated object's name followed by its x and y
    engine::Vector2 pos;
    std::string prefabName;
    std::string treasuresName;
    engine::Ref<engine::Transform> PrefabTransform;     // not written
    engine::Ref<engine::Transform> TreasuresTransform;  // not written

    // The stable id of an item on the animated object `name` at (x, y): each coordinate as the
    // shortest text that reads back as the same float, independent of the locale ("turtle_" at
    // (17.89, 24.07) is "turtle_17.8924.07", at (3, 24.1) "turtle_324.1"), so the same place gives
    // the same id on every run and on every device. The content builder writes the same.
    static std::string MakeID(const std::string& name, float x, float y);

    template <typename V>
    void Fields(V& v) {
        v("ID", ID);
        v("pos", pos);
        v("prefabName", prefabName);
        v("treasuresName", treasuresName);
    }
};

}  // namespace ph::Map
