#pragma once
// The JSON form of a colour in component fields: {"r": .., "g": .., "b": .., "a": ..}, parts
// 0..1; parts left out keep their value.

#include <string_view>

#include "engine/core/Color.h"
#include "engine/data/FieldVisitor.h"

namespace engine {

inline void ColorField(FieldVisitor& fields, std::string_view name, Color& color) {
    nlohmann::json j;
    if (!fields.reading()) j = {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
    fields.Field(name, j);
    if (!fields.reading() || j.is_null()) return;
    if (!j.is_object()) {
        fields.ReportBadField(name, "is not a colour {r, g, b, a}: " + j.dump());
        return;
    }
    auto part = [&j](const char* key, float current) {
        auto it = j.find(key);
        return it != j.end() && it->is_number() ? it->get<float>() : current;
    };
    color = {part("r", color.r), part("g", color.g), part("b", color.b), part("a", color.a)};
}

}  // namespace engine
