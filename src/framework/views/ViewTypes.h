#pragma once
// Shared declarations of screens and popups: the layers, the show and close animations, the
// declaration every view class carries, and the argument list of a show.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ViewLayers.h"

namespace ph {

// The eight view layers, drawn in this order.
using EViewLayer = engine::EViewLayer;

enum class EViewShow : unsigned char { None = 0, Fade = 1, Scale = 2, MoveFade = 3, DownMove = 4, Shake = 5, RTL = 6 };
enum class EViewClose : unsigned char { None = 0, Fade = 1, Scale = 2, MoveFade = 3, DownMove = 4 };

// What a view class declares: its template's key and whether it is made during start-up.
struct ViewAttribute {
    std::string ViewAssetKey;
    bool IsPreCache = false;
};

// The values of a show request, passed to the view's OnShow unchanged, by position.
using ViewArgs = std::vector<std::any>;

}  // namespace ph
