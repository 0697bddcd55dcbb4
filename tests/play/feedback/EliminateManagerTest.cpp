// The culling grid through its frames: which cells a picture has, where items fall, which cells the
// view keeps on, how animation groups run and freeze, and what the step leaves alone.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "play/feedback/CullingFixture.h"
#include "engine/objects/Runtime.h"

namespace {

using culling_test::CullingFixture;
using Centre = std::pair<float, float>;

// One row of the table below: `run` drives a fresh fixture through a whole scenario, and `name`
// becomes part of the test's name, so it must be unique and hold letters and digits.
struct EdgeCase {
    const char* name;
    std::function<void(CullingFixture&)> run;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failing
// parameter would be shown as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EliminateManagerTest : public CullingFixture, public testing::WithParamInterface<EdgeCase> {};

// Centres of the cells whose status equals `on`. Returning a set makes the comparison independent
// of the table's order, and the floats compare exactly because the centres expected here are
// multiples of 2.5.
std::set<Centre> Cells(const ph::EliminateManager& m, bool on) {
    std::set<Centre> out;
    for (const auto& [cell, status] : m.AreaStatus()) {
        if (status != on) continue;
        const engine::Vector2 c = m.CellCenter(cell);
        out.insert({c.x, c.y});
    }
    return out;
}

// Every pairing of the given columns and rows: three xs and two ys give six centres.
std::set<Centre> Grid(std::initializer_list<float> xs, std::initializer_list<float> ys) {
    std::set<Centre> out;
    for (float x : xs) {
        for (float y : ys) out.insert({x, y});
    }
    return out;
}

// Goes from position to cell and back to that cell's centre, so expectations can be written in
// world units instead of cell keys.
Centre CellOf(const ph::EliminateManager& m, engine::Vector2 pos) {
    const engine::Vector2 c = m.CellCenter(m.GetItemArea(pos));
    return {c.x, c.y};
}

const std::vector<EdgeCase> kCases = {
    {"CellsOfAPicture",
     [](CullingFixture& t) {
         // Cells are 5 wide. A width of 12 needs columns starting at 0, 5 and 10, and a height of
         // 7 needs rows starting at 0 and 5, so six cells exist and start switched on.
         t.Start({12, 7});
         EXPECT_EQ(Cells(*t.manager, true), Grid({2.5f, 7.5f, 12.5f}, {2.5f, 7.5f}));
         EXPECT_TRUE(Cells(*t.manager, false).empty());
         // An edge on a multiple of 5 starts no cell.
         t.manager->StopEliminate();
         // 10 by 5 divides evenly into two columns and one row; a third column starting at 10
         // would show up here as an extra centre.
         t.Start({10, 5});
         EXPECT_EQ(Cells(*t.manager, true), Grid({2.5f, 7.5f}, {2.5f}));
     }},
    {"CellsOfItems",
     [](CullingFixture& t) {
         const ph::EliminateManager& m = *t.manager;
         EXPECT_EQ(CellOf(m, {-3, 4}), Centre(2.5f, 2.5f));  // truncated toward zero
         EXPECT_EQ(CellOf(m, {5, 5}), Centre(7.5f, 7.5f));
         EXPECT_EQ(CellOf(m, {4.99f, 0}), Centre(2.5f, 2.5f));
         // -6 / 5 truncates to -1, centred on -2.5, while -0.5 / 5 truncates to 0, centred on 2.5.
         // Cell 0 therefore takes positions from both sides of the axis.
         EXPECT_EQ(CellOf(m, {-6, -0.5f}), Centre(-2.5f, 2.5f));
         // A registered item makes its cell when there is none, switched on.
         t.Start({10, 10});
         // (-3, 4) truncates into the existing first cell and adds none, while (-6, 1) lies one
         // column outside the picture. The four cells of the 10 by 10 picture thus become five.
         t.manager->AddLevelItemSprite(t.Item("left", {-3, 4})->transform(), true);
         t.manager->AddLevelItemSprite(t.Item("further", {-6, 1})->transform(), true);
         EXPECT_EQ(t.manager->AreaStatus().size(), 5u);
         EXPECT_EQ(t.manager->CellStatus(t.manager->GetItemArea({-6, 1})), true);
     }},
    {"AViewOverOneCellKeepsItsNeighbourhoodOn",
     [](CullingFixture& t) {
         t.Start({30, 30});
         // One item on the centre of each of the 36 cells, so an item's position can be looked up
         // directly in the set of near centres below.
         std::vector<engine::GameObject*> items;
         for (float x = 2.5f; x < 30; x += 5) {
             for (float y = 2.5f; y < 30; y += 5) {
                 items.push_back(t.Item("item", {x, y}));
                 t.manager->AddLevelItemSprite(items.back()->transform(), true);
             }
         }
         t.LookAt({12.5f, 12.5f});
         t.Frames(1);
         // The viewed cell and the eight around it. The cell at 22.5 is two columns away and must
         // be off.
         const std::set<Centre> near = Grid({7.5f, 12.5f, 17.5f}, {7.5f, 12.5f, 17.5f});
         EXPECT_EQ(Cells(*t.manager, true), near);
         EXPECT_EQ(t.manager->CellStatus(t.manager->GetItemArea({22.5f, 12.5f})), false);
         for (const engine::GameObject* item : items) {
             const engine::Vector3 p = item->transform()->position();
             EXPECT_EQ(CullingFixture::Shown(item), near.count({p.x, p.y}) == 1) << p.x << ", " << p.y;
         }
     }},
    {"AGroupRunsWhileAnyOfItsItemsIsNear",
     [](CullingFixture& t) {
         // The group names two items whose cells lie far apart, (12.5, 12.5) and (27.5, 27.5), so
         // that one view can be near one of them without the other.
         t.manager->ReInitEliminate(CullingFixture::Groups({{"bubble_1", "bubble_2"}}));
         engine::GameObject* near = t.Item("bubble_1", {12, 12}, true);
         engine::GameObject* far = t.Item("bubble_2", {27, 27}, true);
         t.RegisterOrdinary(near, true);
         t.RegisterOrdinary(far, true);
         t.Start({30, 30});

         t.LookAt({12.5f, 12.5f});
         t.Frames(1);
         // Speed 1 means running and 0 frozen. One near member is enough to keep both animating.
         EXPECT_EQ(CullingFixture::Speed(near), 1);
         EXPECT_EQ(CullingFixture::Speed(far), 1);
         EXPECT_TRUE(CullingFixture::Shown(near));
         EXPECT_FALSE(CullingFixture::Shown(far));  // the renderers follow the cell

         // The neighbourhood of this corner covers columns 2.5 and 7.5 and rows 22.5 and 27.5,
         // which holds neither member, so the whole group freezes.
         t.LookAt({2.5f, 27.5f});
         t.Frames(1);
         EXPECT_EQ(CullingFixture::Speed(near), 0);
         EXPECT_EQ(CullingFixture::Speed(far), 0);

         // Now the other member is the near one: the group must wake from the frozen state
         // whichever member brings it back.
         t.LookAt({27.5f, 27.5f});
         t.Frames(1);
         EXPECT_EQ(CullingFixture::Speed(near), 1);
         EXPECT_EQ(CullingFixture::Speed(far), 1);
     }},
    {"AnItemWithoutItsAnimatorsFollowsItsGroupNotItsCell",
     [](CullingFixture& t) {
         // Three items share the cell at (27.5, 2.5) but animate by different rules: `follow` with
         // its group, `cellMate` with the cell, and `single`, which is in no group, at full speed
         // throughout.
         t.manager->ReInitEliminate(CullingFixture::Groups({{"lead", "follow"}}));
         engine::GameObject* lead = t.Item("lead", {12, 12}, true);
         engine::GameObject* follow = t.Item("follow", {27, 2}, true);
         engine::GameObject* cellMate = t.Item("cellMate", {27, 2}, true);
         engine::GameObject* single = t.Item("single", {27, 2}, true);  // animates on its own
         t.RegisterOrdinary(lead, true);
         t.RegisterOrdinary(follow, true);
         t.RegisterOrdinary(cellMate, false);
         t.manager->AddLevelItemSprite(single->transform(), false);
         // The name is in none of the groups given above, so this call must not tie the item to
         // the group's freezing.
         t.manager->TryAddAnimationBatchItem(single->transform(), single->name());
         t.Start({30, 30});

         t.LookAt({12.5f, 12.5f});  // the lead is near, the follower's cell is not
         t.Frames(1);
         EXPECT_EQ(CullingFixture::Speed(follow), 1);
         EXPECT_FALSE(CullingFixture::Shown(follow));
         EXPECT_EQ(CullingFixture::Speed(cellMate), 0);
         EXPECT_EQ(CullingFixture::Speed(single), 1);

         t.LookAt({27.5f, 27.5f});  // neither is near
         t.Frames(1);
         EXPECT_EQ(CullingFixture::Speed(follow), 0);
         EXPECT_EQ(CullingFixture::Speed(lead), 0);
         EXPECT_EQ(CullingFixture::Speed(single), 1);

         t.LookAt({27.5f, 2.5f});  // the follower's cell is near: the lead runs with it
         t.Frames(1);
         EXPECT_EQ(CullingFixture::Speed(follow), 1);
         EXPECT_EQ(CullingFixture::Speed(lead), 1);
         EXPECT_EQ(CullingFixture::Speed(cellMate), 1);
         // The lead animates for its group's sake, but its own cell at (12.5, 12.5) is out of
         // reach, so its renderer stays off.
         EXPECT_FALSE(CullingFixture::Shown(lead));
     }},
    {"ARendererDisabledByHandStaysSoUntilItsCellChanges",
     [](CullingFixture& t) {
         engine::GameObject* item = t.Item("item", {12, 12});
         t.manager->AddLevelItemSprite(item->transform(), true);
         t.Start({30, 30});
         t.LookAt({12.5f, 12.5f});
         t.Frames(1);
         // Must hold first, or the disabled renderer checked below would prove nothing.
         ASSERT_TRUE(CullingFixture::Shown(item));

         item->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
         // (14, 14) is still in the cell from 10 to 15, so its status does not change and the step
         // has no reason to write the renderer again.
         t.LookAt({14, 14});  // still near
         t.Frames(3);
         EXPECT_FALSE(CullingFixture::Shown(item));

         // Leaving and returning switches the cell off and then on; that second change is what
         // enables the renderer again.
         t.LookAt({27.5f, 27.5f});
         t.Frames(1);
         t.LookAt({12.5f, 12.5f});
         t.Frames(1);
         EXPECT_TRUE(CullingFixture::Shown(item));
     }},
    {"AfterStopTheStepDoesNothingUntilTheNextStart",
     [](CullingFixture& t) {
         engine::GameObject* item = t.Item("item", {12, 12}, true);
         engine::GameObject* tile = t.Item("tile", {12.5f, 12.5f});
         // Stopping empties the tables, so items and map tiles have to be registered again before
         // each start; both runs share this helper.
         auto registerAll = [&] {
             t.manager->AddLevelItemSprite(item->transform(), true);
             t.manager->AddMap({12.5f, 12.5f}, 5, 5, tile->GetComponent<engine::SpriteRenderer>());
             t.Start({30, 30});
         };
         registerAll();
         t.LookAt({12.5f, 12.5f});
         t.Frames(1);
         t.manager->StopEliminate();
         EXPECT_FALSE(t.manager->IsEliminate());
         EXPECT_TRUE(t.manager->AreaStatus().empty());
         EXPECT_TRUE(t.manager->CullMaps().empty());
         EXPECT_EQ(t.manager->GetAnimationBatch(), nullptr);

         // Both objects would be culled from here if the step still ran, so their unchanged state
         // shows that it does not.
         t.LookAt({27.5f, 27.5f});
         t.Frames(2);
         EXPECT_TRUE(CullingFixture::Shown(item));
         EXPECT_TRUE(CullingFixture::Shown(tile));
         EXPECT_EQ(CullingFixture::Speed(item), 1);

         // The view has not moved back, so a single frame after the restart must hide and freeze
         // what the stopped step left alone.
         registerAll();
         t.Frames(1);
         EXPECT_FALSE(CullingFixture::Shown(item));
         EXPECT_FALSE(CullingFixture::Shown(tile));
         EXPECT_EQ(CullingFixture::Speed(item), 0);
     }},
};

TEST_P(EliminateManagerTest, EdgeCase) {
    GetParam().run(*this);
    // The streamed message is evaluated just when the check fails, so `front()` is not called on
    // an empty list.
    EXPECT_TRUE(console.Errors().empty()) << console.Errors().front();
}

// The empty first argument leaves out the instantiation prefix, and the lambda replaces the
// default numeric suffix with the case's name.
INSTANTIATE_TEST_SUITE_P(, EliminateManagerTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

}  // namespace
