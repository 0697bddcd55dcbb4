/*
 * Fills the component registry with a name for each type and, where there are fields to list, a
 * function that hands them to a FieldVisitor. Many types bring their own BindFields, while
 * RectTransform, the horizontal and vertical layout groups and ViewCamera get their functions
 * here. The names are plain strings, so renaming a C++ class leaves them as they are, and changing
 * a string changes the name the registry is given.
 */
#include "engine/ui/UiComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ViewCamera.h"
#include "engine/ui/ViewLayers.h"

namespace engine {
namespace {

// Works through getters and setters instead of binding members, so each value written passes
// through RectTransform's own setter. The lambdas capture t by reference and must not be called
// once that component is gone.
void BindRectTransform(RectTransform& t, FieldVisitor& f) {
    // Anchors, pivot and size first: the anchored position is placed relative to them.
    f.Property<Vector2>(
        "anchorMin", [&] { return t.anchorMin(); }, [&](Vector2 v) { t.SetAnchorMin(v); });
    f.Property<Vector2>(
        "anchorMax", [&] { return t.anchorMax(); }, [&](Vector2 v) { t.SetAnchorMax(v); });
    f.Property<Vector2>(
        "pivot", [&] { return t.pivot(); }, [&](Vector2 v) { t.SetPivot(v); });
    f.Property<Vector2>(
        "sizeDelta", [&] { return t.sizeDelta(); }, [&](Vector2 v) { t.SetSizeDelta(v); });
    f.Property<Vector2>(
        "anchoredPosition", [&] { return t.anchoredPosition(); },
        [&](Vector2 v) { t.SetAnchoredPosition(v); });
    // A single float, so this list carries no rotation about X or Y.
    f.Property<float>(
        "localEulerZ", [&] { return t.localEulerZ(); }, [&](float v) { t.SetLocalEulerZ(v); });
    f.Property<Vector3>(
        "localScale", [&] { return t.localScale(); }, [&](Vector3 v) { t.SetLocalScale(v); });
}

}  // namespace

void RegisterUiComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<RectTransform>("RectTransform", &BindRectTransform);
    r.Register<Canvas>("Canvas", &Canvas::BindFields);
    r.Register<CanvasScaler>("CanvasScaler", &CanvasScaler::BindFields);
    // Registered with no field function, as are RectMask2D and ViewLayers below, so no fields are
    // listed for them here.
    r.Register<GraphicRaycaster>("GraphicRaycaster");
    r.Register<CanvasGroup>("CanvasGroup", &CanvasGroup::BindFields);
    // Qualified because plain Image in this namespace is the pixel picture that Texture::FromImage
    // takes, not the component.
    r.Register<ui::Image>("Image", &ui::Image::BindFields);
    r.Register<RawImage>("RawImage", &RawImage::BindFields);
    r.Register<Text>("Text", &Text::BindFields);
    r.Register<RectMask2D>("RectMask2D");
    r.Register<Button>("Button", &Button::BindFields);
    r.Register<Toggle>("Toggle", &Toggle::BindFields);
    r.Register<ToggleGroup>("ToggleGroup", &ToggleGroup::BindFields);
    r.Register<Slider>("Slider", &Slider::BindFields);
    r.Register<ScrollRect>("ScrollRect", &ScrollRect::BindFields);
    // The field list belongs to the base class shared with VerticalLayoutGroup; the lambda takes
    // the concrete type and passes it on.
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](HorizontalLayoutGroup& g, FieldVisitor& f) {
        HorizontalOrVerticalLayoutGroup::BindFields(g, f);
    });
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup", [](VerticalLayoutGroup& g, FieldVisitor& f) {
        HorizontalOrVerticalLayoutGroup::BindFields(g, f);
    });
    r.Register<GridLayoutGroup>("GridLayoutGroup", &GridLayoutGroup::BindFields);
    r.Register<LayoutElement>("LayoutElement", &LayoutElement::BindFields);
    r.Register<ContentSizeFitter>("ContentSizeFitter", &ContentSizeFitter::BindFields);
    r.Register<AspectRatioFitter>("AspectRatioFitter", &AspectRatioFitter::BindFields);
    r.Register<ViewLayers>("ViewLayers");
    // worldCamera may stay unset: ViewCamera::camera() then falls back to Camera::main().
    r.Register<ViewCamera>("ViewCamera",
                           [](ViewCamera& v, FieldVisitor& f) { f.Ref("worldCamera", v.worldCamera); });
}

}  // namespace engine
