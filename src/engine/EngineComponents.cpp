/*
 * Fills the component registry with the engine's types, giving each a name and, for most, a
 * function that describes its fields to a FieldVisitor. Most types bring their own BindFields; the
 * transforms are bound by two local functions, and the horizontal and vertical layout groups reach
 * a shared binder through lambdas. RegisterEngineComponents fetches the registry once and hands it
 * through the module functions, which can also be called one by one.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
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
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ViewCamera.h"
#include "engine/ui/ViewLayers.h"

namespace engine {
namespace {

// The transforms' fields are bound here: objects/ sits below data/ and does not see FieldVisitor.
void BindTransform(Transform& t, FieldVisitor& f) {
    // A getter and a setter stand in for the field, so a value written by a visitor goes through
    // SetLocalPosition. The field names are plain strings, so renaming a method does not change
    // them.
    f.Property<Vector3>(
        "localPosition", [&] { return t.localPosition(); }, [&](Vector3 v) { t.SetLocalPosition(v); });
    f.Property<float>(
        "localEulerZ", [&] { return t.localEulerZ(); }, [&](float v) { t.SetLocalEulerZ(v); });
    f.Property<Vector3>(
        "localScale", [&] { return t.localScale(); }, [&](Vector3 v) { t.SetLocalScale(v); });
}

// Offers localEulerZ and localScale under the same names as BindTransform, but not localPosition:
// a rectangle's place is given by its anchors, pivot, size and anchoredPosition instead. Neither
// function calls the other, so a field added to one does not reach the other type.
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
    f.Property<float>(
        "localEulerZ", [&] { return t.localEulerZ(); }, [&](float v) { t.SetLocalEulerZ(v); });
    f.Property<Vector3>(
        "localScale", [&] { return t.localScale(); }, [&](Vector3 v) { t.SetLocalScale(v); });
}

}  // namespace

void RegisterObjectsComponents(ComponentRegistry& r) {
    r.Register<Transform>("Transform", &BindTransform);
}

// Both types describe their own fields, so a field added in their BindFields needs no change here.
void RegisterRenderComponents(ComponentRegistry& r) {
    r.Register<SpriteRenderer>("SpriteRenderer", &SpriteRenderer::BindFields);
    r.Register<Camera>("Camera", &Camera::BindFields);
}

void RegisterAudioComponents(ComponentRegistry& r) {
    r.Register<AudioSource>("AudioSource", &AudioSource::BindFields);
}

void RegisterPhysicsComponents(ComponentRegistry& r) {
    r.Register<BoxCollider2D>("BoxCollider2D", &BoxCollider2D::BindFields);
    r.Register<CircleCollider2D>("CircleCollider2D", &CircleCollider2D::BindFields);
}

void RegisterAnimationComponents(ComponentRegistry& r) {
    r.Register<Animator>("Animator", &Animator::BindFields);
    r.Register<ParticleSystem>("ParticleSystem", &ParticleSystem::BindFields);
    r.Register<SkeletonAnimation>("SkeletonAnimation", &SkeletonAnimation::BindFields);
}

void RegisterUiComponents(ComponentRegistry& r) {
    r.Register<RectTransform>("RectTransform", &BindRectTransform);
    r.Register<Canvas>("Canvas", &Canvas::BindFields);
    r.Register<CanvasScaler>("CanvasScaler", &CanvasScaler::BindFields);
    // Registered by name alone, with no binder, so no fields are described for it here. The same
    // goes for RectMask2D, RecyclingCellView and ViewLayers.
    r.Register<GraphicRaycaster>("GraphicRaycaster");
    r.Register<CanvasGroup>("CanvasGroup", &CanvasGroup::BindFields);
    // The name carries no namespace: ui::Image is registered as plain Image, so a second type
    // given that name would replace it.
    r.Register<ui::Image>("Image", &ui::Image::BindFields);
    r.Register<RawImage>("RawImage", &RawImage::BindFields);
    r.Register<Text>("Text", &Text::BindFields);
    r.Register<RectMask2D>("RectMask2D");
    r.Register<Button>("Button", &Button::BindFields);
    r.Register<Toggle>("Toggle", &Toggle::BindFields);
    r.Register<ToggleGroup>("ToggleGroup", &ToggleGroup::BindFields);
    r.Register<Slider>("Slider", &Slider::BindFields);
    r.Register<InputField>("InputField", &InputField::BindFields);
    r.Register<ScrollRect>("ScrollRect", &ScrollRect::BindFields);
    r.Register<ui::RecyclingScroller>("RecyclingScroller", &ui::RecyclingScroller::BindFields);
    r.Register<ui::RecyclingCellView>("RecyclingCellView");
    // The lambda takes the concrete group and passes it to the binder that the vertical group uses
    // too, so a field added there reaches both names.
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
    // The member itself goes to Ref, with no getter or setter between, unlike the transforms'
    // properties. This lambda is the whole binder, so another field of ViewCamera would be bound
    // here.
    r.Register<ViewCamera>("ViewCamera",
                           [](ViewCamera& v, FieldVisitor& f) { f.Ref("worldCamera", v.worldCamera); });
}

// The six functions have no name in common, so none replaces another's entry and their order does
// not matter to the result.
void RegisterEngineComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterObjectsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterAudioComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterUiComponents(registry);
}

}  // namespace engine
