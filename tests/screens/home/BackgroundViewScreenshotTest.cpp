#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "framework/views/ViewsFixture.h"
#include "screens/home/BackgroundView.h"

namespace ph::views_test {
namespace {

// A rectangle of frame pixels, from the top-left.
struct Area {
    int x, y, width, height;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// How many sampled frame pixels showed a picture's own colour, and how many did not.
struct Match {
    int compared = 0;
    int differing = 0;
};

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The home screen drawn headless at half the canvas's resolution (540 x 960 for 1080 x 1920); the
// picture is kept under the build folder for a look.
class BackgroundViewScreenshotTest : public ViewsFixture {
protected:
    BackgroundViewScreenshotTest() {
        BackgroundView::Register();
        renderer = engine::OffscreenRenderer::Create({540, 960}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
    }
    static engine::Image Art(const char* name) {
        const auto file = std::filesystem::path(engine::Application::resourcesPath()) / "UI" / name;
        std::optional<engine::Image> image = engine::Image::Load(file);
        EXPECT_TRUE(image.has_value()) << file;
        return image ? *image : engine::Image();
    }
    // Compares the frame inside `area` with `picture` drawn over it at `scale` picture pixels a frame
    // pixel, every second pixel, leaving out `hole`. Only spots where the picture is opaque and of
    // one colour around the matching point count, so smoothing at edges cannot change the result.
    static Match Compare(const engine::Image& frame, const engine::Image& picture, Area area, int scale, Area hole) {
        Match m;
        for (int fy = area.y; fy < area.y + area.height; fy += 2) {
            for (int fx = area.x; fx < area.x + area.width; fx += 2) {
                if (hole.Contains(fx, fy)) continue;
                const int px = (fx - area.x) * scale + scale / 2;
                const int py = (fy - area.y) * scale + scale / 2;
                const engine::Color32 want = picture.GetPixel(px, py);
                bool flat = true;
                for (int dy = -scale - 1; dy <= scale && flat; ++dy) {
                    for (int dx = -scale - 1; dx <= scale && flat; ++dx) {
                        const engine::Color32 around = picture.GetPixel(px + dx, py + dy);
                        flat = around.a == 255 && Near(around, want, 2);
                    }
                }
                if (!flat) continue;
                ++m.compared;
                if (!Near(frame.GetPixel(fx, fy), want, 3)) ++m.differing;
            }
        }
        return m;
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

// The painting covers the screen exactly (sky at the top, beach at the bottom, nothing flipped or
// shifted), the title's plaque sits at the top in its own colours, and the title's letters are
// drawn on it.
TEST_F(BackgroundViewScreenshotTest, ThePaintingFillsTheScreenUnderTheTitleOnItsPlaque) {
    ASSERT_NE(renderer, nullptr);
    mgr->ShowView<BackgroundView>();
    Frames(2);
    const engine::Image frame = renderer->ReadPixels();
    EXPECT_TRUE(frame.SavePng(std::filesystem::path(PH_BUILD_DIR) / "home-background.png"));
    ASSERT_EQ(frame.width(), 540);
    ASSERT_EQ(frame.height(), 960);

    // On the 1080 x 1920 canvas the plaque is 860 x 300 around (540, 380) from the top, its title
    // 720 x 200 inside it, 4 units above its centre: halved on the frame.
    const Area screen{0, 0, 540, 960};
    const Area plaque{55, 115, 430, 150};
    const Area title{90, 138, 360, 100};
    struct Case {
        const char* name;
        engine::Image picture;
        Area area;
        int scale;
        Area hole;
        int atLeast;
    };
    const Case cases[] = {
        {"the home background", Art("home_background.png"), screen, 1, plaque, 60000},
        {"the title's plaque", Art("title_panel.png"), plaque, 2, title, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Match m = Compare(frame, c.picture, c.area, c.scale, c.hole);
        EXPECT_GE(m.compared, c.atLeast);
        EXPECT_EQ(m.differing, 0);
    }

    // The title's letters: pixels of its deep blue inside its rectangle.
    const engine::Color32 ink{31, 79, 135, 255};
    int letters = 0;
    for (int y = title.y; y < title.y + title.height; ++y) {
        for (int x = title.x; x < title.x + title.width; ++x) letters += Near(frame.GetPixel(x, y), ink, 30) ? 1 : 0;
    }
    EXPECT_GT(letters, 800);
}

}  // namespace
}  // namespace ph::views_test
