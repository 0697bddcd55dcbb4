// The item bar's cells, the name tip and the completion fly on the test HUD: a find that completes
// an item (pulse, transparent, the HUD's completion flight, last and opaque on its callback), a
// cell given back to its pool before that callback, the icon kept by an empty sprite, the endless
// hint pulse and its pause, the tip's rise over a tapped cell, and a completion fly that starts
// while another is under way.

#include <gtest/gtest.h>

#include "engine/pool/ObjectPool.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiTestSupport.h"
#include "framework/core/EventMgr.h"
#include "play/hud/HudFixture.h"

namespace {

using namespace ph;
using engine::Vector2;
using engine::Vector3;

void ExpectScale(engine::Transform* t, Vector3 expected, const char* what) {
    ui_test::ExpectNear3(t->localScale(), expected, 1e-3f, what);
}

class ItemBarTest : public hud_test::HudFixture {
protected:
    ItemBarTest() {
        hud = ShowHud();
        crab = engine::Sprite::Create(engine::Texture::FromImage(engine::Image(40, 20, {255, 0, 0, 255}), "crab"));
        shell = engine::Sprite::Create(engine::Texture::FromImage(engine::Image(10, 20, {0, 0, 255, 255}), "shell"));
        const char* names[] = {"crab", "shell", "star", "fish", "boat", "hat", "key", "cup"};
        for (int i = 0; i < 8; ++i) hud->_cells[i]->Init(crab, 3, 0, names[i]);
    }

    // Runs `seconds` of game time in frames of at most 0.05 s.
    void Run(float seconds) {
        for (; seconds > 0.05f; seconds -= 0.05f) player.Step(0.05f);
        player.Step(seconds);
    }
    CollectItem* Cell(int i) const { return hud->_cells[i].get(); }

    TestHud* hud = nullptr;
    engine::SpritePtr crab, shell;
};

TEST_F(ItemBarTest, AFindThatCompletesTheItemPulsesThenFliesAndTheCellEndsLastAndOpaque) {
    CollectItem* cell = Cell(0);
    // Not complete: the counter and the pulse, no completion.
    cell->RefreshText(1);
    EXPECT_EQ(cell->numbText->text, "1/3");
    Run(0.15f);
    ExpectScale(cell->scaleTransform.get(), {0.618f, 0.618f, 0}, "the pulse's low point");
    Run(0.2f);
    ExpectScale(cell->scaleTransform.get(), {1, 1, 0}, "the pulse's high point");
    EXPECT_TRUE(hud->completions.empty());

    cell->RefreshText(3);
    EXPECT_TRUE(cell->IsComplete());
    EXPECT_FALSE(cell->numbText->gameObject()->activeSelf());
    EXPECT_TRUE(cell->complete->gameObject()->activeSelf());
    Run(0.28f);
    EXPECT_FLOAT_EQ(cell->itemCanvasGroup->alpha, 1) << "visible during the pulse";
    EXPECT_TRUE(hud->completions.empty());
    Run(0.04f);
    EXPECT_FLOAT_EQ(cell->itemCanvasGroup->alpha, 0);
    EXPECT_EQ(hud->completions, std::vector<std::string>{"crab"});
    EXPECT_TRUE(hud->_itemComplete->_circle->activeSelf());
    EXPECT_EQ(hud->_itemComplete->_itemImage->sprite, crab);
    EXPECT_EQ(cell->transform()->GetSiblingIndex(), 0);
    Run(0.3f);
    EXPECT_EQ(hud->hideOffScreen, 0) << "the flight takes 0.33 s";
    Run(0.05f);
    EXPECT_EQ(cell->transform()->GetSiblingIndex(), 7) << "last of the bar's 8 cells";
    EXPECT_EQ(hud->hideOffScreen, 1);
    EXPECT_FLOAT_EQ(cell->itemCanvasGroup->alpha, 1);
    EXPECT_FALSE(hud->_itemComplete->_circle->activeSelf());
}

TEST_F(ItemBarTest, ACellGivenBackBeforeTheCompletionCallbackIsNotMovedByIt) {
    engine::ObjectPool& pool = engine::ObjectPool::Get("cells");
    engine::Transform* bar = Cell(0)->transform()->parent();
    auto* cell = pool.Spawn(*Cell(0), bar);
    cell->Init(crab, 1, 0, "crab");
    const int before = hud->hideOffScreen;

    // Given back mid-pulse: the pulse stops and no completion is asked.
    cell->RefreshText(1);
    Run(0.1f);
    pool.Despawn(cell->gameObject());
    Run(0.4f);
    EXPECT_TRUE(hud->completions.empty());

    // Given back while the completion flight runs: reused for another item, it stays where it is.
    auto* again = pool.Spawn(*Cell(0), bar);
    ASSERT_EQ(again, cell);
    cell->Init(crab, 1, 0, "crab");
    cell->RefreshText(1);
    Run(0.32f);
    ASSERT_EQ(hud->completions.size(), 1u);
    pool.Despawn(cell->gameObject());
    auto* reused = pool.Spawn(*Cell(0), bar);
    ASSERT_EQ(reused, cell);
    reused->Init(shell, 2, 0, "shell");
    reused->transform()->SetSiblingIndex(2);
    Run(0.5f);
    EXPECT_EQ(reused->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(hud->hideOffScreen, before);
    EXPECT_FLOAT_EQ(reused->itemCanvasGroup->alpha, 1);
    EXPECT_EQ(reused->itemKey, "shell");
}

TEST_F(ItemBarTest, AnEmptySpriteKeepsTheIconAndTheHintPulseRunsUntilPaused) {
    CollectItem* cell = Cell(1);
    cell->SetSprite(nullptr);
    EXPECT_EQ(cell->itemImage->sprite, crab);
    cell->SetSprite(shell);
    EXPECT_EQ(cell->itemImage->sprite, shell);
    EXPECT_FLOAT_EQ(cell->fitter->aspectRatio, 0.5f);

    engine::Transform* icon = cell->itemImage->transform();
    cell->StartScale();
    Run(0.62f);
    ExpectScale(icon, {1.28f, 1.28f, 1}, "swelled");
    Run(0.62f);
    ExpectScale(icon, {1, 1, 1}, "back");
    Run(0.62f);
    ExpectScale(icon, {1.28f, 1.28f, 1}, "and again: it does not stop by itself");
    Run(0.3f);
    cell->PauseScale();
    ExpectScale(icon, {1, 1, 1}, "paused");
    Run(1.5f);
    ExpectScale(icon, {1, 1, 1}, "stays paused");
}

TEST_F(ItemBarTest, ATappedCellRaisesTheTipWhichASecondCellTakesOverAndTheNextTouchHides) {
    CollectTip* tip = hud->_tip.get();
    Cell(2)->clickedBtn->Press();
    EXPECT_EQ(tip->transform()->parent(), Cell(2)->transform());
    EXPECT_EQ(tip->tipText->text, "star");
    EXPECT_EQ(tip->tipRect->anchoredPosition(), Vector2(0, -20));
    EXPECT_EQ(hud->moved, std::vector<std::string>{"star"});
    EXPECT_FLOAT_EQ(tip->tip->alpha, 0) << "shown once the name is laid out";
    Frames(1);
    EXPECT_FLOAT_EQ(tip->tip->alpha, 1);
    const float textWidth = tip->tipText->rectTransform()->rect().width;
    EXPECT_GT(textWidth, 20);
    EXPECT_FLOAT_EQ(tip->_tipBg->sizeDelta().x, textWidth + 50);
    EXPECT_FLOAT_EQ(tip->_tipBg->sizeDelta().y, 88) << "its height kept";
    Run(0.1f);
    const float risen = tip->tipRect->anchoredPosition().y;
    EXPECT_GT(risen, -20);
    EXPECT_LT(risen, 75);

    // A second cell while it rises: under that cell, from the start again.
    Cell(5)->clickedBtn->Press();
    EXPECT_EQ(tip->transform()->parent(), Cell(5)->transform());
    EXPECT_EQ(tip->tipRect->anchoredPosition(), Vector2(0, -20));
    EXPECT_EQ(tip->tipText->text, "hat");
    Frames(1);
    Run(0.3f);
    EXPECT_EQ(tip->tipRect->anchoredPosition(), Vector2(0, 75));

    // The next touch hides it, and it stops listening.
    EventMgr::Instance().Raise(ResetLevelBottomItemTip{});
    EXPECT_FLOAT_EQ(tip->tip->alpha, 0);
    tip->tip->alpha = 0.5f;
    EventMgr::Instance().Raise(ResetLevelBottomItemTip{});
    EXPECT_FLOAT_EQ(tip->tip->alpha, 0.5f);

    // A failing step of the tap handler is logged and ends the handler; the next tap works again.
    hud->failMove = true;
    console.ExpectError("ShowTextTipno bar");
    Cell(1)->clickedBtn->Press();
    EXPECT_EQ(tip->transform()->parent(), Cell(1)->transform()) << "the tip came before the failing scroll";
    hud->failMove = false;
    Cell(2)->clickedBtn->Press();
    EXPECT_EQ(hud->moved.back(), "star");
}

TEST_F(ItemBarTest, ACompletionFlyStartedDuringAnotherRunsTheEarlierActionFirst) {
    ItemComplete* fly = hud->_itemComplete.get();
    std::vector<std::string> ran;
    fly->ShowCompleteAnmi(crab, {100, 100, 0}, {0, 400, 0}, [&] { ran.push_back("first"); });
    EXPECT_FLOAT_EQ(fly->_fitter->aspectRatio, 2);
    Run(0.1f);
    fly->ShowCompleteAnmi(shell, {200, 100, 0}, {0, 400, 0}, [&] { ran.push_back("second"); });
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_EQ(fly->transform()->position(), (Vector3{200, 100, 0}));
    Run(0.3f);
    EXPECT_EQ(ran.size(), 1u);
    Run(0.05f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(fly->transform()->position(), (Vector3{1000, 1000, 0}));
    EXPECT_FALSE(fly->_circle->activeSelf());
}

}  // namespace
