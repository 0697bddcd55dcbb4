/*
 * Loads and unloads scenes through the static SceneManager calls and checks which objects survive,
 * which are destroyed and when. The fixture writes two small scene files into a temporary folder
 * and points Application at it, so the tests load Level and Overlay by name. Lifeline and
 * SceneLoader keep their findings in a shared_ptr that a test copies beforehand, because the
 * component itself may be destroyed by the load being tested. The resources path and cache are
 * static, so the fixture sets them up and resets them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using nlohmann::json;

// Records OnDestroy, to see which objects a scene load takes down.
class Lifeline : public engine::Component {
public:
    // Shared, so a test that copied the pointer can still read the count after the component is
    // gone.
    std::shared_ptr<int> destroyed = std::make_shared<int>(0);

protected:
    void OnDestroy() override { ++*destroyed; }
};

// Scenes read from "Scenes/<name>.json" under a temporary resources folder.
class SceneLoadTest : public test_support::EngineTest {
protected:
    // The members below are initialised before this body runs, so `resources` already names a
    // folder path here.
    SceneLoadTest() {
        engine::Resources::ClearCache();
        engine::Application::SetResourcesPath(resources);
        // Two roots and one child, three objects in all; the object counts in the tests build on
        // this.
        WriteResource(
            "Scenes/Level.json",
            json{{"name", "Level"},
                 {"roots", {{{"name", "Board"}, {"children", {{{"name", "Cell"}}}}}, {{"name", "Hud"}}}}}
                .dump());
        WriteResource("Scenes/Overlay.json",
                      json{{"name", "Overlay"}, {"roots", {{{"name", "Popup"}}}}}.dump());
    }

    // The body runs before the members are destroyed, so the path is reset before `content` goes.
    ~SceneLoadTest() override {
        engine::Resources::ClearCache();
        engine::Application::SetResourcesPath({});
    }

    // An ofstream does not create folders, so the parents are made first. The stream is a
    // temporary: it closes at the end of its statement, and the text is on file before a load
    // reads it.
    void WriteResource(const std::string& relative, const std::string& text) {
        const auto file = resources / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Takes roots only, so "Cell" under "Board" is not listed. The scene is dereferenced unchecked
    // and must not be null.
    static std::vector<std::string> RootNames(const engine::Scene* scene) {
        std::vector<std::string> names;
        for (const GameObject* go : scene->GetRootGameObjects()) names.push_back(go->name());
        return names;
    }
    // Lists scenes in the manager's index order. The scene that holds DontDestroyOnLoad objects is
    // not among them: with a kept object alive the list is still just "Level".
    static std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            names.push_back(engine::SceneManager::GetSceneAt(i)->name());
        }
        return names;
    }

    // Must stay declared before `resources`, whose initialiser calls content.path(); members are
    // initialised in declaration order.
    test_support::TempFolder content;
    std::filesystem::path resources = content.path() / "resources";
};

TEST_F(SceneLoadTest, SingleLoadsReplaceTheScenesButKeepDontDestroyOnLoadObjects) {
    GameObject* old = GameObject::Create("Old");
    auto oldDeaths = old->AddComponent<Lifeline>()->destroyed;
    GameObject* keeper = GameObject::Create("Keeper");
    // Only the parent is passed to DontDestroyOnLoad, so this child shows that a kept object
    // brings its children along.
    GameObject* keptChild = GameObject::Create("Kept", keeper->transform());
    auto keptDeaths = keptChild->AddComponent<Lifeline>()->destroyed;
    engine::DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, whereas the raw pointer `old` could no
    // longer be used.
    const Ref<GameObject> oldRef(old);

    // Called outside a frame, the load is complete when the call returns, so the checks follow
    // without running Frames.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Level"});
    engine::Scene* level = engine::SceneManager::GetActiveScene();
    EXPECT_EQ(level->name(), "Level");
    EXPECT_EQ(RootNames(level), (std::vector<std::string>{"Board", "Hud"}));
    EXPECT_NE(GameObject::Find("Board/Cell"), nullptr);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(*oldDeaths, 1);
    // Compares pointers, so it must be the very same object and not a new one of the same name.
    EXPECT_EQ(GameObject::Find("Keeper/Kept"), keptChild);
    EXPECT_EQ(keeper->scene(), runtime.scenes().keep());
    EXPECT_EQ(*keptDeaths, 0);

    ASSERT_TRUE(engine::SceneManager::LoadScene("Overlay", engine::LoadSceneMode::Additive));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Level", "Overlay"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), level) << "an additive load leaves the active scene";
    EXPECT_EQ(RootNames(engine::SceneManager::GetSceneByName("Overlay")), std::vector<std::string>{"Popup"});

    // A single load replaces every loaded scene, however they were loaded.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Level"});
    EXPECT_EQ(GameObject::Find("Popup"), nullptr);
    EXPECT_EQ(runtime.objectCount(), 5u);  // Board, Cell, Hud, Keeper, Kept
    EXPECT_EQ(*keptDeaths, 0);
    EXPECT_TRUE(console.Errors().empty());
}

// The fixture's engine starts with a scene called "Main", which the additive load leaves in place,
// hence the two names expected below.
TEST_F(SceneLoadTest, LoadsThatCannotHappenAreRefusedAndChangeNothing) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Overlay", engine::LoadSceneMode::Additive));
    const std::size_t objects = runtime.objectCount();
    // The cases are a scene that is loaded already, one without a file, and a name with path
    // parts. The last would resolve to the existing Scenes/Level.json, so it has to be refused for
    // its form. Two cases ask for a Single load, so the refusal must come before the old scenes
    // are taken down.
    for (const auto& [name, mode] : {std::pair{"Overlay", engine::LoadSceneMode::Additive},
                                     std::pair{"Missing", engine::LoadSceneMode::Single},
                                     std::pair{"../Scenes/Level", engine::LoadSceneMode::Single}}) {
        SCOPED_TRACE(name);
        // Cleared for each case, so the count of one error below belongs to this case alone.
        console.Clear();
        console.ExpectErrors(1);
        EXPECT_FALSE(engine::SceneManager::LoadScene(name, mode));
        EXPECT_EQ(console.Errors().size(), 1u);
        EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main", "Overlay"}));
        EXPECT_EQ(runtime.objectCount(), objects);
    }
}

// Asks for the "Level" scene from its first Update and notes what it saw right after.
class SceneLoader : public engine::Component {
public:
    struct Seen {
        bool accepted = false;
        bool loadedAtOnce = false;
    };
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override {
        // One accepted request is enough; a refused one would be repeated on the next Update.
        if (seen->accepted) return;
        seen->accepted = engine::SceneManager::LoadScene("Level");
        // Looks the scene up inside the same Update, which tells a queued load from one that ran
        // at once.
        seen->loadedAtOnce = engine::SceneManager::GetSceneByName("Level") != nullptr;
    }
};

TEST_F(SceneLoadTest, LoadsAskedForDuringAFrameHappenAtItsEnd) {
    auto* loader = GameObject::Create("Loader")->AddComponent<SceneLoader>();
    // Copied before the frame runs, because the loader is destroyed at its end.
    const auto seen = loader->seen;
    const Ref<SceneLoader> loaderRef(loader);
    Frames(1);
    EXPECT_TRUE(seen->accepted);
    EXPECT_FALSE(seen->loadedAtOnce);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Level"});
    EXPECT_FALSE(loaderRef) << "the single load took the loader's scene down with it";
}

// Makes an object when destroyed; an endless one gives that object another endless Phoenix.
class Phoenix : public engine::Component {
public:
    bool endless = false;

protected:
    void OnDestroy() override {
        GameObject* ash = GameObject::Create("Ash");
        // Each destruction then leaves another object to destroy, so a teardown that repeats until
        // nothing is left would never finish.
        if (endless) ash->AddComponent<Phoenix>()->endless = true;
    }
};

TEST_F(SceneLoadTest, ObjectsThatOnDestroyMakesWhileAnUnloadRunsGoWithTheScene) {
    GameObject::Create("Old")->AddComponent<Phoenix>();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
    EXPECT_EQ(GameObject::Find("Ash"), nullptr);
    EXPECT_EQ(runtime.objectCount(), 3u) << "Board, Cell and Hud only";

    ASSERT_TRUE(engine::SceneManager::LoadScene("Overlay", engine::LoadSceneMode::Additive));
    // New objects go into the active scene. Without this call "Doomed" would be made in Level and
    // unloading Overlay would not destroy it.
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Overlay"));
    GameObject::Create("Doomed")->AddComponent<Phoenix>();
    // The unload is only asked for here; one frame carries it out and completes the returned task.
    auto unloaded = engine::SceneManager::UnloadSceneAsync("Overlay");
    Frames(1);
    EXPECT_TRUE(unloaded.IsCompletedSuccessfully());
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Level"});
    EXPECT_EQ(runtime.objectCount(), 3u);
    EXPECT_TRUE(console.Errors().empty());

    // One that never stops making objects is reported, and what it made is cut loose from the scene.
    console.ExpectError("Objects kept being made while the scene Level was unloaded.");
    GameObject::Create("Endless")->AddComponent<Phoenix>()->endless = true;
    // The load still succeeds although the old scene could not be emptied in the normal way, and
    // it reports the problem once, not once per object.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
    ASSERT_EQ(console.Errors().size(), 1u);
    EXPECT_NE(console.Errors().front().find("kept being made"), std::string::npos);
    EXPECT_EQ(GameObject::Find("Ash"), nullptr);
    EXPECT_EQ(RootNames(engine::SceneManager::GetActiveScene()), (std::vector<std::string>{"Board", "Hud"}));
}
}  // namespace
