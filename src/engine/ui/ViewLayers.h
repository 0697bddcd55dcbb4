#pragma once
// The view canvas: one screen-space canvas (with a CanvasScaler from 1080 x 1920, a
// GraphicRaycaster and a ViewCamera) holding one root per view layer, in EViewLayer order, so
// they draw bottom to top: "BackgroundRoot", "FixedRoot", "LevelRoot", "PopRoot", "TipRoot",
// "TutorialRoot", "TransitionRoot", "CacheRoot". Every root stretches over the canvas; the cache
// root is inactive, so views parked there are neither drawn nor hit.

#include <string>
#include <string_view>

#include "engine/objects/Component.h"
#include "engine/ui/EViewLayer.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;

class ViewLayers : public Component {
public:
    // The root's name of a layer.
    static std::string_view RootName(EViewLayer layer);
    // Builds the view canvas named `name` under `parent` (a root of the active scene when null).
    static ViewLayers* Build(std::string name = "ViewCanvas", Transform* parent = nullptr,
                             int sortingOrder = 0);

    // The root of a layer (null when it was removed).
    RectTransform* Root(EViewLayer layer) const;
    Canvas* canvas() const;
};

}  // namespace engine
