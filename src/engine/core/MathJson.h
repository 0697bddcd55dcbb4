#pragma once
// The JSON form of the vectors of engine/core/Math.h, {"x":..,"y":..[,"z":..]}, for nlohmann::json
// (found through the types' namespace). Members missing on reading are 0. Kept apart from Math.h
// so that the many headers that only hold positions do not parse the JSON library.

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

inline void to_json(nlohmann::json& j, const Vector2& v) {
    j = nlohmann::json{{"x", v.x}, {"y", v.y}};
}
inline void from_json(const nlohmann::json& j, Vector2& v) {
    v.x = j.value("x", 0.0f);
    v.y = j.value("y", 0.0f);
}
inline void to_json(nlohmann::json& j, const Vector3& v) {
    j = nlohmann::json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
inline void from_json(const nlohmann::json& j, Vector3& v) {
    v.x = j.value("x", 0.0f);
    v.y = j.value("y", 0.0f);
    v.z = j.value("z", 0.0f);
}

}  // namespace engine
