#pragma once
// Registers the user-interface component types with the component registry (RegisterEngineComponents
// calls it): "RectTransform" as a transform type, and Canvas, CanvasScaler, GraphicRaycaster,
// CanvasGroup, Image, RawImage, Text, RectMask2D, Button, Toggle, ToggleGroup, Slider, ScrollRect,
// HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter,
// AspectRatioFitter, ViewLayers and ViewCamera. Field lists are described in docs/ui.md.

namespace engine {

void RegisterUiComponents();

}  // namespace engine
