// The guide's first step with a find-it level being played: without a mover of its own the guide
// asks the level, so the camera glides onto the level's first item (the arrow waits for it), and
// the tap on the hole finds that very item for the player and goes on to step 2.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "game/chest/ChestSystem.h"
#include "game/startup/GameManager.h"
#include "play/hud/LevelViewBase.h"
#include "play/modes/FindItFixture.h"
#include "screens/home/NewUserGuideView.h"

namespace ph::level_test {
namespace {

// A HUD that records the finds it is told of.
class RecordingHud : public LevelViewBase {
public:
    engine::RectTransform* rectTransform() const override { return dynamic_cast<engine::RectTransform*>(transform()); }
    void RefreshItems(const std::string& name, engine::Vector2 /*clickPos*/, std::function<void()> /*successAction*/,
                      bool /*isShowScaleTipAndPassAction*/) override {
        names.push_back(name);
    }
    std::vector<std::string> names;
};

class GuideFindItTest : public FindItFixture {
protected:
    static void SetUpTestSuite() { NewUserGuideView::Register(); }
    GuideFindItTest() {
        ChestSystem::Instance().ResetForTests();
        engine::GameObject* rootObject = engine::GameObject::Create("Root");
        rootObject->AddComponent<CommonPool>();
        rootObject->AddComponent<MusicManager>();
        root = rootObject->AddComponent<GameManager>();
        engine::RectTransform* rect = engine::RectTransform::Create("Hud", layers->Root(EViewLayer::LevelLayer));
        hud = rect->gameObject()->AddComponent<RecordingHud>();
        root->LevelViewBase = hud;
    }
    ~GuideFindItTest() override {
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
        GameTouchManager::IsScaleOPRaiseEvent = false;
        GameTouchManager::IsTouchScaleOPRaiseEvent = false;
    }
    void Tap(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }

    GameManager* root = nullptr;
    RecordingHud* hud = nullptr;
};

TEST_F(GuideFindItTest, TheLevelsFirstItemIsGlidedIntoTheHoleAndTheTapFindsIt) {
    auto level = FindIt(Reef(Data(0, 0)));
    ASSERT_TRUE(Load(level));
    engine::GameObject* treasures = engine::GameObject::Find("Treasures");
    ASSERT_TRUE(treasures != nullptr && treasures->transform()->childCount() == 1);
    engine::Transform* shell = treasures->transform()->GetChild(0);
    const engine::Vector3 at = shell->position();
    const engine::Vector3 end = touch->JudgeWhetherCameraIsOut({at.x, at.y, -10});

    mgr->ShowView<NewUserGuideView>();
    ASSERT_TRUE(RunUntil([this] { return mgr->GetView<NewUserGuideView>() != nullptr; }, 10));
    NewUserGuideView* guide = mgr->GetView<NewUserGuideView>();
    guide->ShowItemFindGuide();
    const float arrowY = guide->rectItemFindGuideArrow->anchoredPosition().y;
    Frames(45);  // 0.75 s: the hole is there, the camera on its way
    EXPECT_EQ(guide->rectItemFindGuideArrow->anchoredPosition().y, arrowY) << "the arrow waits for the item";
    Frames(30);  // 1.25 s: arrived 0.5 s after the hole showed
    EXPECT_NEAR(camera->transform()->position().x, end.x, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().y, end.y, 1e-3f);
    EXPECT_NE(guide->rectItemFindGuideArrow->anchoredPosition().y, arrowY);

    Tap({540, 960});
    EXPECT_EQ(level->PassCount(), 1) << "the guide found the item";
    EXPECT_EQ(hud->names, std::vector<std::string>{"Shell"});
    EXPECT_EQ(guide->step(), 2);
}

}  // namespace
}  // namespace ph::level_test
