#pragma once
// The JSON form of a renderer's material in component fields: an object of named floats,
// {"_A": 0.8, "_Speed": 2}. Reading sets each property named (others keep their value); a value
// that is not a number is reported and skipped. Writing gives every property set so far, and
// nothing for a material without any.

#include <string>
#include <string_view>

#include "engine/data/FieldVisitor.h"
#include "engine/render/Material.h"

namespace engine {

inline void MaterialField(FieldVisitor& fields, std::string_view name, Material& material) {
    nlohmann::json j;
    if (!fields.reading()) {
        if (material.floats().empty()) return;  // a material without properties is left out
        j = nlohmann::json::object();
        for (const auto& [key, value] : material.floats()) j[key] = value;
    }
    fields.Field(name, j);
    if (!fields.reading() || j.is_null()) return;
    if (!j.is_object()) {
        fields.ReportBadField(name, "is not an object of named floats: " + j.dump());
        return;
    }
    for (const auto& [key, value] : j.items()) {
        if (!value.is_number()) {
            fields.ReportBadField(std::string(name) + "." + key, "is not a number: " + value.dump());
            continue;
        }
        material.SetFloat(key, value.get<float>());
    }
}

}  // namespace engine
