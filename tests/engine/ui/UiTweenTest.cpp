// Tween shortcuts of the user interface: they end on their values and die with their component.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiTestSupport.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Vector2;
namespace tween = engine::tween;

// Runs each tween shortcut twice on a fresh image: once to its end, to compare the final value,
// and once cut short by destroying the object. The tween manager is installed on the same player
// whose frames the test steps, so tweens advance only through Frames.
class UiTweenTest : public ui_test::UiTest {
protected:
    UiTweenTest() { engine::TweenManager::Install(player); }
    engine::RectTransform* canvas = MakeCanvas();
};

TEST_F(UiTweenTest, ShortcutsEndOnTheirValuesAndDieWithTheirComponent) {
    struct Case {
        const char* what;
        std::function<engine::Tween(engine::ui::Image*)> start;
        std::function<bool(engine::ui::Image*)> ended;
    };
    // The fill case aims at 2 but must end at 1, the upper limit of a fill amount.
    const std::vector<Case> cases{
        {"anchored move",
         [](auto* i) {
             return tween::AnchorMove(i->rectTransform(), {30, -40}, 0.5f);
         },
         [](auto* i) {
             return i->rectTransform()->anchoredPosition() == Vector2{30, -40};
         }},
        {"size delta",
         [](auto* i) {
             return tween::SizeDeltaTo(i->rectTransform(), {10, 300}, 0.5f);
         },
         [](auto* i) {
             return i->rectTransform()->size() == Vector2{10, 300};
         }},
        {"fill", [](auto* i) { return tween::Fill(i, 2, 0.5f); }, [](auto* i) { return i->fillAmount == 1; }},
        {"fade", [](auto* i) { return tween::Fade(i, 0.25f, 0.5f); },
         [](auto* i) {
             return i->color == Color{0.5f, 0.5f, 0.5f, 0.25f};
         }},
        {"colour",
         [](auto* i) {
             return tween::ColorTo(i, {1, 0, 0, 1}, 0.5f);
         },
         [](auto* i) {
             return i->color == Color{1, 0, 0, 1};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* image = ImageBox("Image", canvas, {0, 0}, {100, 100}, {0.5f, 0.5f, 0.5f, 1});
        // Starts empty, so the fill case has to move to reach its end value.
        image->fillAmount = 0;
        c.start(image);
        Frames(31);
        EXPECT_TRUE(c.ended(image));
        engine::Tween again = c.start(image);
        Frames(1);
        engine::Destroy(image->gameObject());
        Frames(2);
        // Only three frames have passed since the restart, against the 31 given to a full run, so
        // the tween has ended because its image was destroyed.
        EXPECT_FALSE(again.IsActive());
    }
}

}  // namespace
