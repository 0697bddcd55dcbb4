#pragma once
// Named values a user-interface image's material reads when it draws: vectors ("_Center") and
// floats ("_Slider"). Owned by its Image; a value never set reads as zero. The Spotlight
// material of Image reads "_Center" (canvas-local x, y) and "_Slider" (a radius in canvas units).

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine::ui {

class UiMaterial {
public:
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const {
        const auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    Vector4 GetVector(const std::string& name) const {
        const auto it = vectors_.find(name);
        return it == vectors_.end() ? Vector4{} : it->second;
    }
    bool HasFloat(const std::string& name) const { return floats_.contains(name); }
    bool HasVector(const std::string& name) const { return vectors_.contains(name); }

private:
    // Float values by name.
    std::map<std::string, float> floats_;
    // Vector values by name.
    std::map<std::string, Vector4> vectors_;
};

}  // namespace engine::ui
