#pragma once
// The layers of the game's views, bottom to top. Each has a root object under the view canvas
// (see ViewLayers.h), drawn in this order.

namespace engine {

enum class EViewLayer {
    BackgroundLayer = 0,
    FixedLayer = 1,
    LevelLayer = 2,
    PopLayer = 3,
    TipLayer = 4,
    TutorialLayer = 5,
    TransitionLayer = 6,
    // Views kept for reuse while not shown; its root is inactive.
    CacheLayer = 7,
};

inline constexpr int kViewLayerCount = 8;

}  // namespace engine
