/*
 * Checks that state kept per world is made on first use, freed with its world, and not seen by the
 * next one. The first test drives the WorldModules table directly with two small state types that
 * log their destruction. The second runs one Runtime, leaves time, input, scene and sprite state
 * behind, destroys it, and then looks for leftovers through a second Runtime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/core/WorldModules.h"
#include "engine/input/Input.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/render/SpriteResolver.h"
#include "support/ConsoleCapture.h"

namespace {

using engine::WorldModules;

// Module states that note when they are freed, and may reach another state while freed.
std::vector<std::string>* gFreed = nullptr;
// The initial 0 makes a fresh state distinguishable from a changed one. The destructor writes
// through gFreed without a check, so gFreed must point to a live vector whenever a First dies.
struct First {
    int value = 0;
    ~First() { gFreed->push_back("first"); }
};
struct Second {
    ~Second() {
        gFreed->push_back("second");
        // Reached while the table is freed: made again, fresh.
        if (WorldModules::Current() != nullptr) WorldModules::Current()->Get<First>().value = 9;
    }
};

TEST(WorldModulesTest, AStateIsMadeOnceAndFreedOldestFirstWithLateComersFreedAtTheEnd) {
    std::vector<std::string> freed;
    gFreed = &freed;
    {
        // The inner scope ends the table's life before the last check, so the log also shows what
        // the table's own destruction frees.
        WorldModules modules;
        WorldModules::Bind(&modules);
        modules.Get<First>().value = 3;
        EXPECT_EQ(modules.Get<First>().value, 3);
        EXPECT_EQ(&modules.Get<First>(), &modules.Get<First>());
        // Made after First, so it is freed after it. Its destructor then asks for First, which is
        // already gone, and gets a new one with the value 9.
        modules.Get<Second>();
        modules.Clear();
        EXPECT_EQ(freed, (std::vector<std::string>{"first", "second"}));
        EXPECT_EQ(modules.Get<First>().value, 9) << "the state made while freeing is a fresh one";
        // Unbound while the table still exists, so that Current() does not lead to a destroyed
        // table.
        WorldModules::Bind(nullptr);
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"first", "second", "first"}));
    gFreed = nullptr;
}

// Everything a world leaves in the engine's modules, set in one world and looked for in the next.
TEST(WorldModulesTest, ANewWorldStartsWithFreshModuleStateAndAGoneWorldsIdsNameNothing) {
    test_support::ConsoleCapture console;
    int lookups = 0;
    int oldSource = 0;
    {
        engine::Runtime first;
        engine::Player player(first);
        engine::Time::SetTimeScale(0.5f);
        // Three frames move the frame count and the clock off zero, so the zeros expected in the
        // second world mean something.
        player.Run(3);
        engine::Input::InjectKey(engine::KeyCode::Space, true);
        // Injected keys show only from the next BeginFrame. Space is therefore down already, while
        // Return, injected afterwards, is still waiting.
        engine::Input::BeginFrame(1.0f / 60);
        ASSERT_TRUE(engine::Input::GetKey(engine::KeyCode::Space));
        engine::Input::InjectKey(engine::KeyCode::Return, true);  // still pending when the world ends
        oldSource =
            engine::SceneManager::AddSceneSource([](std::string_view name) -> std::optional<nlohmann::json> {
                if (name != "Old") return std::nullopt;
                return nlohmann::json{{"roots", nlohmann::json::array()}};
            });
        // The lookup holds a reference to the counter, which is declared outside the scope and so
        // outlives the first world. An unchanged count later proves that this lookup was not
        // called again.
        engine::SpriteResolver::Set([&lookups](std::string_view) -> engine::SpritePtr {
            ++lookups;
            return nullptr;
        });
        ASSERT_TRUE(engine::SceneManager::LoadScene("Old", engine::LoadSceneMode::Additive));
        console.ExpectError("No sprite Props/coin");
        engine::SpriteResolver::Resolve("Props/coin");
        ASSERT_EQ(lookups, 1);
    }

    engine::Runtime second;
    engine::Player player(second);
    EXPECT_EQ(engine::Time::frameCount(), 0);
    EXPECT_EQ(engine::Time::time(), 0.0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    engine::Input::BeginFrame(1.0f / 60);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Return));

    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    const int newSource =
        engine::SceneManager::AddSceneSource([](std::string_view name) -> std::optional<nlohmann::json> {
            if (name != "New") return std::nullopt;
            return nlohmann::json{{"roots", nlohmann::json::array()}};
        });
    // If ids started over in each world, the removal below would take away the new world's source
    // and loading New would fail.
    EXPECT_NE(newSource, oldSource);
    engine::SceneManager::RemoveSceneSource(oldSource);  // a handle kept past its world
    console.Clear();
    console.ExpectError("Scene Old cannot be loaded");
    EXPECT_FALSE(engine::SceneManager::LoadScene("Old", engine::LoadSceneMode::Additive));
    EXPECT_TRUE(engine::SceneManager::LoadScene("New", engine::LoadSceneMode::Additive));

    console.ExpectError("No sprite Props/coin");
    EXPECT_EQ(engine::SpriteResolver::Resolve("Props/coin"), nullptr);
    EXPECT_EQ(lookups, 1) << "the first world's lookup is gone with it";
}

}  // namespace
