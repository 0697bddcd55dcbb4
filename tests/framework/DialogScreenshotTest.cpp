/*
 * Draws a real dialog into an offscreen picture in two languages and checks the pixels. The
 * fixture connects the player, the render system and the UI pass; Shoot then switches the
 * language, runs frames, reads the picture back and saves it. The checks count pixels and compare
 * no stored picture, so small changes in the font do not break them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "framework/ViewsFixture.h"
#include "framework/views/DialogView.h"

namespace ph::views_test {
namespace {

// The dialog drawn headless at half resolution, in English and in Arabic; the pictures are kept
// under the build folder (screenshots/) for a look.
class DialogScreenshotTest : public ViewsFixture {
protected:
    DialogScreenshotTest() {
        renderer = engine::OffscreenRenderer::Create({540, 960}, {1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
    }
    engine::Image Shoot(ILLanguage language, const char* file) {
        ILUtil::ChangeLanguage(language);
        // The picture is read only after frames have run, since the language switch has to reach a
        // drawn frame first.
        Frames(2);
        engine::Image frame = renderer->ReadPixels();
        const auto folder = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(frame.SavePng(folder / file));
        return frame;
    }
    // Pixels of the title bar's band that are near white: the title's letters.
    static int TitlePixels(const engine::Image& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const engine::Color32 c = image.GetPixel(x, y);
                // The band is rows 301 to 339 of the 960-row picture, not of the 1920-row layout.
                // Moving the title or changing the render size means changing these numbers too.
                if (c.r > 230 && c.g > 230 && c.b > 230 && y > 300 && y < 340) ++count;
            }
        }
        return count;
    }

    // Declared before system, so it is destroyed after it; system was given a reference to this
    // renderer in Install.
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

TEST_F(DialogScreenshotTest, TranslatedTitleAndContentAreDrawnInEnglishAndArabic) {
    ASSERT_NE(renderer, nullptr);
    DialogUtil::ShowDialog("dialog/leave_level_title", "dialog/leave_level_content");
    const engine::Image english = Shoot(ILLanguage::English, "dialog_en.png");
    const engine::Image arabic = Shoot(ILLanguage::Arabic, "dialog_ar.png");
    ASSERT_EQ(english.width(), arabic.width());
    EXPECT_GT(TitlePixels(english), 50);
    EXPECT_GT(TitlePixels(arabic), 50);
    // Both pictures could have a title and still show the same text. The difference in colour,
    // with alpha left out, shows that the language switch changed what is drawn.
    int differing = 0;
    for (int y = 0; y < english.height(); ++y) {
        for (int x = 0; x < english.width(); ++x) {
            const engine::Color32 a = english.GetPixel(x, y);
            const engine::Color32 b = arabic.GetPixel(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
        }
    }
    EXPECT_GT(differing, 100);
}

}  // namespace
}  // namespace ph::views_test
