#pragma once
// Greys out images (a locked chest, say) with the shared grey material, and back.

namespace engine::ui {
class Image;
}

namespace ph {

class UIGray {
public:
    // The image draws in shades of grey.
    static void SetUIGray(engine::ui::Image* img);
    // The image draws with its default material again.
    static void Recovery(engine::ui::Image* img);
};

}  // namespace ph
