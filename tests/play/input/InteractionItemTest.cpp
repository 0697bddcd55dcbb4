// ShowEffect of tappable items over the game scene's level manager and music manager, with a
// find-it level current whose FindItem is recorded. The finds of the modes that do not exist
// yet show as the level manager's reports of a current level of another mode.
//
//     TreasuresOnWhatAnimation
//       turtle                  a carrier
//         starfish              an animated item on it
//       balloon
//         Basket
//           ring                deeper under a carrier
//       jellyfish               right under the carriers' root
//     Loose
//       pearl                   under no carrier

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "framework/FrameworkComponents.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/VibrationController.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelFindIt.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/device/Haptics.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/EngineTest.h"

namespace {

using ph::Map::InteractionEffect;
using ph::Map::InteractionItem;

sdk::DesktopHaptics& Haptics() { return dynamic_cast<sdk::DesktopHaptics&>(sdk::Haptics::Current()); }

// The find-it stand-in, with its finds of fixed items recorded instead of looked up.
class RecordingFindIt : public ph::Map::MapLevelFindIt {
public:
    explicit RecordingFindIt(std::vector<std::string>& order)
        : MapLevelFindIt("ocean", "map", "adapter", "scene", "positions", true, true, true, true), order_(order) {}
    void FindItem(engine::Transform* _transform) override {
        finds.push_back(_transform->name());
        order_.push_back("find");
    }
    std::vector<std::string> finds;

private:
    std::vector<std::string>& order_;
};

class InteractionItemTest : public test_support::EngineTest {
protected:
    InteractionItemTest() {
        ph::RegisterFrameworkComponents();
        ph::FirebaseUtil::SetHasFirebaseInit(true);
        sdk::cloud::CrashReporter::Instance().Clear();
        ph::VibrationController::ReleaseInstance();
        Haptics().ResetCount();

        engine::GameObject* game = engine::GameObject::Create("Game");
        levels = game->AddComponent<ph::Map::LevelManager>();
        music = game->AddComponent<ph::MusicManager>();
        level = std::make_shared<RecordingFindIt>(order);
        levels->currentMapBase = level;

        engine::Transform* carriers = engine::GameObject::Create("TreasuresOnWhatAnimation")->transform();
        turtle = engine::GameObject::Create("turtle", carriers)->transform();
        balloon = engine::GameObject::Create("balloon", carriers)->transform();
        jellyfish = engine::GameObject::Create("jellyfish", carriers)->transform();
        engine::Transform* basket = engine::GameObject::Create("Basket", balloon)->transform();
        starfish = Item("starfish", turtle, InteractionEffect::Animation);
        ring = Item("ring", basket, InteractionEffect::Animation);
        pearl = Item("pearl", engine::GameObject::Create("Loose")->transform(), InteractionEffect::Animation);
    }
    ~InteractionItemTest() override {
        ph::VibrationController::ReleaseInstance();
        ph::FirebaseUtil::ResetForTests();
        sdk::cloud::CrashReporter::Instance().Clear();
    }

    static InteractionItem* Item(const std::string& name, engine::Transform* parent, InteractionEffect effect) {
        auto* item = engine::GameObject::Create(name, parent)->AddComponent<InteractionItem>();
        item->interactionEffect = effect;
        return item;
    }

    // Where the finds went since the last call: "FindItem <name>" and "FindAnimationItem <name>"
    // on the find-it level; "<mode>" for the level manager's report that the current level is
    // not of that mode.
    std::vector<std::string> Reached() {
        std::vector<std::string> out;
        for (const auto& name : level->finds) out.push_back("FindItem " + name);
        for (std::size_t i = animationSeen_; i < level->FoundItems().size(); ++i) {
            out.push_back("FindAnimationItem " + level->FoundItems()[i]);
        }
        for (const std::string& line : sdk::cloud::CrashReporter::Instance().logLines()) {
            for (const char* mode : {"Match", "Challenge", "Events"}) {
                if (line.find(std::string("request MapLevel") + mode + " as fail") != std::string::npos) out.push_back(mode);
            }
        }
        level->finds.clear();
        animationSeen_ = level->FoundItems().size();
        sdk::cloud::CrashReporter::Instance().Clear();
        return out;
    }

    ph::Map::LevelManager* levels = nullptr;
    ph::MusicManager* music = nullptr;
    // "find" and "action" in the order the finds and the clicked actions ran.
    std::vector<std::string> order;
    std::shared_ptr<RecordingFindIt> level;
    engine::Transform *turtle = nullptr, *balloon = nullptr, *jellyfish = nullptr;
    InteractionItem *starfish = nullptr, *ring = nullptr, *pearl = nullptr;

private:
    // Animated finds already returned by Reached.
    std::size_t animationSeen_ = 0;
};

TEST_F(InteractionItemTest, EachEffectReachesItsFindThenPulsesUnlessMutedThenRunsTheClickedAction) {
    struct Row {
        InteractionEffect effect;
        const char* reached;  // see Reached(); "" for no find
        bool pulse;
    };
    const std::vector<Row> rows = {
        {InteractionEffect::None, "", false},
        {InteractionEffect::Find, "FindItem shell", true},
        {InteractionEffect::Animation, "FindAnimationItem shell", true},
        {InteractionEffect::Match, "Match", false},
        {InteractionEffect::Challenge, "Challenge", true},
        {InteractionEffect::Events, "Events", false},
    };
    for (const bool muted : {false, true}) {
        music->SetVibrate(muted);
        for (const Row& row : rows) {
            const std::string name = std::to_string(static_cast<int>(row.effect)) + (muted ? " muted" : "");
            InteractionItem* item = Item("shell", turtle, row.effect);
            int actions = 0;
            item->SetClickedAction([&actions] { ++actions; });
            Haptics().ResetCount();
            // A current level of another mode: the level manager reports it (three lines).
            const bool otherMode = row.effect == InteractionEffect::Match || row.effect == InteractionEffect::Challenge ||
                                   row.effect == InteractionEffect::Events;
            if (otherMode) console.ExpectErrors(3);

            item->ShowEffect();

            const std::vector<std::string> expected =
                std::string(row.reached).empty() ? std::vector<std::string>{} : std::vector<std::string>{row.reached};
            EXPECT_EQ(Reached(), expected) << name;
            EXPECT_EQ(Haptics().pulseCount(), row.pulse && !muted ? 1 : 0) << name;
            if (Haptics().pulseCount() > 0) EXPECT_EQ(Haptics().lastType(), sdk::HapticTypes::MediumImpact) << name;
            EXPECT_EQ(actions, 1) << name;
            engine::DestroyImmediate(item->gameObject());
        }
    }
}

TEST_F(InteractionItemTest, AnAnimatedItemsCarrierIsTheChildOfTheCarriersRootItLiesUnder) {
    EXPECT_EQ(InteractionItem::FindAnimatedObject(starfish->transform()), turtle);
    EXPECT_EQ(InteractionItem::FindAnimatedObject(ring->transform()), balloon);
    EXPECT_EQ(InteractionItem::FindAnimatedObject(jellyfish), jellyfish);
    EXPECT_EQ(InteractionItem::FindAnimatedObject(pearl->transform()), nullptr);
    EXPECT_EQ(InteractionItem::FindAnimatedObject(nullptr), nullptr);

    // Through the tap: the carried items are found; one under no carrier is not.
    ring->ShowEffect();
    starfish->ShowEffect();
    int actions = 0;
    pearl->SetClickedAction([&actions] { ++actions; });
    pearl->ShowEffect();
    EXPECT_EQ(Reached(), (std::vector<std::string>{"FindAnimationItem ring", "FindAnimationItem starfish"}));
    EXPECT_EQ(actions, 1);
    Frames(1);
    EXPECT_FALSE(engine::GameObject::Find("ring"));
    EXPECT_TRUE(engine::GameObject::Find("pearl"));
}

TEST_F(InteractionItemTest, TheClickedActionRunsAfterTheFindOnEveryTapAndStaysSet) {
    InteractionItem* item = Item("shell", turtle, InteractionEffect::Find);
    item->SetClickedAction([this] { order.push_back("action"); });
    for (int tap = 0; tap < 3; ++tap) item->ShowEffect();
    EXPECT_EQ(order, (std::vector<std::string>{"find", "action", "find", "action", "find", "action"}));
    ASSERT_TRUE(item->clickedAction);

    // A new action replaces the old one.
    item->SetClickedAction([this] { order.push_back("other"); });
    order.clear();
    item->ShowEffect();
    EXPECT_EQ(order, (std::vector<std::string>{"find", "other"}));
}

TEST_F(InteractionItemTest, AnEffectValueOutsideTheTableIsReportedAndDoesNothingElse) {
    InteractionItem* item = Item("shell", turtle, static_cast<InteractionEffect>(9));
    int actions = 0;
    item->SetClickedAction([&actions] { ++actions; });
    console.ExpectError("interactionEffect 9 is not an effect");

    item->ShowEffect();

    const auto reports = sdk::cloud::CrashReporter::Instance().reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("InteractionItem shell: interactionEffect 9 is not an effect"), std::string::npos);
    EXPECT_TRUE(Reached().empty());
    EXPECT_EQ(Haptics().pulseCount(), 0);
    EXPECT_EQ(actions, 0);
}

}  // namespace
