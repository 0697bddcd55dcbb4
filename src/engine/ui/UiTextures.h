#pragma once
// Textures the user interface makes for itself, kept per runtime: a white pixel (what a graphic
// without a picture draws) and grey copies of textures (the Grey material of Image).

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class UiTextures {
public:
    // The textures of the current runtime.
    static UiTextures& Current();

    // A 1 x 1 white texture.
    const std::shared_ptr<Texture>& white();
    // A copy of `source` in shades of grey (alpha kept), made once per texture while it lives.
    std::shared_ptr<Texture> GreyOf(const std::shared_ptr<Texture>& source);

private:
    struct GreyCopy {
        std::weak_ptr<Texture> source;
        std::shared_ptr<Texture> grey;
    };
    std::shared_ptr<Texture> white_;
    std::unordered_map<std::uint64_t, GreyCopy> grey_;
};

}  // namespace engine
