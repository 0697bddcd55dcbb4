#pragma once
// The named float properties of a renderer's material (sprite and particle renderers). One
// property has a meaning to the engine: "_A" scales the opacity the renderer draws with (0..1;
// a material without it draws at full opacity). Others are carried for game code. A plain value
// owned by its renderer.
//
//     renderer->material.SetFloat("_A", 0.5f);   // drawn at half its colour's alpha

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material {
public:
    // The property the engine reads as an opacity factor.
    static constexpr std::string_view kOpacity = "_A";

    void SetFloat(std::string_view name, float value) {
        for (auto& [key, v] : floats_) {
            if (key == name) {
                v = value;
                return;
            }
        }
        floats_.emplace_back(std::string(name), value);
    }
    // The property's value; `fallback` when the material has no such property.
    float GetFloat(std::string_view name, float fallback = 0) const {
        for (const auto& [key, v] : floats_) {
            if (key == name) return v;
        }
        return fallback;
    }
    bool HasProperty(std::string_view name) const {
        return std::any_of(floats_.begin(), floats_.end(), [name](const auto& e) { return e.first == name; });
    }
    // The factor the renderer's alpha is drawn with: "_A" clamped to 0..1, else 1.
    float Opacity() const { return std::clamp(GetFloat(kOpacity, 1), 0.0f, 1.0f); }

    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }

private:
    // The properties in the order they were first set.
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine
