// The find-it areas: which area a point lies in, which areas are closed at a pass count, the HUD's
// target, the unlock stages and their queued popup, the camera glide, and the area lists.

#include <gtest/gtest.h>

#include <any>

#include "engine/objects/GameObject.h"
#include "play/level/LevelPopSort.h"
#include "play/modes/FindItFixture.h"
#include "play/modes/UnlockAreaManager.h"

namespace ph::level_test {
namespace {

class FindItAreasTest : public FindItFixture {
protected:
    // A level with the level data read and a record, not loaded: tiles of 2 x 1 units.
    std::shared_ptr<Map::MapLevelFindIt> Unloaded(const nlohmann::json& data = Data()) {
        PictureFiles files = Reef(data);
        auto level = FindIt(files);
        level->ParseLevelData(data.dump());
        level->SpriteW = 2;
        level->SpriteH = 1;
        level->InitAreaRects();
        level->GetLevelData("reef", GameType::FindIt, false);
        return level;
    }
    static void SetPassCount(Map::MapLevelFindIt& level, int count) {
        level.CurrentRecord()->findItemAndCount["Shell"] = count;
    }
    // Holds the popup queue as if a popup showed, so that queued ones wait in the list.
    void HoldQueue() {
        levels->_currentPopupView = std::make_shared<const Map::LevelPopupView>("Busy", nullptr);
    }
};

TEST_F(FindItAreasTest, APointBelongsToTheFirstAreaThatHoldsItAndEverythingElseIsArea4) {
    auto level = Unloaded();
    // W = 2, H = 1: the picture is 8 x 4, the areas 4 x 2.
    struct Case {
        engine::Vector2 at;
        int area;
    };
    for (const Case& c : {Case{{0, 0}, 1}, Case{{3.99f, 1.99f}, 1}, Case{{4, 0}, 2}, Case{{4, 1.5f}, 2},
                          Case{{0, 2}, 3}, Case{{3.9f, 3.9f}, 3}, Case{{4, 2}, 4}, Case{{7.9f, 3.9f}, 4},
                          Case{{-0.1f, 1}, 4}, Case{{1, -0.1f}, 4}, Case{{9, 1}, 4}, Case{{1, 5}, 4}}) {
        EXPECT_EQ(level->GetAreaNum(c.at), c.area) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(FindItAreasTest, ThePassCountClosesAreasAndSetsTheTarget) {
    auto level = Unloaded();  // unlockArea [1, 3, 2, 4], 140 to find
    struct Case {
        int count;
        std::vector<int> locked, open;
        int target;
    };
    for (const Case& c : {Case{0, {3, 2, 4}, {1}, 20}, Case{19, {3, 2, 4}, {1}, 20}, Case{20, {2, 4}, {1, 3}, 50},
                          Case{49, {2, 4}, {1, 3}, 50}, Case{50, {4}, {1, 2, 3}, 100},
                          Case{99, {4}, {1, 2, 3}, 100}, Case{100, {}, {1, 2, 3, 4}, 140},
                          Case{140, {}, {1, 2, 3, 4}, 140}}) {
        SetPassCount(*level, c.count);
        EXPECT_EQ(level->GetLockAreaNum(), c.locked) << c.count;
        EXPECT_EQ(level->GetUnLockAreaNum(), c.open) << c.count;
        EXPECT_EQ(level->GetUnlockAreaItemCount(), c.target) << c.count;
        EXPECT_EQ(level->IsContinue(), c.count > 0) << c.count;
    }
}

TEST_F(FindItAreasTest, OnlyTheExactStageCountsQueueTheNewAreaPopupWithItsArguments) {
    auto level = Unloaded();
    HoldQueue();
    for (int count : {0, 19, 21, 49, 51, 99, 101, 140}) level->CheckUnlockStage(count);
    EXPECT_TRUE(levels->popupActionList.empty());

    level->CheckUnlockStage(20);
    ASSERT_EQ(levels->popupActionList.count(Map::LevelPopSort::AreaUnlock), 1u);
    const Map::LevelPopupView& popup = levels->popupActionList.at(Map::LevelPopSort::AreaUnlock);
    EXPECT_EQ(popup.viewType, "NewAreaUnlockView");
    EXPECT_FALSE(popup.callback);  // the view continues the queue itself
    ASSERT_EQ(popup.datas.size(), 4u);
    EXPECT_EQ(std::any_cast<int>(popup.datas[0]), 3);  // unlockArea[1]
    EXPECT_EQ(std::any_cast<std::string>(popup.datas[1]), "reef");
    auto unlock = std::any_cast<std::function<void()>>(popup.datas[2]);
    auto glide = std::any_cast<Map::MapLevelFindIt::CameraAction>(popup.datas[3]);
    ASSERT_TRUE(unlock);
    ASSERT_TRUE(glide);

    // The unlock action takes the open areas when it runs: by then 55 finds open 1, 3 and 2.
    auto* covers = engine::GameObject::Create("Covers")->AddComponent<Map::UnlockAreaManager>();
    SetPassCount(*level, 55);
    unlock();
    EXPECT_EQ(touch->WorldPointLeftBottom(), engine::Vector2(0, -touch->bottomSpace));  // the cloud band below
    EXPECT_EQ(touch->WorldPointTopRight(), engine::Vector2(8, 4));
    (void)covers;

    // The camera action glides to area 3's centre, (W, 3H), in a second, then completes.
    int completed = 0;
    glide([&completed] { ++completed; });
    Frames(30);
    EXPECT_EQ(completed, 0);
    Frames(40);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(2, 3, -10));
}

TEST_F(FindItAreasTest, MovingToAnAreaThatDoesNotExistCompletesAtOnce) {
    auto level = Unloaded();
    for (int area : {0, 5, -1}) {
        int completed = 0;
        console.ExpectError("MoveCamera: there is no area " + std::to_string(area));
        level->MoveCamera(area, [&completed] { ++completed; });
        EXPECT_EQ(completed, 1) << area;
    }
}

TEST_F(FindItAreasTest, ItemsLeaveTheAreaTheyWereFiledUnderAndOnlyOpenAreasGiveOne) {
    auto level = Unloaded();
    auto item = [&level](const char* name, float x, float y) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetPosition({x, y, 0});
        level->AddAreaFindItem(o->transform(), Map::LevelItemData(name, "Shell", x, y));
        return o->transform();
    };
    engine::Transform* inThree = item("a3", 1, 2.5f);   // area 3 first: filing order is area order
    engine::Transform* moving = item("m1", 3.5f, 1);    // area 1
    engine::Transform* second = item("b1", 1, 1);        // area 1
    item("c4", 5, 3);                                    // area 4
    std::vector<int> order;
    for (const auto& [area, list] : level->FindAreaItems()) order.push_back(area);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 4}));

    // Area 3 is closed below 20 finds: area 1 gives its first item.
    ASSERT_TRUE(level->GetAreaItem().has_value());
    EXPECT_EQ(level->GetAreaItem()->Transform.get(), moving);

    // A treasure that moved over the edge into area 2 still leaves area 1.
    moving->SetPosition({4.5f, 1, 0});
    level->RemoveAreaFindItem(moving);
    EXPECT_EQ(level->FindAreaItems().at(1).size(), 1u);
    EXPECT_EQ(level->GetAreaItem()->Transform.get(), second);
    // A second removal, or an object never filed, is logged and changes nothing.
    console.ExpectError("没有找到配配的对象：请检查：m1");
    level->RemoveAreaFindItem(moving);
    engine::GameObject* stray = engine::GameObject::Create("stray");
    console.ExpectError("没有找到配配的对象：请检查：stray");
    level->RemoveAreaFindItem(stray->transform());
    EXPECT_EQ(level->FindAreaItems().at(1).size(), 1u);

    // A found (destroyed) object is never offered; area 1 is empty of live items, area 3 closed,
    // area 4 closed: none. At 20 finds area 3 opens and gives its item.
    engine::Destroy(second->gameObject());
    EXPECT_FALSE(level->GetAreaItem().has_value());
    SetPassCount(*level, 20);
    ASSERT_TRUE(level->GetAreaItem().has_value());
    EXPECT_EQ(level->GetAreaItem()->Transform.get(), inThree);
}

}  // namespace
}  // namespace ph::level_test
