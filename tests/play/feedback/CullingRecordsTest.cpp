// The records of the culling (tiles, animation groups), the rectangle they overlap with, and the
// console texts of unregistering what the grid does not hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/feedback/CullingFixture.h"
#include "engine/objects/Runtime.h"
#include "play/feedback/CullingRecords.h"
#include "play/level/MyRect.h"

namespace {

using culling_test::CullingFixture;
using ph::MyRect;
using ph::culling::AnimationBatch;
using ph::culling::BatchItem;
using ph::culling::CullMap;

// Fixture for the tests that need live objects, renderers or animators. The rectangle tests use
// plain TEST instead, because they are arithmetic only.
class CullingRecordsTest : public CullingFixture {};

// ---- MyRect ----

TEST(CullingRecordsMyRectTest, TheTwoWaysOfMakingOneGiveTheSameRectangle) {
    // Half the size goes to each side of the centre: x runs from 1 - 2 = -1 to 1 + 2 = 3, y from 2
    // - 3 = -1 to 2 + 3 = 5. Y grows upwards, so the top is the larger value.
    const MyRect byCentre({1, 2}, 4, 6);
    EXPECT_EQ(byCentre.topLeft_x, -1);
    EXPECT_EQ(byCentre.topLeft_Y, 5);
    EXPECT_EQ(byCentre.bottomRight_X, 3);
    EXPECT_EQ(byCentre.bottomRight_Y, -1);
    EXPECT_EQ(byCentre.size, engine::Vector2(4, 6));
    EXPECT_EQ(byCentre.LeftBottom(), engine::Vector2(-1, -1));
    EXPECT_EQ(byCentre.TopRight(), engine::Vector2(3, 5));
    // The four-number form takes left, top, right, bottom, so the second argument is the larger y.
    EXPECT_EQ(MyRect(-1, 5, 3, -1), byCentre);
}

// Two rectangles and whether they overlap; the test asks in both directions, so a row needs
// listing only once.
struct OverlapCase {
    const char* name;
    MyRect a, b;
    bool overlap;
};

TEST(CullingRecordsMyRectTest, IncludeIsAStrictOverlapEitherWayRound) {
    const MyRect unit(0, 1, 1, 0);  // (0, 0) to (1, 1)
    // A shared edge or corner has no area and counts as no overlap, while a strip 0.001 wide does.
    // In the plus, neither rectangle has a corner inside the other, so a check of corners alone
    // would miss it.
    const std::vector<OverlapCase> cases = {
        {"partly over", unit, MyRect(0.5f, 1.5f, 1.5f, 0.5f), true},
        {"one inside the other", unit, MyRect(0.25f, 0.75f, 0.75f, 0.25f), true},
        {"the same", unit, unit, true},
        {"sharing the right edge", unit, MyRect(1, 1, 2, 0), false},
        {"sharing the top edge", unit, MyRect(0, 2, 1, 1), false},
        {"sharing a corner", unit, MyRect(1, 2, 2, 1), false},
        {"a sliver over the edge", unit, MyRect(0.999f, 1, 2, 0), true},
        {"apart", unit, MyRect(3, 4, 4, 3), false},
        {"level with it but to the side", unit, MyRect(2, 1, 3, 0), false},
        {"crossing it as a plus", MyRect(0.4f, 2, 0.6f, -1), MyRect(-1, 0.6f, 2, 0.4f), true},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(c.a.Include(c.b), c.overlap) << c.name;
        EXPECT_EQ(c.b.Include(c.a), c.overlap) << c.name << " (the other way round)";
    }
}

TEST(CullingRecordsMyRectTest, AddMyRectBoundsEveryRectangle) {
    // The find-it areas of a picture of 10.5 x 17.4 tiles: 1 lower left, 2 lower right, 3 upper left.
    const float w = 10.5f, h = 17.4f;
    // With these numbers area1 spans (0, 0) to (21, 34.8), area2 continues it to x = 42, and area3
    // sits on top of area1 up to y = 69.6.
    const MyRect area1({w, h}, 2 * w, 2 * h), area2({3 * w, h}, 2 * w, 2 * h), area3({w, 3 * h}, 2 * w, 2 * h);

    const MyRect lower = MyRect::AddMyRect(std::vector{area1, area2});
    EXPECT_EQ(lower, MyRect(0, 2 * h, 4 * w, 0));
    EXPECT_EQ(lower.center, engine::Vector2(2 * w, h));
    EXPECT_EQ(lower.size, engine::Vector2(4 * w, 2 * h));

    // The upper right quarter belongs to none of the three, yet the bounds include it. The upper
    // area comes first here, so the result must not depend on the list starting at the lower left.
    const MyRect three = MyRect::AddMyRect(std::vector{area3, area1, area2});
    EXPECT_EQ(three.LeftBottom(), engine::Vector2(0, 0));
    EXPECT_EQ(three.TopRight(), engine::Vector2(4 * w, 4 * h));

    // This area starts at x = 21, so bounds that began from zero rather than from the first
    // rectangle would wrongly reach back to x = 0.
    EXPECT_EQ(MyRect::AddMyRect(std::vector{area2}), area2);
}

// ---- CullMap ----

TEST_F(CullingRecordsTest, ATileIsShownOnlyWhileItOverlapsTheView) {
    const MyRect view({0, 0}, 4, 4);  // (-2, -2) to (2, 2)
    struct Case {
        const char* name;
        MyRect tile;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"under the view's middle", MyRect({0, 0}, 1, 1), true},
        {"over its left edge", MyRect({-2.5f, 0}, 2, 2), true},
        {"touching its right edge", MyRect({3, 0}, 2, 2), false},
        {"touching its top edge", MyRect({0, 2.5f}, 2, 1), false},
        {"touching a corner only", MyRect({3, 3}, 2, 2), false},
        {"far off", MyRect({40, 40}, 10, 10), false},
    };
    for (const Case& c : cases) {
        // Starting from both states proves that the call switches a renderer on as well as off,
        // and leaves a correct one as it is.
        for (const bool before : {true, false}) {
            engine::GameObject* go = Item("tile", c.tile.center);
            go->GetComponent<engine::SpriteRenderer>()->SetEnabled(before);
            CullMap tile{c.tile, go->GetComponent<engine::SpriteRenderer>()};
            tile.CullCameraRect(view);
            EXPECT_EQ(Shown(go), c.shown) << c.name << (before ? ", shown before" : ", hidden before");
        }
    }

    // A tile whose renderer is gone (or that never had one) is left alone.
    engine::GameObject* gone = Item("gone", {0, 0});
    CullMap tile{MyRect({0, 0}, 1, 1), gone->GetComponent<engine::SpriteRenderer>()};
    // Destroyed at once rather than at the end of a frame, so the tile already holds an empty
    // reference when it is culled.
    engine::DestroyImmediate(gone);
    tile.CullCameraRect(view);
    CullMap none{MyRect({0, 0}, 1, 1), nullptr};
    none.CullCameraRect(view);
    EXPECT_FALSE(tile.mapSpriteRenderer);
}

// ---- AnimationBatch and BatchItem ----

TEST_F(CullingRecordsTest, AGroupSharesTheMapDataListsAndGathersAllNamesInOrder) {
    // "b" is in two groups and the third group is empty: the name must appear twice in the
    // gathered list, and the empty group still gets its own item.
    const auto groups = Groups({{"a", "b"}, {"b", "c"}, {}});
    const AnimationBatch batch(groups);
    ASSERT_EQ(batch.batchItems.size(), 3u);
    // Addresses are compared, not contents: each item points into the shared lists instead of
    // holding a copy.
    EXPECT_EQ(batch.batchItems[0].names.get(), &(*groups)[0]);
    EXPECT_EQ(batch.batchItems[1].names.get(), &(*groups)[1]);
    EXPECT_EQ(batch.AllNames(), (std::vector<std::string>{"a", "b", "b", "c"}));
    for (const BatchItem& item : batch.batchItems) {
        EXPECT_TRUE(item.Status());
        EXPECT_TRUE(item.animators.empty());
    }
    EXPECT_TRUE(BatchItem().Status());
    EXPECT_TRUE(AnimationBatch(nullptr).batchItems.empty());
}

TEST_F(CullingRecordsTest, ANameInTwoGroupsBelongsToTheFirstOnly) {
    AnimationBatch batch(Groups({{"a", "b"}, {"b", "c"}}));
    engine::GameObject* b = Item("b", {0, 0}, true);
    engine::GameObject* child = Item("child", {0, 0}, true);
    child->transform()->SetParent(b->transform());
    engine::GameObject* sleeping = Item("sleeping", {0, 0}, true);
    sleeping->transform()->SetParent(b->transform());
    // Has to be inactive before AddItems runs, since that is when the descendants are gathered.
    sleeping->SetActive(false);
    engine::GameObject* stranger = Item("x", {0, 0}, true);

    batch.AddItems(b->transform());
    batch.AddItems(stranger->transform());
    // The item and its active descendant, in the first group only.
    ASSERT_EQ(batch.batchItems[0].animators.size(), 2u);
    EXPECT_EQ(batch.batchItems[0].animators[0].get(), b->GetComponent<engine::Animator>());
    EXPECT_EQ(batch.batchItems[0].animators[1].get(), child->GetComponent<engine::Animator>());
    EXPECT_TRUE(batch.batchItems[1].animators.empty());

    // Gives the second group a running animator, so that stopping "b" can be seen to leave it
    // alone although that group lists "b" too.
    engine::GameObject* c = Item("c", {0, 0}, true);
    batch.AddItems(c->transform());
    EXPECT_EQ(batch.SetStatus("b", false), &batch.batchItems[0]);
    EXPECT_FALSE(batch.batchItems[0].Status());
    EXPECT_EQ(Speed(b), 0);
    EXPECT_EQ(Speed(child), 0);
    EXPECT_TRUE(batch.batchItems[1].Status());
    EXPECT_EQ(Speed(c), 1);
    EXPECT_EQ(batch.SetStatus("nobody", false), nullptr);
}

TEST_F(CullingRecordsTest, DestroyedAnimatorsAreSkipped) {
    AnimationBatch batch(Groups({{"a", "b"}}));
    engine::GameObject* a = Item("a", {0, 0}, true);
    engine::GameObject* b = Item("b", {0, 0}, true);
    batch.AddItems(a->transform());
    batch.AddItems(b->transform());
    engine::DestroyImmediate(a);

    batch.batchItems[0].SetStatus(false);
    EXPECT_FALSE(batch.batchItems[0].Status());
    EXPECT_EQ(Speed(b), 0);
    engine::DestroyImmediate(b);
    // The group is found by its names, so it still answers and changes state when none of its
    // animators is left.
    EXPECT_EQ(batch.SetStatus("a", true), &batch.batchItems[0]);
    // With no groups to leave out, every group is set.
    batch.SetOtherBatchStatus({}, false);
    EXPECT_FALSE(batch.batchItems[0].Status());
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(CullingRecordsTest, SwitchingOnByNameTouchesOnlyAChangeWhileTheOthersAreSetEveryTime) {
    AnimationBatch batch(Groups({{"near"}, {"far"}}));
    engine::GameObject* near = Item("near", {0, 0}, true);
    engine::GameObject* far = Item("far", {0, 0}, true);
    batch.AddItems(near->transform());
    batch.AddItems(far->transform());
    BatchItem* nearGroup = &batch.batchItems[0];
    BatchItem* farGroup = &batch.batchItems[1];

    // Running already: its animators are not touched.
    near->GetComponent<engine::Animator>()->speed = 0.5f;
    // A new group counts as running, so this is no change and the hand-set 0.5 survives.
    EXPECT_EQ(batch.SetStatus("near", true), nearGroup);
    EXPECT_EQ(Speed(near), 0.5f);

    // Stopped already, yet stopped again: the speed is written every time.
    farGroup->SetStatus(false);
    // The group is already stopped, so only a second write can bring this 0.7 back to 0.
    far->GetComponent<engine::Animator>()->speed = 0.7f;
    const std::vector<BatchItem*> seen{nearGroup};
    batch.SetOtherBatchStatus(seen, false);
    EXPECT_EQ(Speed(far), 0);
    EXPECT_FALSE(farGroup->Status());
    EXPECT_EQ(Speed(near), 0.5f);
    EXPECT_TRUE(nearGroup->Status());

    // A group switched off by name changes; switched on again, it runs at 1.
    EXPECT_EQ(batch.SetStatus("near", false), nearGroup);
    EXPECT_EQ(Speed(near), 0);
    // Resuming writes 1; the 0.5 set earlier is not remembered.
    EXPECT_EQ(batch.SetStatus("near", true), nearGroup);
    EXPECT_EQ(Speed(near), 1);
}

// ---- Unregistering ----

// Each row logs the errors it expects; they are checked here and nowhere else.
TEST_F(CullingRecordsTest, UnregisteringWhatTheGridDoesNotHoldLogsTheItemsName) {
    const std::string notListed = "这个对象没有加入到列表中:";
    const std::string notAnimated = "这个对象没有加入到动画中:";
    // Cells of 5 x 5 over 30 x 30 units give indices 0 to 5 each way; a position divided by 5 and
    // rounded down names its cell, so (6, 1) lies in cell (1, 0).
    Start({30, 30});
    // Cell (0, 0) holds an item with its animators, so it has an animator table.
    engine::GameObject* held = Item("held", {1, 1}, true);
    manager->AddLevelItemSprite(held->transform(), true);
    // Cell (1, 0) holds only an item without its animators.
    engine::GameObject* decoration = Item("decoration", {6, 1}, true);
    manager->AddLevelItemSprite(decoration->transform(), false);
    engine::GameObject* mover = Item("mover", {2, 2}, true);
    manager->AddLevelItemSprite(mover->transform(), true);
    // Removal looks in the cell of the current position, so it will search (4, 4) while the entry
    // stays in (0, 0).
    mover->transform()->SetPosition({22, 22, 0});  // into cell (4, 4), made by StartEliminate

    struct Case {
        const char* name;
        engine::GameObject* item;
        std::vector<std::string> errors;
    };
    // The order matters: "held" is removed by the first row and again by the last. The second time
    // only the list error appears, because cell (0, 0) still has its animator table.
    const std::vector<Case> cases = {
        {"registered", held, {}},
        {"never registered, in a cell with animators", Item("stranger", {3, 3}), {notListed + "stranger"}},
        {"never registered, where no cell is", Item("outside", {-30, -30}), {notListed + "outside", notAnimated + "outside"}},
        {"registered without its animators, in a cell without any", decoration, {notAnimated + "decoration"}},
        {"moved after registering", mover, {notListed + "mover", notAnimated + "mover"}},
        {"removed twice", held, {notListed + "held"}},
    };
    for (const Case& c : cases) {
        console.Clear();
        console.ExpectErrors(static_cast<int>(c.errors.size()));  // compared just below
        manager->ReMoveItem(c.item->transform());
        EXPECT_EQ(console.Errors(), c.errors) << c.name;
    }
    // Drops the last row's errors, so the final check sees only what the culling frames log.
    console.Clear();

    // What was removed no longer follows its cell; what moved still follows its old one.
    LookAt({27.5f, 27.5f});
    // The view now lies inside cell (5, 5), so whatever cells (0, 0) and (1, 0) still hold is
    // switched off. The decoration stays shown, so its renderer did leave the cell despite the
    // logged animator error.
    Frames(1);
    EXPECT_TRUE(Shown(held));
    EXPECT_FALSE(Shown(mover));
    EXPECT_EQ(Speed(mover), 0);
    EXPECT_TRUE(Shown(decoration));
    // The old entry of the moved item goes once its renderers are destroyed: nothing is touched.
    engine::DestroyImmediate(mover);
    // Brings cell (0, 0) back into view, which makes the culling switch on a cell that still has
    // the destroyed item's entry.
    LookAt({2.5f, 2.5f});
    Frames(2);
    EXPECT_TRUE(console.Errors().empty());
}

}  // namespace
