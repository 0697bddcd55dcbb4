/*
 * Builds a view canvas as a small object tree and finds its parts again by name. Build creates the
 * canvas object, gives it its components and then adds one child root per layer. Root turns a
 * layer back into that child's name and searches for it under the component's own transform, so no
 * pointer to a root is stored and the names are the only link between the two.
 */
#include "engine/ui/ViewLayers.h"

#include <array>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ViewCamera.h"

namespace engine {
namespace {

// Indexed by the numeric value of EViewLayer, so the order must follow the enum. A list shorter
// than kViewLayerCount would still compile and leave empty names at the end.
constexpr std::array<std::string_view, kViewLayerCount> kRootNames{
    "BackgroundRoot", "FixedRoot",    "LevelRoot",      "PopRoot",
    "TipRoot",        "TutorialRoot", "TransitionRoot", "CacheRoot"};

}  // namespace

std::string_view ViewLayers::RootName(EViewLayer layer) {
    const int i = static_cast<int>(layer);
    return i >= 0 && i < kViewLayerCount ? kRootNames[static_cast<std::size_t>(i)] : std::string_view{};
}

ViewLayers* ViewLayers::Build(std::string name, Transform* parent, int sortingOrder) {
    RectTransform* rt = RectTransform::Create(std::move(name), parent);
    GameObject* go = rt->gameObject();
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    go->AddComponent<ViewCamera>();
    auto* layers = go->AddComponent<ViewLayers>();
    for (int i = 0; i < kViewLayerCount; ++i) {
        // Roots are created in ascending layer order because later siblings draw on top of earlier
        // ones.
        RectTransform* root = RectTransform::Create(std::string(kRootNames[static_cast<std::size_t>(i)]), rt);
        root->StretchToParent();
        if (static_cast<EViewLayer>(i) == EViewLayer::CacheLayer) root->gameObject()->SetActive(false);
    }
    Canvas* canvas = go->GetComponent<Canvas>();
    canvas->UpdateRect();
    return layers;
}

RectTransform* ViewLayers::Root(EViewLayer layer) const {
    Transform* t = transform()->Find(RootName(layer));
    // A child that has the right name but a plain Transform also yields null.
    return t ? dynamic_cast<RectTransform*>(t) : nullptr;
}

Canvas* ViewLayers::canvas() const {
    return GetComponent<Canvas>();
}

}  // namespace engine
