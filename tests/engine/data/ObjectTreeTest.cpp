/*
 * Checks the way from a JSON object tree to live objects and back. Two test components, Sensor and
 * Marker, describe their fields in Bind and record in Awake what was already set, which exposes
 * the order of building. PanelTree supplies one tree that the tests build, write, instantiate and
 * load as a resource, checking that references point to the right objects. The rest feeds in
 * malformed trees, numbers out of range and bad resource paths, and expects an error on the
 * console in place of a crash. The fixture registers the components and resets the shared counter,
 * cache and resources path, so a test must use it before building such trees.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/MathJson.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using nlohmann::json;

// The numbers are fixed because trees store an enumeration by its value: a mood of 2 is Busy.
enum class Mood { Calm = 0, Eager = 1, Busy = 2 };

// Gives "-" for an empty reference, so a missing target can be seen in the text that Awake puts
// together.
std::string NameOf(const Ref<GameObject>& r) {
    return r ? r->name() : "-";
}

// A component with a field of every kind; notes in Awake what its references were by then.
class Sensor : public engine::Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Vector3 offset;
    Mood mood = Mood::Calm;
    Ref<GameObject> target;
    Ref<Sensor> peer;
    std::vector<Ref<GameObject>> targets;

    std::string seenAtAwake;  // "target|peer's object|targets..." as Awake saw them

    // The same function serves reading and writing, so each key is named once. References go
    // through Ref and RefList because the tree holds them as paths, which can be resolved only
    // against other objects.
    static void Bind(Sensor& s, engine::FieldVisitor& f) {
        f.Field("count", s.count);
        f.Field("speed", s.speed);
        f.Field("label", s.label);
        f.Field("offset", s.offset);
        f.Field("mood", s.mood);
        f.Ref("target", s.target);
        f.Ref("peer", s.peer);
        f.RefList("targets", s.targets);
    }

protected:
    // Runs during the build, so the text freezes the state of the references at that moment.
    // Looking at them afterwards could not show whether they were bound before or after Awake.
    void Awake() override {
        seenAtAwake = NameOf(target) + "|" + (peer ? peer->name() : "-");
        for (const auto& t : targets) seenAtAwake += "|" + NameOf(t);
    }
};

// A second type with a reference to a component; counts its Awakes across the whole test.
class Marker : public engine::Component {
public:
    Ref<Sensor> owner;
    std::string note;
    bool ownerSeenAtAwake = false;
    // Shared by all Markers and kept from test to test, so the count means nothing unless it is
    // set to 0 first.
    static inline int awakes = 0;

    static void Bind(Marker& m, engine::FieldVisitor& f) {
        f.Ref("owner", m.owner);
        f.Field("note", m.note);
    }

protected:
    void Awake() override {
        ++awakes;
        ownerSeenAtAwake = static_cast<bool>(owner);
    }
};

// Shares its name with the engine's class, which is why the code below spells out
// engine::Transform. All four members are given even at their defaults, because Write puts them
// all out and the tests compare whole trees.
json Transform(Vector3 position, float eulerZ = 0, Vector3 scale = Vector3::one()) {
    return {
        {"type", "Transform"}, {"localPosition", position}, {"localEulerZ", eulerZ}, {"localScale", scale}};
}

// Names every field that Bind visits, as a missing one would make a written tree differ from this
// one. The fractions 2.5, 0.25 and 0.5 are exact in binary, so they survive the trip through float
// members unchanged.
json SensorFields(int count, json target, json peer, json targets) {
    return {{"type", "TestSensor"},
            {"count", count},
            {"speed", 2.5},
            {"label", "seen"},
            {"offset", Vector3(0.25f, 0.5f, -1)},
            {"mood", 2},
            {"target", std::move(target)},
            {"peer", std::move(peer)},
            {"targets", std::move(targets)}};
}

// Points to an object by its path from the root of the tree, where the empty path is the root
// itself.
json PathRef(std::string path) {
    return {{"ref", std::move(path)}};
}
// Points to a component: the path finds the object and the type picks the component on it.
json ComponentRef(std::string path, std::string type) {
    return {{"ref", std::move(path)}, {"component", type}};
}

// A tree in the form ObjectTree::Write produces, with references from the root (""), into children
// by name, by "#n" where names repeat or cannot be written as a name, and to components.
json PanelTree() {
    // Six objects: Panel holds Row and Hidden, and Row holds two children named Slot and one named
    // a/b. Panel's sensor refers to objects listed after it, so references cannot be resolved
    // while the tree is read from top to bottom. Members at their defaults, such as active when
    // true, are left out because Write leaves them out too, and the round trip compares for
    // equality.
    return {
        {"name", "Panel"},
        {"tag", "Menu"},
        {"layer", 5},
        {"transform", Transform({1.5f, -2, 0}, 30, {2, 2, 1})},
        {"components", json::array({SensorFields(3, PathRef("Row/#1"), ComponentRef("Row/Slot", "TestSensor"),
                                                 json::array({PathRef(""), nullptr, PathRef("Row/#2")}))})},
        {"children",
         json::array({
             {{"name", "Row"},
              {"transform", Transform({0, 4, 0})},
              {"children",
               json::array({
                   {{"name", "Slot"},
                    {"transform", Transform({-1, 0, 0})},
                    {"components", json::array({SensorFields(7, PathRef(""), nullptr, json::array()),
                                                {{"type", "TestMarker"},
                                                 {"owner", ComponentRef("", "TestSensor")},
                                                 {"note", "first"}}})}},
                   {{"name", "Slot"}, {"active", false}, {"transform", Transform({1, 0, 0})}},
                   {{"name", "a/b"}, {"transform", Transform({2, 0, 0})}},
               })}},
             {{"name", "Hidden"},
              {"active", false},
              {"transform", Transform({0, 0, 0})},
              {"components", json::array({{{"type", "TestMarker"},
                                           {"enabled", false},
                                           {"owner", ComponentRef("", "TestSensor")},
                                           {"note", ""}}})}},
         })},
    };
}

class ObjectTreeTest : public test_support::EngineTest {
protected:
    // The registry is one shared instance, so every test registers the same names again. The
    // member folders are ready by now, since members are initialised before the constructor's body
    // runs.
    ObjectTreeTest() {
        auto& registry = engine::ComponentRegistry::Instance();
        registry.Register<Sensor>("TestSensor", &Sensor::Bind);
        registry.Register<Marker>("TestMarker", &Marker::Bind);
        Marker::awakes = 0;
        engine::Resources::ClearCache();
        engine::Application::SetResourcesPath(resources);
    }
    // The body runs before the members are destroyed, so the cache and the path are reset while
    // the temporary folder still exists.
    ~ObjectTreeTest() override {
        engine::Resources::ClearCache();
        engine::Application::SetResourcesPath({});
    }

    // The relative path may contain folders, as in "Props/Crate.json", so the parent is created
    // first.
    void WriteResource(const std::string& relative, const std::string& text) {
        const auto file = resources / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Follows the same kind of path as references do, "#n" segments included, and gives null when
    // nothing is found. Callers that follow the result directly count on the path being there.
    static GameObject* Child(GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    // The order matters: resources is computed from content and must be declared after it. Being a
    // subfolder, it leaves room for files that lie inside the temporary folder but outside the
    // resources.
    test_support::TempFolder content;
    std::filesystem::path resources = content.path() / "resources";
};

TEST_F(ObjectTreeTest, BuildsObjectsFieldsAndReferencesBeforeAnyAwake) {
    GameObject* panel = engine::ObjectTree::Build(PanelTree());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(console.Errors().empty());
    EXPECT_EQ(runtime.objectCount(), 6u);

    EXPECT_EQ(panel->tag(), "Menu");
    EXPECT_EQ(panel->layer(), 5);
    EXPECT_EQ(panel->scene(), runtime.scenes().active());
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(1.5f, -2, 0));
    EXPECT_EQ(panel->transform()->localEulerZ(), 30);
    EXPECT_EQ(panel->transform()->localScale(), Vector3(2, 2, 1));
    GameObject* row = Child(panel, "Row");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->children().size(), 3u);
    GameObject* slot = row->children()[0];
    GameObject* secondSlot = row->children()[1];
    GameObject* slashed = row->children()[2];
    EXPECT_EQ(secondSlot->name(), "Slot");
    EXPECT_FALSE(secondSlot->activeSelf());
    EXPECT_EQ(slashed->name(), "a/b");
    EXPECT_EQ(slashed->transform()->localPosition(), Vector3(2, 0, 0));
    GameObject* hidden = Child(panel, "Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());

    auto* sensor = panel->GetComponent<Sensor>();
    ASSERT_NE(sensor, nullptr);
    EXPECT_EQ(sensor->count, 3);
    EXPECT_EQ(sensor->speed, 2.5f);
    EXPECT_EQ(sensor->label, "seen");
    EXPECT_EQ(sensor->offset, Vector3(0.25f, 0.5f, -1));
    EXPECT_EQ(sensor->mood, Mood::Busy);
    EXPECT_EQ(sensor->target.get(), secondSlot) << "#1 is the second child, not the first Slot";
    EXPECT_EQ(sensor->peer.get(), slot->GetComponent<Sensor>());
    ASSERT_EQ(sensor->targets.size(), 3u);
    EXPECT_EQ(sensor->targets[0].get(), panel) << "the empty path is the root";
    EXPECT_FALSE(sensor->targets[1]);
    EXPECT_EQ(sensor->targets[2].get(), slashed);

    // Awake ran after every reference of the tree was bound, even to objects made after it.
    EXPECT_EQ(sensor->seenAtAwake, "Slot|Slot|Panel|-|a/b");
    // This sensor has no peer and an empty target list, so its text ends after the second part.
    EXPECT_EQ(slot->GetComponent<Sensor>()->seenAtAwake, "Panel|-");
    auto* marker = slot->GetComponent<Marker>();
    EXPECT_EQ(marker->owner.get(), sensor);
    EXPECT_TRUE(marker->ownerSeenAtAwake);
    EXPECT_EQ(marker->note, "first");
    // The inactive object's component is bound but not woken.
    auto* hiddenMarker = hidden->GetComponent<Marker>();
    EXPECT_FALSE(hiddenMarker->enabled());
    EXPECT_EQ(hiddenMarker->owner.get(), sensor);
    // The tree holds two Markers, but only the one on the first Slot wakes, as the other sits on
    // the inactive Hidden.
    EXPECT_EQ(Marker::awakes, 1);
}

TEST_F(ObjectTreeTest, WriteOfABuiltTreeGivesTheSameTree) {
    const json tree = PanelTree();
    GameObject* panel = engine::ObjectTree::Build(tree);
    ASSERT_NE(panel, nullptr);
    // JSON objects compare equal whatever the order of their keys, but arrays do not, so the order
    // of children and components is checked here as well.
    EXPECT_EQ(engine::ObjectTree::Write(*panel), tree);

    // Changes made to the live objects show in what is written.
    auto* sensor = panel->GetComponent<Sensor>();
    sensor->count = 11;
    // A name with '/' cannot be a path segment: it is written as its index.
    sensor->target = Child(panel, "Row")->children()[2];
    sensor->peer = nullptr;
    const json written = engine::ObjectTree::Write(*panel);
    const json& fields = written["components"][0];
    EXPECT_EQ(fields["count"], 11);
    EXPECT_EQ(fields["target"], PathRef("Row/#2"));
    EXPECT_TRUE(fields["peer"].is_null());
}

TEST_F(ObjectTreeTest, WrittenReferencesLeavingTheTreeAreNull) {
    // Made in the same runtime but not below Panel, so references to it are valid in memory and
    // yet have no path within the tree.
    GameObject* outside = GameObject::Create("Outside");
    auto* outsideSensor = outside->AddComponent<Sensor>();
    GameObject* panel = engine::ObjectTree::Build(PanelTree());
    auto* sensor = panel->GetComponent<Sensor>();
    sensor->target = outside;
    sensor->peer = outsideSensor;
    sensor->targets = {panel, outside};
    const json fields = engine::ObjectTree::Write(*panel)["components"][0];
    EXPECT_TRUE(fields["target"].is_null());
    EXPECT_TRUE(fields["peer"].is_null());
    // The lost reference leaves a null in its place, so the list keeps its length and the later
    // entries would keep their positions.
    EXPECT_EQ(fields["targets"], json::array({PathRef(""), nullptr}));
}

TEST_F(ObjectTreeTest, InstantiatedTemplatesAreNamedClonesWithReferencesIntoThemselves) {
    // The tree is given directly, so nothing is read from a file. Its root is named Panel, and the
    // copies get "(Clone)" added to that.
    const engine::Prefab prefab{"Panel", "test", PanelTree()};
    GameObject* a = engine::Instantiate(prefab);
    GameObject* b = engine::Instantiate(prefab);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (GameObject* copy : {a, b}) {
        EXPECT_EQ(copy->name(), "Panel(Clone)");
        EXPECT_EQ(Child(copy, "Row")->name(), "Row") << "only the root is renamed";
        auto* sensor = copy->GetComponent<Sensor>();
        // Each copy is searched on its own, so this would fail for the second one if its
        // references led into the first.
        EXPECT_EQ(sensor->target.get(), Child(copy, "Row/#1"));
        EXPECT_EQ(sensor->peer.get(), Child(copy, "Row/Slot")->GetComponent<Sensor>());
        EXPECT_EQ(sensor->targets[0].get(), copy);
        EXPECT_EQ(Child(copy, "Row/Slot")->GetComponent<Marker>()->owner.get(), sensor);
    }
    // Two copies of six objects. The template itself is only data and adds none to the count.
    EXPECT_EQ(runtime.objectCount(), 12u);

    engine::Transform* holder = GameObject::Create("Holder")->transform();
    // The parent is another object, but the local position remains the one from the tree.
    GameObject* under = engine::Instantiate(prefab, holder);
    EXPECT_EQ(under->transform()->parent(), holder);
    EXPECT_EQ(under->transform()->localPosition(), Vector3(1.5f, -2, 0));
}

TEST_F(ObjectTreeTest, InstantiatedLiveObjectsKeepOutsideReferencesOnTheOriginals) {
    GameObject* outside = GameObject::Create("Outside");
    auto* outsideSensor = outside->AddComponent<Sensor>();
    GameObject* original = engine::ObjectTree::Build(PanelTree());
    auto* sensor = original->GetComponent<Sensor>();
    sensor->peer = outsideSensor;
    // One entry inside the copied tree and one outside it: the first must move to the copy, while
    // the second must stay as it is.
    sensor->targets = {Child(original, "Hidden"), outside};
    sensor->label = "changed";
    // Changed after the build, so an inactive Slot in the copy can only come from the live object.
    Child(original, "Row/Slot")->SetActive(false);

    GameObject* copy = engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_NE(copy, original);
    auto* copied = copy->GetComponent<Sensor>();
    EXPECT_EQ(copied->label, "changed") << "the live values are copied, not the tree it came from";
    EXPECT_EQ(copied->target.get(), Child(copy, "Row/#1"));
    EXPECT_EQ(copied->peer.get(), outsideSensor);
    ASSERT_EQ(copied->targets.size(), 2u);
    EXPECT_EQ(copied->targets[0].get(), Child(copy, "Hidden"));
    EXPECT_EQ(copied->targets[1].get(), outside);
    // Reads as target, peer, then the two list entries. References to outside objects are in place
    // before Awake too, not only those within the copy.
    EXPECT_EQ(copied->seenAtAwake, "Slot|Outside|Hidden|Outside");
    EXPECT_FALSE(Child(copy, "Row/Slot")->activeSelf());
    // The original is untouched.
    EXPECT_EQ(sensor->target.get(), Child(original, "Row/#1"));
    EXPECT_EQ(sensor->targets[0].get(), Child(original, "Hidden"));

    // Copying by component returns the copy's matching component.
    Marker* marker = Child(original, "Row/#0")->GetComponent<Marker>();
    // The whole object of the component is copied, and the return value is the component on the
    // copy. Panel's sensor is not part of that object, so the owner stays the original sensor.
    Marker* markerCopy = engine::Instantiate(*marker);
    ASSERT_NE(markerCopy, nullptr);
    EXPECT_EQ(markerCopy->gameObject()->name(), "Slot(Clone)");
    EXPECT_EQ(markerCopy->owner.get(), sensor) << "the owner is outside the copied object";
}

TEST_F(ObjectTreeTest, MalformedTreesAreReportedAndFatalOnesLeaveNothingBehind) {
    // A fatal case must give no root at all. In the others only the faulty part is dropped, and
    // the object around it remains.
    struct Case {
        const char* what;
        json tree;
        bool fatal;
        const char* errorMentions;
    };
    const json marker = {{"type", "TestMarker"}};
    // In the second case the bad child comes after a sound one, and both A and B carry a Marker. A
    // build that woke objects as it went would already have raised the count when it reached the
    // 7.
    const std::vector<Case> cases{
        {"not an object", json::array({PanelTree()}), true, "not a JSON object"},
        {"a child that is not an object",
         {{"name", "A"},
          {"components", {marker}},
          {"children", {{{"name", "B"}, {"components", {marker}}}, 7}}},
         true,
         "not a JSON object"},
        {"a grandchild that is not an object",
         {{"name", "A"}, {"children", {{{"name", "B"}, {"children", {"x"}}}}}},
         true,
         "not a JSON object"},
        {"an unknown component type",
         {{"name", "A"}, {"components", {{{"type", "NoSuchThing"}}, marker}}},
         false,
         "NoSuchThing"},
        {"a component without a type",
         {{"name", "A"}, {"components", {{{"note", "x"}}, marker}}},
         false,
         "no type"},
        {"a reference to a missing object",
         {{"name", "A"}, {"components", {{{"type", "TestMarker"}, {"owner", PathRef("Nope")}}}}},
         false,
         "Nope"},
        {"a field of the wrong form",
         {{"name", "A"}, {"components", {{{"type", "TestMarker"}, {"note", 5}}}}},
         false,
         "note"},
    };
    // Build gets a parent so the test can see whether a failed tree leaves a child attached. It is
    // made before the objects are counted and so belongs to the starting number.
    engine::Transform* holder = GameObject::Create("Holder")->transform();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The checks look at the first error only, so messages from the previous case must be
        // gone.
        console.Clear();
        Marker::awakes = 0;
        const std::size_t before = runtime.objectCount();
        std::string error;
        console.ExpectError(c.errorMentions);
        GameObject* root = engine::ObjectTree::Build(c.tree, holder, &error);
        ASSERT_FALSE(console.Errors().empty());
        EXPECT_NE(console.Errors().front().find(c.errorMentions), std::string::npos)
            << console.Errors().front();
        if (c.fatal) {
            EXPECT_EQ(root, nullptr);
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(runtime.objectCount(), before);
            EXPECT_EQ(holder->childCount(), 0);
            EXPECT_EQ(Marker::awakes, 0) << "nothing of a broken tree wakes";
        } else {
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->transform()->parent(), holder);
            auto* m = root->GetComponent<Marker>();
            ASSERT_NE(m, nullptr) << "the rest of the object is still built";
            // Holds in each of the cases that are not fatal: either the Marker was given no
            // fields, or the one it was given could not be used.
            EXPECT_FALSE(m->owner);
            EXPECT_EQ(m->note, "");
            EXPECT_EQ(Marker::awakes, 1);
            // Removes the tree at once, so the next case counts from the same number of objects.
            engine::DestroyImmediate(root);
        }
    }
}

TEST_F(ObjectTreeTest, IntegerFieldsTakeOnlyWholeNumbersTheirTypeHolds) {
    struct Case {
        json count;
        json mood;
        int expectedCount;  // the field keeps 5 when refused
        Mood expectedMood;  // keeps Eager when refused
        const char* errorMentions;  // null: no error
    };
    // What counts is the value, not how it is written: 2147483647.0 is whole and fits, so it is
    // taken, while 3e9 is whole but too large and 2.5 is not whole. In the seventh case the count
    // of 2 is taken although the mood beside it is refused.
    const std::vector<Case> cases{
        {1e19, 1, 5, Mood::Eager, "Field count"},
        {-1e19, 1, 5, Mood::Eager, "Field count"},
        {3000000000LL, 1, 5, Mood::Eager, "Field count"},
        {3e9, 1, 5, Mood::Eager, "Field count"},
        {2.5, 1, 5, Mood::Eager, "Field count"},
        {"many", 1, 5, Mood::Eager, "Field count"},
        {2, 1e19, 2, Mood::Eager, "Field mood"},
        {2147483647.0, 2, 2147483647, Mood::Busy, nullptr},
        {-2147483648LL, 0, -2147483647 - 1, Mood::Calm, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.dump() + " " + c.mood.dump());
        console.Clear();
        // The layer has an impossible value in every case, but it is used only by the full build
        // at the end of the loop.
        const json tree = {{"name", "A"},
                           {"layer", 1e19},
                           {"components",
                            {{{"type", "TestSensor"}, {"count", c.count}, {"mood", c.mood}}}}};
        // The fields start from values of their own, so a refused field shows it kept them.
        GameObject* root = engine::ObjectTree::Build(
            {{"name", "A"}, {"components", {{{"type", "TestSensor"}, {"count", 5}, {"mood", 1}}}}});
        ASSERT_NE(root, nullptr);
        auto* sensor = root->GetComponent<Sensor>();
        ASSERT_NE(sensor, nullptr);
        json fields = tree["components"][0];
        if (c.errorMentions != nullptr) console.ExpectError(c.errorMentions);
        // Reads the case's fields over a sensor that already holds 5 and Eager. The last argument
        // says where the fields belong, and it must appear in the error message.
        engine::FieldVisitor reader(engine::FieldVisitor::Mode::Read, fields, nullptr, "TestSensor on A");
        Sensor::Bind(*sensor, reader);
        EXPECT_EQ(sensor->count, c.expectedCount);
        EXPECT_EQ(sensor->mood, c.expectedMood);
        if (c.errorMentions == nullptr) {
            EXPECT_TRUE(console.Errors().empty());
        } else {
            // Exactly one error: a refused field does not raise further ones for the fields that
            // are sound or absent.
            ASSERT_EQ(console.Errors().size(), 1u);
            EXPECT_NE(console.Errors().front().find(c.errorMentions), std::string::npos) << console.Errors().front();
            EXPECT_NE(console.Errors().front().find("TestSensor on A"), std::string::npos);
        }
        engine::DestroyImmediate(root);

        // A whole tree with the same fields builds, and says so of a refused field; a layer no int
        // holds is ignored.
        if (c.errorMentions != nullptr) console.ExpectError(c.errorMentions);
        GameObject* built = engine::ObjectTree::Build(tree);
        ASSERT_NE(built, nullptr);
        // The layer of 1e19 leaves the default 0, and the build goes on.
        EXPECT_EQ(built->layer(), 0);
        engine::DestroyImmediate(built);
    }
}

TEST_F(ObjectTreeTest, TemplatesLoadFromTheResourcesFolderByPath) {
    // The file has the ending .json, but the path given to LoadPrefab does not.
    WriteResource("Props/Crate.json", PanelTree().dump());
    auto prefab = engine::Resources::LoadPrefab("Props/Crate");
    ASSERT_NE(prefab, nullptr);
    // The name comes from the root object in the file, not from the file's own name, Crate.
    EXPECT_EQ(prefab->name, "Panel");
    EXPECT_EQ(prefab->path, "Props/Crate");
    EXPECT_EQ(prefab->tree, PanelTree());
    // Only the root is asked. TestMarker does occur in the tree, but on children, so the answer
    // for it is false.
    EXPECT_TRUE(prefab->RootHasComponent("TestSensor"));
    EXPECT_FALSE(prefab->RootHasComponent("TestMarker"));
    EXPECT_EQ(engine::Instantiate(*prefab)->name(), "Panel(Clone)");

    // Kept: the second load reads nothing.
    std::filesystem::remove(resources / "Props/Crate.json");
    // Comparing the pointers shows that the very same template is returned, not an equal one read
    // again. With the file gone, a fresh read would fail.
    EXPECT_EQ(engine::Resources::LoadPrefab("Props/Crate"), prefab);
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(ObjectTreeTest, TemplatesOutsideTheResourcesFolderOrBrokenAreRefused) {
    // Files that a path escaping the folder would reach.
    std::ofstream(content.path() / "x.json") << json{{"name", "Escaped"}}.dump();
    // This file exists, so "Props//Crate" is refused for its form and not because nothing is
    // there.
    WriteResource("Props/Crate.json", json{{"name", "Crate"}}.dump());
    WriteResource("Broken.json", "{\"name\": ");
    WriteResource("List.json", "[1, 2]");
    struct Case {
        const char* path;
        const char* errorMentions;
    };
    // "Props/../../x" goes down into Props, back to resources and up into the temporary folder,
    // where x.json lies. The file could be opened, so the refusal has to come from the path check.
    // The last three have a proper path and fail later: no file, broken JSON, and JSON that is a
    // list.
    for (const Case& c : {Case{"../x", "Not a resources path"}, Case{"Props/../../x", "Not a resources path"},
                          Case{"/x", "Not a resources path"}, Case{"Props//Crate", "Not a resources path"},
                          Case{"", "Not a resources path"}, Case{"Props/Missing", "Props/Missing"},
                          Case{"Broken", "not valid JSON"}, Case{"List", "not an object tree"}}) {
        SCOPED_TRACE(c.path);
        console.Clear();
        console.ExpectError(c.errorMentions);
        EXPECT_EQ(engine::Resources::LoadPrefab(c.path), nullptr);
        ASSERT_EQ(console.Errors().size(), 1u);
        EXPECT_NE(console.Errors().front().find(c.errorMentions), std::string::npos)
            << console.Errors().front();
    }
}

// Members of the right name but the wrong kind of value: each is reported and the tree still
// builds, nothing throws, and no number is converted into a type it does not fit.
TEST_F(ObjectTreeTest, ValuesOfTheWrongKindAreReportedAndTheTreeStillBuilds) {
    struct Case {
        const char* what;
        json tree;
        const char* errorMentions;
    };
    // A tree whose one component is a TestSensor with these fields.
    auto sensorWith = [](json fields) {
        // The fields come by value, so adding the type changes only this copy, which is then moved
        // into the tree.
        fields["type"] = "TestSensor";
        return json{{"name", "A"}, {"components", json::array({std::move(fields)})}};
    };
    // 4294967336 is 2 to the power 32 plus 40, so cutting it down to 32 bits would quietly give
    // 40. The check for a count of 0 below would catch that.
    const std::vector<Case> cases{
        {"a transform type that is not a text", json{{"name", "A"}, {"transform", {{"type", 5}}}},
         "Unknown transform type 5"},
        {"a component that reads a nested object of the wrong form",
         json{{"name", "A"}, {"components", {{{"type", "RawImage"}, {"uvRect", {{"x", "left"}}}}}}},
         "wrong form"},
        {"a fraction beyond an int", sensorWith({{"count", 1e10}}), "count"},
        {"a whole number beyond an int", sensorWith({{"count", 4294967336LL}}), "count"},
        {"a number beyond a float", sensorWith({{"speed", 1e300}}), "speed"},
        {"an enumeration beyond its type", sensorWith({{"mood", -1e19}}), "mood"},
        {"a text for a number", sensorWith({{"count", "3"}}), "count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        console.Clear();
        console.ExpectError(c.errorMentions);
        GameObject* root = nullptr;
        // The variable is declared outside because the macro runs its statement in a block of its
        // own.
        ASSERT_NO_THROW(root = engine::ObjectTree::Build(c.tree));
        ASSERT_NE(root, nullptr);
        ASSERT_FALSE(console.Errors().empty());
        EXPECT_NE(console.Errors().front().find(c.errorMentions), std::string::npos)
            << console.Errors().front();
        // The first two cases have no Sensor, so for them the error and the built root are all
        // there is to check. In the others a refused value leaves the field at its initial value.
        if (auto* s = root->GetComponent<Sensor>()) {
            EXPECT_EQ(s->count, 0);
            EXPECT_EQ(s->speed, 0);
            EXPECT_EQ(s->mood, Mood::Calm);
        }
        engine::DestroyImmediate(root);
    }

    // In range, values are taken (fractions for integer fields are refused, tested above).
    console.Clear();
    // -7.0 has a decimal point but is whole, so an int field takes it. 1e30 is large but within
    // the range of a float.
    GameObject* root = engine::ObjectTree::Build(sensorWith({{"count", -7.0}, {"speed", 1e30}}));
    EXPECT_EQ(root->GetComponent<Sensor>()->count, -7);
    EXPECT_EQ(root->GetComponent<Sensor>()->speed, 1e30f);
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(ObjectTreeTest, ATemplateWhoseNameOrComponentTypeIsNotATextStillLoads) {
    // Both the root's name and the first component's type are numbers. The second component is
    // sound and must still be found after the odd one.
    WriteResource("Odd.json",
                  json{{"name", 7}, {"components", {{{"type", 5}}, {{"type", "TestSensor"}}}}}.dump());
    std::shared_ptr<const engine::Prefab> prefab;
    ASSERT_NO_THROW(prefab = engine::Resources::LoadPrefab("Odd"));
    ASSERT_NE(prefab, nullptr);
    // A name that is not a text is replaced by a default, not turned into "7".
    EXPECT_EQ(prefab->name, "GameObject");
    // The number 5 is likewise not converted to match the text "5".
    EXPECT_FALSE(prefab->RootHasComponent("5"));
    EXPECT_TRUE(prefab->RootHasComponent("TestSensor"));
}

}  // namespace
