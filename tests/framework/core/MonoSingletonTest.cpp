/*
 * Exercises the ways MonoSingleton obtains, replaces and destroys its instance, using small
 * component classes that each state their rules in a static SingletonAttribute. Reading Instance()
 * applies those rules: it finds a component in the scene, creates a new object or loads a
 * template, and reports to the console when it fails. The EngineTest fixture supplies the console,
 * the data directory and Frames, which has to run before a test can see that a destroyed object is
 * gone. Expected errors are announced before the call that logs them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"
#include "framework/core/MonoSingleton.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

using engine::GameObject;

// Has no way to create itself, so Instance() gives null until a test places a component in the
// scene.
class InSceneOnly : public MonoSingleton<InSceneOnly> {
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene, false}; }
};

class SceneOrNew : public MonoSingleton<SceneOrNew> {
public:
    static MonoSingletonAttribute SingletonAttribute() {
        // The kinds are tried in order: the scene first, then a new object.
        return {{EMonoSingletonType::ExitsInScene, EMonoSingletonType::CreateOnNewObject}, false};
    }
};

class Settable : public MonoSingleton<Settable> {
public:
    static MonoSingletonAttribute SingletonAttribute() {
        // SetInstance is accepted for this class and refused for NotSettable, whose attribute
        // stops after the second value.
        return {EMonoSingletonType::CreateOnNewObject, true, "", true};
    }
};

class NotSettable : public MonoSingleton<NotSettable> {
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::CreateOnNewObject, false}; }
};

// Declares no SingletonAttribute at all. It must still compile, and the gap is reported when the
// instance is read.
class NoAttribute : public MonoSingleton<NoAttribute> {};

class FromResources : public MonoSingleton<FromResources> {
public:
    static MonoSingletonAttribute SingletonAttribute() {
        // The path is relative to the resources folder and has no extension; the matching file in
        // the test is Managers/FromResources.json.
        return {EMonoSingletonType::LoadedFromResources, false, "Managers/FromResources"};
    }
    // Starts at 0, so the 7 seen later can only have come from the template.
    int level = 0;
};

class MonoSingletonTest : public test_support::EngineTest {
protected:
    // Ties the type name used in the template to the class and its "level" entry to the field.
    // This has to happen before a template is loaded. The fixture is constructed anew for each
    // test, so the registration is repeated.
    MonoSingletonTest() {
        engine::ComponentRegistry::Instance().Register<FromResources>(
            "FromResources", [](FromResources& c, engine::FieldVisitor& f) { f.Field("level", c.level); });
    }
};

TEST_F(MonoSingletonTest, CreationKindsAndTheirConsoleTexts) {
    console.ExpectErrors(1);
    EXPECT_EQ(InSceneOnly::Instance(), nullptr);
    EXPECT_EQ(console.Errors(),
              (std::vector<std::string>{"Cannot find an object with a InSceneOnly .  Please add one to the scene."}));
    // Drops the first error so that the empty check further down covers SceneOrNew alone.
    console.Clear();

    // The scene kind fails silently when a later kind follows.
    SceneOrNew* made = SceneOrNew::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(Singleton)SceneOrNew");
    EXPECT_EQ(made->gameObject()->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneOrNew::Instance(), made);
    EXPECT_TRUE(console.Errors().empty());

    // A failed read is not remembered: each of the two reads reports the error again.
    console.ExpectErrors(2);
    EXPECT_EQ(NoAttribute::Instance(), nullptr);
    EXPECT_EQ(NoAttribute::Instance(), nullptr);
    EXPECT_EQ(console.Errors(), (std::vector<std::string>(2, "Cannot find MonoSingleton attribute on NoAttribute")));
}

TEST_F(MonoSingletonTest, ASceneComponentBecomesTheInstanceOnFirstReadAndDuplicatesDestroyThemselves) {
    GameObject* placed = GameObject::Create("Placed");
    auto* first = placed->AddComponent<InSceneOnly>();
    EXPECT_FALSE(InSceneOnly::InstanceExists());  // not registered until read
    EXPECT_EQ(InSceneOnly::Instance(), first);
    EXPECT_TRUE(InSceneOnly::InstanceExists());

    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<GameObject> second(GameObject::Create("Second"));
    second->AddComponent<InSceneOnly>();
    // The duplicate takes its whole game object with it, and the first component stays the
    // instance.
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(InSceneOnly::Instance(), first);
}

TEST_F(MonoSingletonTest, DestroyInstanceRemovesTheObjectOrOnlyTheComponent) {
    NotSettable* a = NotSettable::Instance();
    engine::Ref<GameObject> object(a->gameObject());
    // Passing false removes the component but leaves its object. InstanceExists() is already false
    // before the frame runs, while the component is checked only after it.
    NotSettable::DestroyInstance(false);
    EXPECT_FALSE(NotSettable::InstanceExists());
    Frames(1);
    EXPECT_TRUE(object);
    EXPECT_EQ(object->GetComponent<NotSettable>(), nullptr);

    NotSettable* b = NotSettable::Instance();  // made again by the same rules
    ASSERT_NE(b, nullptr);
    engine::Ref<GameObject> bObject(b->gameObject());
    // Without an argument the whole game object is destroyed.
    NotSettable::DestroyInstance();
    Frames(1);
    EXPECT_FALSE(bObject);
}

TEST_F(MonoSingletonTest, SettingTheInstanceNeedsTheAttributesPermission) {
    NotSettable* held = NotSettable::Instance();
    auto* other = GameObject::Create("Other")->AddComponent<NotSettable>();
    // Clears anything logged while the second component was added, so that Errors() holds just the
    // refusal.
    console.Clear();
    console.ExpectErrors(1);
    NotSettable::SetInstance(other);
    EXPECT_EQ(NotSettable::Instance(), held);
    EXPECT_EQ(console.Errors(),
              (std::vector<std::string>{"NotSettable is not allowed to set instances.  Please set the "
                                        "allowSetInstace flag to true to enable this feature."}));

    auto* chosen = GameObject::Create("Chosen")->AddComponent<Settable>();
    // Settable has not been read in this test, so the chosen component becomes the instance
    // without a new object being made.
    Settable::SetInstance(chosen);
    EXPECT_EQ(Settable::Instance(), chosen);
}

TEST_F(MonoSingletonTest, LoadedFromResourcesCopiesTheTemplate) {
    const auto resources = dataDir.path() / "resources";
    std::filesystem::create_directories(resources / "Managers");
    engine::Application::SetResourcesPath(resources);
    // The resources root has just changed, so results cached under the former root must not be
    // used.
    engine::Resources::ClearCache();

    // The missing file causes two errors: one from the template loader, then one from the
    // singleton, which is why the check below looks at the last entry.
    console.ExpectError("No template Managers/FromResources at");
    console.ExpectError("Failed to load prefab with FromResources component attached to it from folder "
                        "Resources/Managers/FromResources.");
    EXPECT_EQ(FromResources::Instance(), nullptr);
    ASSERT_FALSE(console.Errors().empty());
    EXPECT_NE(console.Errors().back().find("from folder Resources/Managers/FromResources."), std::string::npos);

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(resources / "Managers" / "FromResources.json")
        << R"({"name": "Mgr", "components": [{"type": "FromResources", "level": 7}]})";
    engine::Resources::ClearCache();
    FromResources* loaded = FromResources::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->level, 7);
    // The singleton name replaces the template's own "Mgr".
    EXPECT_EQ(loaded->gameObject()->name(), "(Singleton)FromResources");
    // The path and the cache are shared by the whole process, so they are reset for the tests that
    // follow.
    engine::Application::SetResourcesPath({});
    engine::Resources::ClearCache();
}

}  // namespace
}  // namespace ph
