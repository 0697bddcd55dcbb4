#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "framework/views/ViewsFixture.h"
#include "framework/localization/ILConsts.h"
#include "framework/views/DialogView.h"
#include "sdk/store/ProductCatalog.h"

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
        return Shoot(file);
    }
    engine::Image Shoot(const char* file) {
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
                if (c.r > 230 && c.g > 230 && c.b > 230 && y > 300 && y < 340) ++count;
            }
        }
        return count;
    }

    // Pixels whose colour differs between the two pictures.
    static int Differing(const engine::Image& a, const engine::Image& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const engine::Color32 p = a.GetPixel(x, y);
                const engine::Color32 q = b.GetPixel(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) ++count;
            }
        }
        return count;
    }
    // Puts `value` in the label as it is handed to it.
    static void Set(engine::Text& label, const std::string& value, bool prepared) {
        label.text = value;
        label.rightToLeftPrepared = prepared;
    }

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

// The Arabic dialog against its texts in reading order drawn by the same labels (same font, size
// and place): the picture must be the same to the pixel. Words in the wrong order, a reversed
// placeholder or a colour tag split by the preparation would each change it.
TEST_F(DialogScreenshotTest, ArabicTextsShowInReadingOrder) {
    ASSERT_NE(renderer, nullptr);
    sdk::store::ProductCatalog::Instance().SetProducts(
        {{"week", sdk::store::SubscriptionPeriod::Week, 0.99, "USD", "$0.99"}});
    DialogUtil::ShowDialog("dialog/leave_level_title", "dialog/leave_level_content");
    DialogView* dialog = mgr->GetView<DialogView>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->_txtTitle && dialog->_txtContent);
    engine::Text& title = *dialog->_txtTitle;
    engine::Text& content = *dialog->_txtContent;

    const engine::Image shown = Shoot(ILLanguage::Arabic, "dialog_ar_order.png");
    const std::string logicalTitle = "مغادرة المستوى؟";
    const std::string logicalContent = "سيضيع تقدمك في هذا المستوى.";
    Set(title, logicalTitle, false);
    Set(content, logicalContent, false);
    const engine::Image reference = Shoot("dialog_ar_reference.png");
    EXPECT_EQ(Differing(shown, reference), 0) << "the dialog shows the words as they read";

    // The check can tell: the same prepared texts laid out as they are stored read backwards.
    Set(title, ILUtil::Translate("dialog/leave_level_title"), false);
    Set(content, ILUtil::Translate("dialog/leave_level_content"), false);
    EXPECT_GT(Differing(Shoot("dialog_ar_backwards.png"), reference), 100);

    // A text filled in and tagged before it is prepared: the price sits where it reads, in black.
    Set(title, ILUtil::Translate("dialog/leave_level_title"), true);
    Set(content, ILConsts::GetSubscriptionPurchaseDescText("week"), true);
    const engine::Image purchase = Shoot("dialog_ar_purchase.png");
    Set(content, "سيتم خصم <color=\"#000000\">$0.99</color> كل أسبوع من حساب Google Play.", false);
    const engine::Image purchaseReference = Shoot("dialog_ar_purchase_reference.png");
    EXPECT_EQ(Differing(purchase, purchaseReference), 0);
    Set(content, "سيتم خصم $0.99 كل أسبوع من حساب Google Play.", false);
    EXPECT_GT(Differing(Shoot("dialog_ar_purchase_untagged.png"), purchaseReference), 0)
        << "the black price shows in the picture";
    sdk::store::ProductCatalog::Instance().SetProducts({});
}

}  // namespace
}  // namespace ph::views_test
