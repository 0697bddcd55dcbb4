#pragma once
// Registers the engine's component types with the component registry, one function per module, so
// scenes, templates and views can name them. This file sits at the top of the engine: it is the
// one place that sees every module, so no module below has to know the registry's callers.
// Field lists are described with each module (docs/object-trees.md, docs/ui.md). Each function is
// safe to call more than once (registering a name again replaces its entry).

namespace engine {

class ComponentRegistry;

// "Transform".
void RegisterObjectsComponents(ComponentRegistry& registry);
// "SpriteRenderer" and "Camera".
void RegisterRenderComponents(ComponentRegistry& registry);
// "AudioSource".
void RegisterAudioComponents(ComponentRegistry& registry);
// "BoxCollider2D" and "CircleCollider2D".
void RegisterPhysicsComponents(ComponentRegistry& registry);
// "Animator", "ParticleSystem" and "SkeletonAnimation".
void RegisterAnimationComponents(ComponentRegistry& registry);
// "RectTransform" as a transform type, and Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup,
// Image, RawImage, Text, RectMask2D, Button, Toggle, ToggleGroup, Slider, ScrollRect,
// HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter,
// AspectRatioFitter, ViewLayers and ViewCamera.
void RegisterUiComponents(ComponentRegistry& registry);

// All of the above, with ComponentRegistry::Instance().
void RegisterEngineComponents();

}  // namespace engine
