// Finding items in the first picture through the real start-up, with injected input only: a new
// player lands in "ocean", closes the guide and finds 20 items by taps at their screen points
// (the camera moved by injected drags where an item is out of view); after each the cell's count,
// the find label and "n/20" follow. The 20th opens the new-area popup for unlockArea[1]; its next
// button glides the camera there in 1 s and the pan region grows; a little later the record on
// disk holds the 20 IDs. Then one magnifier use: 3 to 2, the circle on the target, and a tap on
// the target finds it and hides the circle.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StartUpFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "play/hud/NewAreaUnlockView.h"
#include "play/input/GameTouchManager.h"
#include "play/modes/MapLevelFindIt.h"
#include "play/props/UseMagnifier.h"

namespace {

using namespace ph;
using engine::TouchPhase;
using engine::Vector2;
using ph::startup_test::StartUpFixture;

class FindItJourneyTest : public StartUpFixture {
protected:
    static GameTouchManager* Touch() { return GameTouchManager::Instance(); }
    static engine::Camera* Camera() { return Touch()->mainCamera.get(); }
    static Map::MapLevelFindIt* Level() { return Map::LevelManager::Instance()->MapLevelFindIt(); }
    static LevelView* Hud() { return Views()->GetView<LevelView>(); }

    void Tap(Vector2 at) { StillTap(at); }
    static Vector2 ScreenOf(const engine::Transform& t) {
        const engine::Vector3 s = Camera()->WorldToScreenPoint(t.position());
        return {s.x, s.y};
    }
    static Vector2 CentreOf(const engine::Component& c) {
        const engine::Rect r = dynamic_cast<const engine::RectTransform*>(c.transform())->worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Whether a tap at `p` would reach `item`: inside the picture between the HUD's bars, no
    // interface under it, and `item` the nearest collider there.
    static bool Tappable(Vector2 p, const engine::Transform& item) {
        if (p.x < 80 || p.x > 1000 || p.y < 520 || p.y > 1550) return false;
        if (!engine::EventSystem::Current().RaycastAll(p).empty()) return false;
        engine::Collider2D* under =
            engine::Physics::SphereCast(Camera()->ScreenPointToRay({p.x, p.y, 0}), Touch()->radius).collider;
        return under != nullptr && (under->transform() == &item || under->transform()->IsChildOf(&item));
    }
    // Drags the camera until `item` lies near the middle of the screen (as far as the pan region
    // lets it); true when it can be tapped then.
    bool BringIntoView(const engine::Transform& item) {
        for (int i = 0; i < 6 && !Tappable(ScreenOf(item), item); ++i) {
            const Vector2 off = ScreenOf(item) - Vector2{540, 1000};
            if (off.magnitude() < 40) break;
            const Vector2 step = off * (-1.0f / 10.0f);
            Drag({540, 1000}, {std::clamp(step.x, -60.0f, 60.0f), std::clamp(step.y, -60.0f, 60.0f)}, 10);
        }
        return Tappable(ScreenOf(item), item);
    }
    // The next item of an open area to tap, brought into view; null when none can be.
    engine::Transform* NextTarget(std::vector<const engine::Transform*>& skipped) {
        std::vector<engine::Transform*> open;
        const std::vector<int> areas = Level()->GetUnLockAreaNum();
        for (const auto& [item, data] : Level()->FindItems()) {
            if (item->gameObject()->isDestroying()) continue;
            if (std::find(skipped.begin(), skipped.end(), item) != skipped.end()) continue;
            const int area = Level()->GetAreaNum(item->position().xy());
            if (std::find(areas.begin(), areas.end(), area) != areas.end()) open.push_back(item);
        }
        // Nearest the view's middle first: short drags.
        std::sort(open.begin(), open.end(), [](engine::Transform* a, engine::Transform* b) {
            return (ScreenOf(*a) - Vector2{540, 1000}).magnitude() < (ScreenOf(*b) - Vector2{540, 1000}).magnitude();
        });
        for (engine::Transform* item : open) {
            if (BringIntoView(*item)) return item;
            skipped.push_back(item);
        }
        return nullptr;
    }
};

TEST_F(FindItJourneyTest, TwentyTapsOpenTheSecondAreaAndAMagnifierPointsAtTheNextItem) {
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded() && !LoadingShown(); }, 900));
    // The guide's first step has the player tap its highlighted item: the first find.
    ASSERT_TRUE(CloseTheGuide());
    Frames(40);  // the bar fills and its first icons land
    ASSERT_EQ(Hud()->collectItemDic.size(), 12u);
    ASSERT_EQ(Level()->PassCount(), 1);
    EXPECT_EQ(Hud()->_completeMap->text, "1/20");

    std::vector<const engine::Transform*> skipped;
    std::vector<std::string> ids = Level()->CurrentRecord()->findItemID;
    for (int n = 2; n <= 20; ++n) {
        SCOPED_TRACE(n);
        engine::Transform* item = NextTarget(skipped);
        ASSERT_NE(item, nullptr) << "no item of an open area can be tapped";
        const Map::LevelItemData data = Level()->FindItems().at(item);
        ids.push_back(data.ID);
        Tap(ScreenOf(*item));
        ASSERT_EQ(Level()->PassCount(), n);
        Frames(60);  // the icon's pop, scroll and flight
        const int found = Level()->CurrentRecord()->findItemAndCount.at(data.prefabName);
        const int total = Level()->levelData().findItemAndCount.at(data.prefabName);
        const std::string count = std::to_string(found) + "/" + std::to_string(total);
        ph::CollectItem* cell = Hud()->collectItemDic.at(data.prefabName).get();
        if (found < total) EXPECT_EQ(cell->numbText->text, count);
        EXPECT_EQ(Hud()->_clickedSuccessLabel->_progress->text, count);
        if (n < 20) EXPECT_EQ(Hud()->_completeMap->text, std::to_string(n) + "/20");
        if (n < 20) EXPECT_FALSE(Views()->IsViewShow<NewAreaUnlockView>());
    }

    // The 20th find opens the popup of unlockArea[1].
    ASSERT_TRUE(RunUntil([] { return Views()->IsViewShow<NewAreaUnlockView>(); }, 60));
    const int area = Level()->levelData().unlockArea.at(1);
    const engine::Vector2 lowBefore = Touch()->WorldPointLeftBottom();
    const engine::Vector2 highBefore = Touch()->WorldPointTopRight();
    Frames(20);
    Tap(CentreOf(*Views()->GetView<NewAreaUnlockView>()->nextAreaButton));
    Frames(64);  // the 1 s glide
    const engine::Vector2 centre = Level()->Area(area).center;
    EXPECT_NEAR(Camera()->transform()->position().x, centre.x, 0.05f);
    EXPECT_NEAR(Camera()->transform()->position().y, centre.y, 0.05f);
    ASSERT_TRUE(RunUntil([] { return !Views()->IsViewShow<NewAreaUnlockView>(); }, 120));
    const float grown = (Touch()->WorldPointTopRight() - Touch()->WorldPointLeftBottom()).magnitude();
    EXPECT_GT(grown, (highBefore - lowBefore).magnitude()) << "the pan region takes in the new area";
    EXPECT_EQ(Hud()->_completeMap->text, "20/50");

    // The batched write: the record on disk holds the 20 IDs.
    Frames(70);
    std::ifstream saved(NativeDataManager::RecordPath("ocean_FindIt"));
    ASSERT_TRUE(saved.good());
    const nlohmann::json onDisk = nlohmann::json::parse(saved);
    std::vector<std::string> written = onDisk.at("findItemID").get<std::vector<std::string>>();
    std::sort(written.begin(), written.end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(written, ids);

    // One magnifier: 3 to 2, the circle on the hint target, a tap on it finds it.
    EXPECT_EQ(Hud()->magnifiersProp->count->text, "3");
    const std::optional<Map::AreaItem> target = Level()->GetAreaItem();
    ASSERT_TRUE(target && target->Transform);
    engine::Ref<engine::Transform> hinted = target->Transform;
    Tap(CentreOf(*Hud()->magnifiersProp));
    EXPECT_EQ(PlayerDataMgr::Instance().MagnifierCount(), 2);
    EXPECT_EQ(Hud()->magnifiersProp->count->text, "2");
    UseMagnifier* circle = Map::LevelManager::Instance()->UseMagnifier.get();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->IsShowing);
    EXPECT_EQ(circle->followTransform.get(), hinted.get());
    Frames(64);  // the camera's 1 s zoom onto it
    ASSERT_TRUE(Tappable(ScreenOf(*hinted), *hinted)) << "the hint brings the target into view";
    Tap(ScreenOf(*hinted));
    EXPECT_EQ(Level()->PassCount(), 21);
    EXPECT_FALSE(circle->IsShowing);
}

}  // namespace
