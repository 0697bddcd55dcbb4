/*
 * Builds textures on first request and caches them in the current runtime's module state, the grey
 * ones keyed by the source texture's id.
 */
#include "engine/ui/UiTextures.h"

#include <cmath>

#include "engine/objects/Runtime.h"

namespace engine {

UiTextures& UiTextures::Current() {
    return Runtime::Current().ModuleState<UiTextures>();
}

const std::shared_ptr<Texture>& UiTextures::white() {
    if (!white_) white_ = Texture::FromImage(Image(1, 1, Color32{255, 255, 255, 255}), "ui-white");
    return white_;
}

std::shared_ptr<Texture> UiTextures::GreyOf(const std::shared_ptr<Texture>& source) {
    if (!source) return nullptr;
    // The weak source keeps the cache from holding textures alive; copies of dead ones are dropped
    // at the next call that has a source.
    std::erase_if(grey_, [](const auto& entry) { return entry.second.source.expired(); });
    if (auto it = grey_.find(source->id()); it != grey_.end()) return it->second.grey;
    Image pixels = source->ReadPixels();
    auto bytes = pixels.bytes();
    // Four bytes per pixel, the fourth left alone: 255, 0, 0 gives 76.245, stored as 76 three
    // times.
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
        // Rec. 601 luma.
        const float luma = 0.299f * bytes[i] + 0.587f * bytes[i + 1] + 0.114f * bytes[i + 2];
        const auto grey = static_cast<std::uint8_t>(std::lround(std::min(luma, 255.0f)));
        bytes[i] = bytes[i + 1] = bytes[i + 2] = grey;
    }
    auto grey = Texture::FromImage(pixels, source->name() + " (grey)");
    grey_[source->id()] = {source, grey};
    return grey;
}

}  // namespace engine
