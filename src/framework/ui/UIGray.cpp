/*
 * Switches an image's material between Grey and None; both directions ignore a null image.
 */
#include "framework/ui/UIGray.h"

#include "engine/ui/Image.h"

namespace ph {

void UIGray::SetUIGray(engine::ui::Image* img) {
    if (img != nullptr) img->material = engine::ui::Image::Material::Grey;
}

void UIGray::Recovery(engine::ui::Image* img) {
    if (img != nullptr) img->material = engine::ui::Image::Material::None;
}

}  // namespace ph
